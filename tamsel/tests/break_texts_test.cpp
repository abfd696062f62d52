// The options dialog's check of the two times and its summary sentence.
#include <gtest/gtest.h>

#include "break_texts.h"

namespace {

// Checks the two pure functions behind the options dialog, with no window or file needed.
// CheckTimes turns a break length and an interval into a message number, 0 meaning accepted, and
// SummaryText builds the sentence that describes the settings. Both are driven by tables of cases,
// and a last test covers a file name too long for the sentence.
TEST(CheckTimes, RefusesABreakAsLongAsOrLongerThanTheInterval) {
    struct Case {
        short length;
        short interval;
        int message;
    };
    // Equal times give 1, a longer break gives 2. A single minute of difference is enough to pass,
    // as 1 and 2 or 599 and 600 show.
    constexpr Case kCases[] = {
        {20, 20, 1}, {10, 10, 1}, {5, 3, 2}, {600, 2, 2}, {3, 5, 0}, {1, 2, 0}, {599, 600, 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(CheckTimes(c.length, c.interval), c.message) << c.length << " " << c.interval;
}

TEST(SummaryText, TellsWhatHappensAndHowLongSinceTheLastBreak) {
    struct Case {
        bool sound;
        const char* wave;
        short length;
        short interval;
        int minutes;
        const char* sentence;
    };
    // Only the part after the last backslash is named, so a path ending in one leaves the name
    // empty and two spaces in a row. The minutes since the last break turn singular at 1 alone,
    // and without sound the wave is not mentioned.
    const Case kCases[] = {
        {true, "C:\\TAMSEL\\DEFAULT.WAV", 3, 20, 5,
         "The sound DEFAULT.WAV will be played if you do not take a 3 minute break from your keyboard and mouse every "
         "20 minutes. It has been 5 minutes since your last break."},
        {true, "CHIMES.WAV", 3, 20, 1,
         "The sound CHIMES.WAV will be played if you do not take a 3 minute break from your keyboard and mouse every "
         "20 minutes. It has been 1 minute since your last break."},
        {true, "", 10, 0, 0,
         "The sound  will be played if you do not take a 10 minute break from your keyboard and mouse every "
         "0 minutes. It has been 0 minutes since your last break."},
        {true, "C:\\SOUNDS\\", 3, 20, 2,
         "The sound  will be played if you do not take a 3 minute break from your keyboard and mouse every "
         "20 minutes. It has been 2 minutes since your last break."},
        {false, "C:\\TAMSEL\\DEFAULT.WAV", 5, 60, 42,
         "A dialog box will be displayed if you do not take a 5 minute break from your keyboard and mouse every "
         "60 minutes. It has been 42 minutes since your last break."},
    };
    for (const Case& c : kCases) EXPECT_EQ(SummaryText(c.sound, c.wave, c.length, c.interval, c.minutes), c.sentence);
}

TEST(SummaryText, AWaveFileLongerThanTheSentenceRoomIsCut) {
    const std::string wave(2000, 'W');
    const std::string sentence = SummaryText(true, wave, 3, 20, 0);
    // The cut falls inside the name: "The sound " takes 10 characters, 1013 of the 2000 letters
    // follow, and the rest of the sentence is lost.
    EXPECT_EQ(sentence.size(), 1023u);
    EXPECT_EQ(sentence.rfind("The sound WWW", 0), 0u);
}

}  // namespace
