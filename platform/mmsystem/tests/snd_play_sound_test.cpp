// sndPlaySound on a test root: what it finds, what it plays in place of a
// sound that cannot play, and how the flags start, wait for and stop sounds.
#include <gtest/gtest.h>

#include <optional>

#include "platform/sound.h"
#include "testing/test_system.h"
#include "wave_bytes.h"
#include "win16/win16.h"

namespace velm::sound_tests {
namespace {

using plat::sound::played;
using plat::sound::playing;

// The two lengths differ, so that a duration tells which sound was decoded.
constexpr int kChordMs = 500;
constexpr int kDingMs = 200;

// Gives each test three files in the Windows directory: two that play and one that exists but does
// not decode.
class SndPlaySound : public velm::testing::SystemTest {
protected:
    void SetUp() override {
        // The base class goes first, since the files are written to the drive of its test system.
        SystemTest::SetUp();
        write_file(drive_c("WINDOWS/CHORD.WAV"), mono_wave_of_ms(kChordMs));
        write_file(drive_c("WINDOWS/DING.WAV"), mono_wave_of_ms(kDingMs));
        write_file(drive_c("WINDOWS/BROKEN.WAV"), "RIFF\x10\0\0\0WAVEjunk");
    }
    void set_default_sound() { WriteProfileString("sounds", "SystemDefault", "C:\\WINDOWS\\DING.WAV,Default Beep"); }
    // Empty means that nothing sounds, which differs from an empty string, the source of a sound
    // played from memory.
    std::optional<std::string> playing_source() {
        auto now = playing();
        return now ? std::optional(now->source) : std::nullopt;
    }
};

TEST_F(SndPlaySound, AnAsynchronousSoundStartsAndEndsOnThePlatformClock) {
    advance(1000);
    EXPECT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    ASSERT_EQ(played().size(), 1u);
    // This refers into the record itself, so it must not be used after another sound starts, which
    // may move or drop entries and releases the wave of this one.
    const plat::sound::Playback& record = played()[0];
    EXPECT_EQ(record.source, "C:\\WINDOWS\\CHORD.WAV");
    EXPECT_EQ(record.started, 1000u);
    EXPECT_FALSE(record.is_default);
    EXPECT_EQ(record.wave->format, (plat::sound::WaveFormat{1, 8000}));
    EXPECT_EQ(record.wave->duration_ms(), static_cast<DWORD>(kChordMs));
    // The sound covers ticks 1000 to 1499: after 499 ms it still plays, and at exactly 500 ms it
    // has ended.
    advance(kChordMs - 1);
    EXPECT_EQ(playing_source(), "C:\\WINDOWS\\CHORD.WAV");
    advance(1);
    EXPECT_FALSE(playing());
}

TEST_F(SndPlaySound, NamesAreSoundsKeysOrFilesSearchedForLikeOpenFile) {
    // Only the part before the comma names the file; the rest is a description.
    WriteProfileString("sounds", "SystemAsterisk", "C:\\WINDOWS\\DING.WAV,Asterisk");
    struct Case {
        const char* name;
        const char* source;
    };
    const Case kCases[] = {
        {"chord.wav", "C:\\WINDOWS\\CHORD.WAV"},  // the Windows directory is searched
        {"c:\\windows\\ding.wav", "C:\\WINDOWS\\DING.WAV"},
        {"SystemAsterisk", "C:\\WINDOWS\\DING.WAV"},
    };
    // Each sound cuts off the one before it, so the source seen is that of the current case.
    for (const Case& c : kCases) {
        EXPECT_TRUE(sndPlaySound(c.name, SND_ASYNC)) << c.name;
        EXPECT_EQ(playing_source(), c.source) << c.name;
    }
}

TEST_F(SndPlaySound, ASoundThatCannotPlayAnswersFalseAndMayBeReplacedByTheDefault) {
    struct Case {
        const char* name;
        UINT flags;
        bool default_set;
        bool default_played;
    };
    // The rows fail in different ways: no such file, a file that does not decode, no such
    // directory, and an empty name. The last three show the two reasons for silence, SND_NODEFAULT
    // and no default entry.
    const Case kCases[] = {
        {"C:\\WINDOWS\\MISSING.WAV", SND_ASYNC, true, true},
        {"C:\\WINDOWS\\BROKEN.WAV", SND_ASYNC, true, true},
        {"C:\\NODIR\\X.WAV", SND_ASYNC, true, true},
        {"", SND_ASYNC, true, true},
        {"C:\\WINDOWS\\MISSING.WAV", SND_ASYNC | SND_NODEFAULT, true, false},
        {"C:\\WINDOWS\\BROKEN.WAV", SND_ASYNC | SND_NODEFAULT, true, false},
        {"C:\\WINDOWS\\MISSING.WAV", SND_ASYNC, false, false},  // no default sound set
    };
    for (const Case& c : kCases) {
        // Writing a null value removes the key, so the last case finds no default.
        WriteProfileString("sounds", "SystemDefault", c.default_set ? "C:\\WINDOWS\\DING.WAV,Default Beep" : nullptr);
        // Silences the default left over from the previous case; otherwise it would still be
        // playing where silence is expected.
        sndPlaySound(nullptr, 0);
        // The record goes on growing from case to case, so only the difference counts.
        const std::size_t before = played().size();
        // The answer concerns the sound asked for, so it is false even when the default plays
        // instead.
        EXPECT_FALSE(sndPlaySound(c.name, c.flags)) << c.name;
        ASSERT_EQ(played().size(), before + (c.default_played ? 1 : 0)) << c.name;
        if (c.default_played) {
            EXPECT_TRUE(played().back().is_default);
            EXPECT_EQ(playing_source(), "C:\\WINDOWS\\DING.WAV");
        } else {
            EXPECT_FALSE(playing());
        }
    }
}

TEST_F(SndPlaySound, ANullNameStopsTheSoundAndANewSoundCutsTheOldOneOff) {
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC));
    EXPECT_EQ(playing_source(), "C:\\WINDOWS\\DING.WAV");
    EXPECT_TRUE(sndPlaySound(nullptr, 0));
    EXPECT_FALSE(playing());
    // A null name answers TRUE whether or not there was a sound to cut off.
    EXPECT_TRUE(sndPlaySound(nullptr, 0));  // nothing to stop
}

