/*
 * Checks that GetLocalTime derives its date and time from the manual clock and shows them in the
 * host's time zone. Each test sets TZ first, since the expected hours depend on it, and then
 * compares the fields with the fixed start time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

// The manual calendar starts on Monday, 3 January 1994, 09:00:00 UTC.
class CalendarTest : public SystemTest {
protected:
    static void use_time_zone(const char* zone) {
        // The C library takes up a changed TZ for certain only after tzset().
        setenv("TZ", zone, 1);
        tzset();
    }
    static SYSTEMTIME now() {
        SYSTEMTIME time{};
        GetLocalTime(&time);
        return time;
    }
};

TEST_F(CalendarTest, LocalTimeFollowsTheManualClock) {
    use_time_zone("UTC0");
    SYSTEMTIME start = now();
    EXPECT_EQ(start.wYear, 1994);
    EXPECT_EQ(start.wMonth, 1);
    EXPECT_EQ(start.wDay, 3);
    EXPECT_EQ(start.wDayOfWeek, 1);
    EXPECT_EQ(start.wHour, 9);
    EXPECT_EQ(start.wMinute, 0);
    EXPECT_EQ(start.wSecond, 0);

    // Fifteen hours lead from 09:00 to midnight, and 61 seconds more to 00:01:01 on Tuesday the
    // 4th.
    advance((15 * 3600 + 61) * 1000);  // past midnight
    SYSTEMTIME later = now();
    EXPECT_EQ(later.wDay, 4);
    EXPECT_EQ(later.wDayOfWeek, 2);
    EXPECT_EQ(later.wHour, 0);
    EXPECT_EQ(later.wMinute, 1);
    EXPECT_EQ(later.wSecond, 1);
}

TEST_F(CalendarTest, LocalTimeIsInTheHostTimeZone) {
    // POSIX zone strings count hours west of UTC as positive, so -2 lies east and 09:00 UTC reads
    // 11:00.
    use_time_zone("XYZ-2");  // two hours east of UTC
    SYSTEMTIME time = now();
    EXPECT_EQ(time.wHour, 11);
    EXPECT_EQ(time.wDay, 3);
    use_time_zone("XYZ10");  // ten hours west: the day before
    time = now();
    EXPECT_EQ(time.wHour, 23);
    EXPECT_EQ(time.wDay, 2);
    EXPECT_EQ(time.wDayOfWeek, 0);
    GetLocalTime(nullptr);  // ignored
}

}  // namespace
