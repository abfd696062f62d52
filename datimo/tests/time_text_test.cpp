/*
 * Formats fixed times under varied settings and compares whole strings. One table covers the clock
 * flags, the leading zero and the hours where the 12-hour clock turns over; a second test covers
 * the separator and the markers.
 */
#include <gtest/gtest.h>

#include "time_text.h"

namespace {

using datimo::International;

// Takes the hour first, while the record stores the second first; the date part plays no role in
// these texts.
DATETIMERECORD at(WORD hour, WORD minute, WORD second) { return {second, minute, hour, 3, 0, 1994, 1}; }

struct TimeCase {
    const char* what;
    WORD hour, minute, second;
    WORD flags;
    WORD time_format;  // iTime
    WORD leading_zero;  // iTLzero
    const char* expected;
};

// Flag 1 asks for the 24-hour clock and flag 4 drops the seconds; 5 does both.
constexpr TimeCase kTimes[] = {
    {"afternoon on the 12-hour clock", 14, 5, 9, 0, 0, 1, "02:05:09 PM"},
    {"without seconds", 14, 5, 9, 4, 0, 1, "02:05 PM"},
    {"24-hour clock from the settings", 14, 5, 9, 0, 1, 1, "14:05:09"},
    {"24-hour clock from the flag", 14, 5, 9, 1, 0, 1, "14:05:09"},
    {"24-hour clock without seconds", 14, 5, 9, 5, 0, 1, "14:05"},
    {"midnight is 12 in the morning", 0, 0, 0, 0, 0, 1, "12:00:00 AM"},
    {"noon is 12 in the afternoon", 12, 30, 0, 0, 0, 1, "12:30:00 PM"},
    {"last minute of the morning", 11, 59, 59, 0, 0, 1, "11:59:59 AM"},
    {"hour without leading zero", 9, 5, 7, 0, 0, 0, "9:05:07 AM"},
    {"24-hour midnight without leading zero", 0, 7, 0, 1, 0, 0, "0:07:00"},
};

TEST(TimeText, FollowsClockFlagsAndLeadingZero) {
    for (const auto& c : kTimes) {
        International intl;
        intl.time_format = c.time_format;
        intl.hour_leading_zero = c.leading_zero;
        EXPECT_EQ(datimo::format_time(intl, at(c.hour, c.minute, c.second), c.flags), c.expected) << c.what;
    }
}

TEST(TimeText, UsesSeparatorAndMarkersOfTheSettings) {
    International intl;
    intl.time_separator = ".";
    intl.morning = "vorm";
    intl.afternoon = "nach";
    EXPECT_EQ(datimo::format_time(intl, at(8, 1, 2), 0), "08.01.02 vorm");
    EXPECT_EQ(datimo::format_time(intl, at(20, 1, 2), 4), "08.01 nach");
    intl.morning.clear();
    // The blank before the marker stays even when the marker is empty.
    EXPECT_EQ(datimo::format_time(intl, at(8, 1, 2), 0), "08.01.02 ");
}

}  // namespace