TEST_F(SndPlaySound, NoStopRefusesWhileASoundPlays) {
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    // The refusal comes before the name is looked up, so the chord plays on and the record keeps
    // its single entry.
    EXPECT_FALSE(sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(playing_source(), "C:\\WINDOWS\\CHORD.WAV");
    EXPECT_EQ(played().size(), 1u);
    // After 500 ms the chord has ended by itself, and the same flags now succeed without a call to
    // stop it.
    advance(kChordMs);
    EXPECT_TRUE(sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(playing_source(), "C:\\WINDOWS\\DING.WAV");
}

TEST_F(SndPlaySound, ALoopSoundsUntilTheNextCall) {
    // Without SND_ASYNC as well: a loop never ends, so the call returns at once.
    for (UINT flags : {static_cast<UINT>(SND_ASYNC | SND_LOOP), SND_LOOP}) {
        ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\DING.WAV", flags));
        // Ten lengths of the sound pass, 2000 ms, where a single playing would have ended after
        // 200.
        advance(kDingMs * 10);
        ASSERT_TRUE(playing());
        EXPECT_TRUE(playing()->loop);
        sndPlaySound(nullptr, 0);
        EXPECT_FALSE(playing());
    }
}

TEST_F(SndPlaySound, AWaveImageInMemoryPlaysFromThere) {
    // With SND_MEMORY the name argument is the address of the image, and the header inside gives
    // its length. No file is involved, so the source stays empty.
    const std::string image = mono_wave_of_ms(kDingMs);
    EXPECT_TRUE(sndPlaySound(image.data(), SND_ASYNC | SND_MEMORY));
    ASSERT_TRUE(playing());
    EXPECT_EQ(playing()->source, "");
    EXPECT_EQ(playing()->wave->duration_ms(), static_cast<DWORD>(kDingMs));
    // The first four bytes are not "RIFF", so the image is rejected before its length is read.
    const std::string junk = "RIFX and more bytes than a header";
    EXPECT_FALSE(sndPlaySound(junk.data(), SND_ASYNC | SND_MEMORY | SND_NODEFAULT));
}

TEST_F(SndPlaySound, ASynchronousSoundReturnsWhenItHasEnded) {
    std::optional<BOOL> answer;
    // The synchronous call needs a task of its own: it blocks its caller, while the test body has
    // to stay free to advance the clock. An empty `answer` means the call has not returned yet.
    system().scheduler().spawn("PLAYER", 0, 0, [&answer] { answer = sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_SYNC); });
    settle();
    EXPECT_FALSE(answer);  // the player waits; the other tasks go on
    ASSERT_TRUE(playing());
    // The end of the sound is a deadline for the clock. At 499 ms the player still waits; the last
    // millisecond reaches 500 and wakes it.
    advance(kChordMs - 1);
    EXPECT_FALSE(answer);
    advance(1);
    EXPECT_EQ(answer, std::optional<BOOL>(TRUE));
}

TEST_F(SndPlaySound, StoppingASynchronousSoundLetsItsCallerGoOn) {
    std::optional<BOOL> answer;
    // The player waits for its own sound to be gone, whether it ended or was cut off, so the call
    // answers TRUE here although the chord never finished.
    system().scheduler().spawn("PLAYER", 0, 0, [&answer] { answer = sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_SYNC); });
    settle();
    ASSERT_FALSE(answer);
    sndPlaySound(nullptr, 0);
    // The stop only makes the player's condition true; the player returns from its call once it
    // gets to run.
    settle();
    EXPECT_EQ(answer, std::optional<BOOL>(TRUE));
}

