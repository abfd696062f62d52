/*
 * Plays waves and beeps with a speaker open and again after it has closed, and checks that the
 * platform's record counts them either way. What is heard is not checked, only what is recorded.
 * The speaker is opened once the platform is up and dropped before it goes down.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/beeps.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

// The speaker on SDL's silent device: the sounds go through the mixer's
// thread (watched by the sanitizers) while the platform keeps its record.
class SpeakerTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        // Has to come before the speaker opens, as SDL reads the variable when it starts its
        // audio; the 1 replaces a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DesktopTest::SetUp();
        std::string problem;
        speaker_ = plat::display::Speaker::open(problem);
        if (!speaker_) GTEST_SKIP() << "no audio device, not even the silent one: " << problem;
    }
    void TearDown() override {
        speaker_.reset();
        DesktopTest::TearDown();
    }

    static std::shared_ptr<const plat::sound::Wave> tone(int channels, int rate, std::size_t frames) {
        auto wave = std::make_shared<plat::sound::Wave>();
        wave->format = {channels, rate};
        // One value per channel and frame: 100 stereo frames make 200 samples.
        wave->samples.assign(frames * channels, 1000);
        return wave;
    }

    std::unique_ptr<plat::display::Speaker> speaker_;
};

TEST_F(SpeakerTest, SoundsAndBeepsPlayAndStopWhileTheRecordIsKept) {
    plat::sound::play(tone(1, 11025, 4410), "C:\\MONO.WAV", false, false);
    MessageBeep(MB_ICONHAND);
    plat::sound::play(tone(2, 44100, 100), "C:\\STEREO.WAV", true, false);
    plat::sound::stop();
    // A wave of no frames still counts as played, and stop() takes nothing off the record, hence
    // three entries.
    plat::sound::play(tone(2, 8000, 0), "C:\\EMPTY.WAV", false, false);
    ASSERT_EQ(plat::sound::played().size(), 3u);
    EXPECT_EQ(plat::sound::played()[1].source, "C:\\STEREO.WAV");
    EXPECT_EQ(plat::user::beeps().size(), 1u);
}

TEST_F(SpeakerTest, AfterTheSpeakerClosesThePlatformPlaysSilently) {
    speaker_.reset();
    plat::sound::play(tone(1, 22050, 2205), "C:\\AFTER.WAV", false, false);
    MessageBeep(0);
    EXPECT_EQ(plat::sound::played().size(), 1u);
    EXPECT_EQ(plat::user::beeps().size(), 1u);
}

}  // namespace
}  // namespace velm::desktop
