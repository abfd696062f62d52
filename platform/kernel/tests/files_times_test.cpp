/*
 * Checks the packed DOS date and time words that _dos_setftime and _dos_getftime exchange with the
 * host's modification time. Stamps are set through an open handle and read back, or compared with
 * stat and changed with utimensat on the host side. The two packing helpers build both the inputs
 * and the expected words, and they accept impossible dates so that the refusals can be tested too.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

// The year since 1980 takes the bits from 9 up, the month bits 5 to 8 and the day bits 0 to 4. 3
// January 1994 gives 14 * 512 + 1 * 32 + 3 = 7203. Nothing is range-checked here.
constexpr UINT dos_date(int year, int month, int day) {
    return static_cast<UINT>(((year - 1980) << 9) | (month << 5) | day);
}
// Hours start at bit 11, minutes at bit 5, and seconds are stored halved. 9:15:42 gives 9 * 2048 +
// 15 * 32 + 21 = 18933, and 9:15:43 gives the same word.
constexpr UINT dos_time(int hours, int minutes, int seconds) {
    return static_cast<UINT>((hours << 11) | (minutes << 5) | (seconds / 2));
}

// Keeps DATED.TXT open for reading during the test; a read handle is enough to set the stamp as
// well.
class FilesTimesTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        write_file(drive_c("DATED.TXT"), "x");
        file_ = _lopen("C:\\DATED.TXT", READ);
        ASSERT_NE(file_, HFILE_ERROR);
    }
    void TearDown() override {
        // The handle is closed before the base class tears down the system it came from.
        _lclose(file_);
        SystemTest::TearDown();
    }
    HFILE file_ = HFILE_ERROR;
};

struct Stamp {
    UINT date;
    UINT time;
};

TEST_F(FilesTimesTest, StampsRoundTripExactly) {
    // Covers the first and last dates the words can hold, a leap day, a summer date, and a moment
    // around which signed 32-bit seconds run out. The seconds are all even, because an odd one
    // could not come back unchanged.
    const Stamp stamps[] = {
        {dos_date(1980, 1, 1), dos_time(0, 0, 0)},     {dos_date(1994, 1, 3), dos_time(9, 0, 0)},
        {dos_date(1996, 2, 29), dos_time(23, 59, 58)}, {dos_date(2000, 12, 31), dos_time(12, 30, 30)},
        {dos_date(2038, 1, 19), dos_time(3, 14, 8)},   {dos_date(2107, 12, 31), dos_time(23, 59, 58)},
        {dos_date(1995, 7, 15), dos_time(14, 7, 2)},
    };
    for (const Stamp& stamp : stamps) {
        ASSERT_EQ(_dos_setftime(file_, stamp.date, stamp.time), 0u);
        UINT date = 0;
        UINT time = 0;
        ASSERT_EQ(_dos_getftime(file_, &date, &time), 0u);
        EXPECT_EQ(date, stamp.date) << std::hex << stamp.date;
        EXPECT_EQ(time, stamp.time) << std::hex << stamp.time;
    }
}

TEST_F(FilesTimesTest, StampsAreTheHostTimeInLocalTime) {
    ASSERT_EQ(_dos_setftime(file_, dos_date(1994, 1, 3), dos_time(9, 15, 42)), 0u);
    struct stat status {};
    ASSERT_EQ(::stat(drive_c("DATED.TXT").c_str(), &status), 0);
    std::tm local{};
    localtime_r(&status.st_mtime, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 94 and 0 stand for January 1994.
    EXPECT_EQ(local.tm_year, 94);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 3);
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(local.tm_min, 15);
    EXPECT_EQ(local.tm_sec, 42);

    // Odd seconds on the host are cut to the two-second step.
    std::tm later = local;
    later.tm_sec = 43;
    const std::time_t odd = std::mktime(&later);
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time. The change is made by path while file_ is open, so a stamp remembered
    // with the handle would be out of date.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {odd, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, drive_c("DATED.TXT").c_str(), times, 0), 0);
    UINT date = 0;
    UINT time = 0;
    ASSERT_EQ(_dos_getftime(file_, &date, &time), 0u);
    // 43 / 2 is 21, which reads back as 42 seconds.
    EXPECT_EQ(time, dos_time(9, 15, 42));
}

TEST_F(FilesTimesTest, HostTimesOutsideTheWordsAreClamped) {
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
    std::tm early{};
    early.tm_year = 70;
    early.tm_mon = 5;
    early.tm_mday = 1;
    // -1 lets mktime work out for itself whether summer time applied on that date.
    early.tm_isdst = -1;
    times[1].tv_sec = std::mktime(&early);
    ASSERT_EQ(::utimensat(AT_FDCWD, drive_c("DATED.TXT").c_str(), times, 0), 0);
    UINT date = 0;
    UINT time = 0;
    ASSERT_EQ(_dos_getftime(file_, &date, &time), 0u);
    // June 1970 would need a year field of -10. The answer is the earliest stamp there is,
    // midnight on 1 January 1980, and not a wrapped value.
    EXPECT_EQ(date, dos_date(1980, 1, 1));
    EXPECT_EQ(time, 0u);
}

TEST_F(FilesTimesTest, BadStampsAndHandlesAreRefused) {
    // Each row has one bad field. These values still fit their bits, as 60 seconds is stored as 30
    // in a field that reaches 31, so only a check against the calendar and the clock can refuse
    // them.
    const Stamp bad[] = {
        {dos_date(1994, 0, 3), 0},  {dos_date(1994, 13, 3), 0}, {dos_date(1994, 1, 0), 0},
        {dos_date(1995, 2, 29), 0}, {dos_date(1994, 4, 31), 0}, {dos_date(1994, 1, 3), dos_time(24, 0, 0)},
        {dos_date(1994, 1, 3), dos_time(1, 60, 0)}, {dos_date(1994, 1, 3), dos_time(1, 0, 60)},
    };
    for (const Stamp& stamp : bad) EXPECT_EQ(_dos_setftime(file_, stamp.date, stamp.time), ERROR_INVALID_PARAMETER);
    UINT date = 0;
    UINT time = 0;
    // file_ is the only file the test has open, so the next number names no open file.
    EXPECT_EQ(_dos_getftime(file_ + 1, &date, &time), ERROR_INVALID_HANDLE);
    EXPECT_EQ(_dos_setftime(file_ + 1, dos_date(1994, 1, 3), 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(_dos_getftime(file_, nullptr, &time), ERROR_INVALID_PARAMETER);
}

TEST_F(FilesTimesTest, AStampSetOnACopyStaysAfterItIsClosed) {
    const HFILE copy = _lcreat("C:\\COPY.TXT", 0);
    ASSERT_NE(copy, HFILE_ERROR);
    _lwrite(copy, "x", 1);
    // The stamp is set after the write and before the close, as a copying program does it. Closing
    // must not replace it with the current time.
    ASSERT_EQ(_dos_setftime(copy, dos_date(1993, 6, 30), dos_time(17, 45, 10)), 0u);
    _lclose(copy);
    const HFILE again = _lopen("C:\\COPY.TXT", READ);
    UINT date = 0;
    UINT time = 0;
    ASSERT_EQ(_dos_getftime(again, &date, &time), 0u);
    EXPECT_EQ(date, dos_date(1993, 6, 30));
    EXPECT_EQ(time, dos_time(17, 45, 10));
    _lclose(again);
}

}  // namespace