TEST_F(SndPlaySound, TheAttachedOutputHearsStartsAndStops) {
    // Notes the calls in order, so that a missing or an extra stop shows up in the comparison.
    struct Recorder : plat::sound::Output {
        std::vector<std::string> events;
        void play(const plat::sound::Playback& p) override { events.push_back("play " + p.source); }
        void stop() override { events.push_back("stop"); }
    } output;
    plat::sound::set_output(&output);
    sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC);
    sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC);
    // Starting the ding stops the chord, which gives the one "stop". The ding then runs out its
    // 200 ms, so the null name finds nothing playing and sends no second one.
    advance(kDingMs);  // ended by itself: nothing to stop
    sndPlaySound(nullptr, 0);
    // The output is held as a plain pointer, so it must be detached before the local recorder goes
    // away.
    plat::sound::set_output(nullptr);
    EXPECT_EQ(output.events,
              (std::vector<std::string>{"play C:\\WINDOWS\\CHORD.WAV", "stop", "play C:\\WINDOWS\\DING.WAV"}));
}

TEST_F(SndPlaySound, ASoundPlayedAgainIsDecodedAgainOnlyWhenItsFileChanged) {
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    // Holding on to the wave keeps its address in use, so a wave decoded later cannot pass for the
    // same one by chance.
    const std::shared_ptr<const plat::sound::Wave> first = playing()->wave;
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC));
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    EXPECT_EQ(playing()->wave, first) << "the same decoded wave";

    // The new content is 200 ms long instead of 500, so the duration proves that the file was read
    // again.
    write_file(drive_c("WINDOWS/CHORD.WAV"), mono_wave_of_ms(kDingMs));
    ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\CHORD.WAV", SND_ASYNC));
    EXPECT_NE(playing()->wave, first);
    EXPECT_EQ(playing()->wave->duration_ms(), static_cast<DWORD>(kDingMs)) << "the file as it is now";
}

TEST_F(SndPlaySound, TheRecordKeepsTheLatestSoundsAndOnlyTheNewestHoldsItsWave) {
    // Three times the limit makes the record drop its oldest entries many times over.
    constexpr std::size_t kPlays = plat::sound::kRecordedSounds * 3;
    for (std::size_t i = 0; i < kPlays; ++i) ASSERT_TRUE(sndPlaySound("C:\\WINDOWS\\DING.WAV", SND_ASYNC));
    ASSERT_EQ(played().size(), plat::sound::kRecordedSounds);
    // Serials start at 1 with each boot and rise by one per sound, and dropping entries does not
    // renumber them. With a limit of 4, say, 12 plays would leave serials 9 to 12.
    EXPECT_EQ(played().back().serial, kPlays);
    EXPECT_EQ(played().front().serial, kPlays - plat::sound::kRecordedSounds + 1);
    EXPECT_TRUE(played().back().wave);
    // An entry gives up its wave as soon as the next sound is recorded, which keeps the record
    // from holding decoded sounds in memory.
    EXPECT_FALSE(played().front().wave);
}

}  // namespace
}  // namespace velm::sound_tests
