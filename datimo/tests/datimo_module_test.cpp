// DATIMO.DLL loaded as its callers load it, with its settings in WIN.INI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "datimo/datimo.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

// Installs the library but leaves loading to each test through load(), because the settings are
// read at load time and a test may have to write its keys first. The helpers that fetch exports
// use module_, so load() must have run before them.
class DatimoModule : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        install_module("DATIMO.DLL", "VELM");
    }
    void TearDown() override {
        // LoadLibrary answers values up to 32 as error codes, and 0 also means that load() never
        // ran; neither is a handle to free.
        if (module_ > 32) FreeLibrary(module_);
        SystemTest::TearDown();
    }

    void load() {
        module_ = LoadLibrary("C:\\VELM\\DATIMO.DLL");
        ASSERT_GT(module_, 32);
    }
    template <class Fn>
    Fn* export_at(WORD ordinal) {
        // Exports are found by ordinal, so each call site must pair the number with the
        // declaration of that very function; the cast cannot check it.
        Fn* fn = ProcPointerAs<Fn>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
        EXPECT_NE(fn, nullptr) << "ordinal " << ordinal;
        return fn;
    }

    // Takes the record by value so that a braced temporary can be passed and its address handed
    // on. Also checks that the export answers the buffer it was given.
    std::string format_date(DATETIMERECORD record, WORD flags) {
        char text[DATIMO_DATE_ROOM] = {};
        EXPECT_EQ(export_at<decltype(TIMEFORMATDATE)>(7)(text, &record, flags), text);
        return text;
    }
    std::string format_time(DATETIMERECORD record, WORD flags) {
        char text[DATIMO_TIME_ROOM] = {};
        EXPECT_EQ(export_at<decltype(TIMEFORMATTIME)>(8)(text, &record, flags), text);
        return text;
    }
    void reset() { export_at<decltype(TIMERESETINTERNATIONAL)>(9)(); }

    HINSTANCE module_ = 0;
};

// Thursday, 3 February 1994, 14:05:09.
constexpr DATETIMERECORD kAfternoon = {9, 5, 14, 3, 1, 1994, 4};

TEST_F(DatimoModule, ExportsItsInstanceAndVersion) {
    load();
    EXPECT_EQ(export_at<decltype(GETDATIMOHINST)>(3)(), module_);
    char version[DATIMO_VERSION_ROOM] = {};
    EXPECT_EQ(export_at<decltype(GETDATIMOVERSION)>(4)(version), version);
    EXPECT_STREQ(version, "1.02.001");
    EXPECT_NE(GetProcAddress(module_, MAKEINTRESOURCE(2)), 0u);  // the exit procedure
}

TEST_F(DatimoModule, WithoutIntlSectionTheDefaultsHold) {
    load();
    EXPECT_EQ(format_date(kAfternoon, DATIMO_SHORTDATE), "02/03/94");
    EXPECT_EQ(format_date(kAfternoon, 0), "Thu, Feburary 03, 1994");
    EXPECT_EQ(format_time(kAfternoon, 0), "02:05:09 PM");
    EXPECT_EQ(format_time(kAfternoon, DATIMO_NOSECONDS), "02:05 PM");
}

