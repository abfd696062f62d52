/*
 * Checks how settings and names are read, using in-memory sources. source_of wraps a map of keys
 * as the two lookup functions read_international takes, one for numbers and one for strings; the
 * names test passes load_names a lambda that answers by string id. Absent settings must fall back
 * to defaults, absent names stay empty, and values that are too long are cut. The last test covers
 * the version text.
 */
#include <gtest/gtest.h>

#include <map>

#include "day_month_names.h"
#include "international.h"
#include "version_text.h"

namespace {

datimo::IntlSource source_of(std::map<std::string, std::string> keys) {
    // Both lambdas hold the map through a shared pointer, so it lives as long as the returned
    // source does.
    auto shared = std::make_shared<std::map<std::string, std::string>>(std::move(keys));
    return {
        [shared](const char* key, WORD fallback) -> WORD {
            auto it = shared->find(key);
            // stoi throws on text without a leading number, so numeric keys need digits.
            return it == shared->end() ? fallback : static_cast<WORD>(std::stoi(it->second));
        },
        [shared](const char* key, const char* fallback) {
            auto it = shared->find(key);
            return it == shared->end() ? std::string(fallback) : it->second;
        },
    };
}

TEST(International, MissingKeysTakeTheDefaults) {
    datimo::International intl = datimo::read_international(source_of({}));
    EXPECT_EQ(intl.time_format, 0);
    EXPECT_EQ(intl.hour_leading_zero, 1);
    EXPECT_EQ(intl.date_separator, "/");
    EXPECT_EQ(intl.time_separator, ":");
    EXPECT_EQ(intl.morning, "AM");
    EXPECT_EQ(intl.afternoon, "PM");
    EXPECT_EQ(intl.short_date, "MM/dd/yy");
    EXPECT_EQ(intl.long_date, "ddd', 'MMMM' 'dd', 'yyyy");
}

TEST(International, ValuesAreCutToTheirSlots) {
    datimo::International intl = datimo::read_international(source_of({
        {"iTime", "1"},
        {"iTLzero", "0"},
        {"sDate", "-."},
        {"sTime", "::"},
        {"s1159", "morning"},
        {"s2359", "pm"},
        {"sShortDate", "dd.MM.yyyy extra"},
        {"sLongDate", std::string(40, 'd')},
    }));
    EXPECT_EQ(intl.time_format, 1);
    EXPECT_EQ(intl.hour_leading_zero, 0);
    EXPECT_EQ(intl.date_separator, "-");
    EXPECT_EQ(intl.time_separator, ":");
    EXPECT_EQ(intl.morning, "morn");
    EXPECT_EQ(intl.afternoon, "pm");
    // Eleven characters are kept, the blank after yyyy among them.
    EXPECT_EQ(intl.short_date, "dd.MM.yyyy ");
    EXPECT_EQ(intl.long_date, std::string(34, 'd'));
}

TEST(Names, SlotsAreCutAndMissingStringsLeaveThemEmpty) {
    datimo::DayMonthNames names;
    EXPECT_FALSE(names.loaded());
    datimo::load_names(names, [](UINT id) -> std::string {
        if (id == datimo::kFirstDayName) return "Sonntagabendlich";
        if (id == datimo::kFirstShortDayName) return "Sonn";
        if (id == datimo::kFirstMonthName + 1) return "Feburary";
        return "";
    });
    EXPECT_TRUE(names.loaded());
    // A full name keeps 11 characters here and a short one 3.
    EXPECT_EQ(names.day(0, true), "Sonntagaben");
    EXPECT_EQ(names.day(0, false), "Son");
    EXPECT_EQ(names.month(1, true), "Feburary");
    EXPECT_EQ(names.month(2, true), "");
    // Indexes 7 and 12 are one past the end and give an empty name.
    EXPECT_EQ(names.day(7, true), "");
    EXPECT_EQ(names.month(12, false), "");
}

TEST(Version, TextHasTwoOrThreeParts) {
    EXPECT_EQ(datimo::version_text(), "1.02.001");
    EXPECT_EQ(datimo::version_text(1, 2, 0), "1.02");
    EXPECT_EQ(datimo::version_text(3, 14, 15), "3.14.015");
}

}  // namespace