TEST_F(DatimoModule, NamesComeFromItsStringTable) {
    // Written before load(), so no reset is needed; the later change of the picture needs one.
    WriteProfileString("intl", "sLongDate", "dddd, MMMM dd, yyyy");
    load();
    const char* months[] = {"January", "Feburary", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (WORD month = 0; month < 12; ++month) {
        // The remainder by 7 brings up every day name within the twelve months: month 6 takes
        // Saturday and month 7 starts again at Sunday.
        DATETIMERECORD date = {0, 0, 0, 10, month, 1994, static_cast<WORD>(month % 7)};
        EXPECT_EQ(format_date(date, 0), std::string(days[month % 7]) + ", " + months[month] + " 10, 1994");
    }
    WriteProfileString("intl", "sLongDate", "ddd d MMM yy");
    reset();
    EXPECT_EQ(format_date({0, 0, 0, 5, 8, 2005, 1}, 0), "Mon 5 Sep 5");
}

TEST_F(DatimoModule, ResetReadsTheChangedSettings) {
    WriteProfileString("intl", "sShortDate", "dd.MM.yyyy");
    load();
    EXPECT_EQ(format_date(kAfternoon, DATIMO_SHORTDATE), "03.02.1994");

    WriteProfileString("intl", "iTime", "1");
    WriteProfileString("intl", "sTime", ".");
    WriteProfileString("intl", "sShortDate", "yy/MM/dd");
    // Nothing changes until the library is told.
    EXPECT_EQ(format_time(kAfternoon, 0), "02:05:09 PM");
    reset();
    EXPECT_EQ(format_time(kAfternoon, 0), "14.05.09");
    EXPECT_EQ(format_date(kAfternoon, DATIMO_SHORTDATE), "94/02/03");
    // A year-first picture gives day before month when the year is left out, so 94/02/03 becomes
    // 03/02.
    EXPECT_EQ(format_date(kAfternoon, DATIMO_SHORTDATE | DATIMO_SHORT_DAYMONTH), "03/02");

    WriteProfileString("intl", "iTime", "0");
    WriteProfileString("intl", "s1159", "vorm");
    // Five letters, of which four are kept: the afternoon text below ends in nach.
    WriteProfileString("intl", "s2359", "nachm");
    WriteProfileString("intl", "iTLzero", "0");
    reset();
    // Hour 0 shows as 12 on the 12-hour clock. The separator is still the point set before the
    // first reset.
    EXPECT_EQ(format_time({0, 0, 0, 1, 0, 94, 6}, 0), "12.00.00 vorm");
    EXPECT_EQ(format_time({0, 30, 12, 1, 0, 94, 6}, DATIMO_NOSECONDS), "12.30 nach");
}

TEST_F(DatimoModule, CurrentDateAndTimeFollowThePlatformClock) {
    load();
    auto current_date = export_at<decltype(TIMEGETCURDATE)>(5);
    auto current_time = export_at<decltype(TIMEGETCURTIME)>(6);
    char text[DATIMO_DATE_ROOM] = {};
    // The test clock stands at Monday, 3 January 1994, 09:00:00 until it is advanced.
    EXPECT_STREQ(current_date(text, DATIMO_SHORTDATE), "01/03/94");
    EXPECT_STREQ(current_date(text, 0), "Mon, January 03, 1994");
    EXPECT_STREQ(current_time(text, DATIMO_24HOUR), "09:00:00");
    // The step is in milliseconds: 15 h 2 min 3 s are 54,123 s. It passes midnight, so the weekday
    // and date must change along with the hour.
    advance((15 * 3600 + 2 * 60 + 3) * 1000);  // to 00:02:03 the next day
    EXPECT_STREQ(current_time(text, 0), "12:02:03 AM");
    EXPECT_STREQ(current_date(text, 0), "Tue, January 04, 1994");
}

TEST_F(DatimoModule, MissingRecordOrBufferIsHarmless) {
    load();
    // Filled beforehand so that the empty text afterwards proves that a null record clears the
    // buffer.
    char text[DATIMO_DATE_ROOM] = "unchanged";
    EXPECT_EQ(export_at<decltype(TIMEFORMATDATE)>(7)(text, nullptr, 0), text);
    EXPECT_STREQ(text, "");
    DATETIMERECORD record = kAfternoon;
    EXPECT_EQ(export_at<decltype(TIMEFORMATDATE)>(7)(nullptr, &record, 0), nullptr);
    EXPECT_EQ(export_at<decltype(TIMEFORMATTIME)>(8)(nullptr, &record, 0), nullptr);
}

}  // namespace
