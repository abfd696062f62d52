/*
 * Checks the date texts by formatting records for the third of January under many pictures and
 * flags and comparing whole strings. Two helpers put a picture into otherwise default settings and
 * call format_date, one with the short-date flag added and the other with English names. The table
 * tests print the picture or year on a mismatch, so a new case is just one more row. The last test
 * checks the copy into a caller's buffer on its own.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "date_text.h"
#include "english_names.h"

namespace {

using datimo::International;

// Monday, 3 January of `year`.
DATETIMERECORD january_3(WORD year, WORD weekday = 1) { return {0, 0, 9, 3, 0, year, weekday}; }

// The names table can stay empty because a short date is made of numbers only. The short-date flag
// is added here, so the rows give just the layout flags.
std::string short_date(const char* picture, WORD flags, const DATETIMERECORD& date) {
    International intl;
    intl.short_date = picture;
    return datimo::format_date(intl, {}, date, static_cast<WORD>(flags | DATIMO_SHORTDATE));
}

// Flags go through unchanged: without the short-date flag the long form is built, and the rows use
// 2 to drop the weekday and 4 to drop the year.
std::string long_date(const char* picture, WORD flags, const DATETIMERECORD& date) {
    International intl;
    intl.long_date = picture;
    return datimo::format_date(intl, datimo::testing::english_names(), date, flags);
}

struct PictureCase {
    const char* picture;
    WORD flags;
    const char* expected;
};

TEST(ShortDate, LaysOutDayMonthAndYearAfterThePicture) {
    // Flag 8 forces two digits, so M/d/yy gives 01/03/94 in place of 1/3/94.
    const PictureCase cases[] = {
        {"MM/dd/yy", 0, "01/03/94"},
        {"M/d/yy", 0, "1/3/94"},
        {"M/d/yy", 8, "01/03/94"},
        {"dd.MM.yyyy", 0, "03.01.1994"},
        {"yy/MM/dd", 0, "94/01/03"},
        {"yyyy-M-d", 0, "1994-1-3"},
        // Day and month only: year-first pictures give day first as well.
        {"yy/MM/dd", 4, "03/01"},
        {"dd.MM.yyyy", 4, "03.01"},
        {"M/d/yy", 4, "1/3"},
        // Month and year only; flag 4 is tested first.
        {"MM/dd/yy", 2, "01/94"},
        {"dd.MM.yyyy", 2, "01.1994"},
        {"yyyy-MM-dd", 2, "1994-01"},
        {"MM/dd/yy", 6, "01/03"},
        // Without M the separator is /.
        {"dd.yy", 0, "03/1/94"},
        {"d y", 4, "3/1"},
        // The separator is the character after the last M.
        {"dd-MM.yy", 0, "03.01.94"},
        {"ddMM", 0, "03/01/94"},
        {"", 0, "1/3/94"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(short_date(c.picture, c.flags, january_3(1994)), c.expected) << c.picture << " flags " << c.flags;
}

TEST(ShortDate, FourDigitYearIsPaddedWithBlanksUnlessItLeadsMonthAndYear) {
    DATETIMERECORD date = january_3(1994);
    date.year = 12000;  // wider than its four positions
    EXPECT_EQ(short_date("dd.MM.yyyy", 0, date), "03.01.12000");
    EXPECT_EQ(short_date("yyyy/MM/dd", 2, january_3(1994)), "1994/01");
}

// The first two members name the same year, once in full and once counted from 1900, and both must
// give the same four texts.
struct YearCase {
    WORD full;
    WORD from_1900;
    const char* short_two_digits;   // MM/dd/yy
    const char* short_four_digits;  // dd.MM.yyyy
    const char* long_four_digits;   // dddd', 'MMMM' 'dd', 'yyyy
    const char* long_two_digits;    // d MMM yy
};

// Monday stands in every row because january_3 sets weekday 1 whatever the year; the weekday is
// taken from the record. In the last column the year has no leading zero: 2005 gives 5, while the
// short date gives 05.
constexpr YearCase kYears[] = {
    {1994, 94, "01/03/94", "03.01.1994", "Monday, January 03, 1994", "3 Jan 94"},
    {1999, 99, "01/03/99", "03.01.1999", "Monday, January 03, 1999", "3 Jan 99"},
    {2000, 100, "01/03/00", "03.01.2000", "Monday, January 03, 2000", "3 Jan 0"},
    {2005, 105, "01/03/05", "03.01.2005", "Monday, January 03, 2005", "3 Jan 5"},
    {2026, 126, "01/03/26", "03.01.2026", "Monday, January 03, 2026", "3 Jan 26"},
};

TEST(DateYears, FullYearAndYearFrom1900GiveTheSameRightText) {
    for (const auto& c : kYears) {
        for (WORD year : {c.full, c.from_1900}) {
            EXPECT_EQ(short_date("MM/dd/yy", 0, january_3(year)), c.short_two_digits) << year;
            EXPECT_EQ(short_date("dd.MM.yyyy", 0, january_3(year)), c.short_four_digits) << year;
            EXPECT_EQ(long_date("dddd', 'MMMM' 'dd', 'yyyy", 0, january_3(year)), c.long_four_digits) << year;
            // A long picture whose weekday is left out by the flag.
            EXPECT_EQ(long_date("dddd d MMM yy", 2, january_3(year)), c.long_two_digits) << year;
        }
    }
}

// In these rows a field dropped by a flag takes its separator along: without the weekday the text
// starts right at January, and without the year it ends after 03.
TEST(LongDate, FollowsThePictureFieldsAndFlags) {
    const PictureCase cases[] = {
        {"ddd', 'MMMM' 'dd', 'yyyy", 0, "Mon, January 03, 1994"},
        {"dddd, MMMM dd, yyyy", 0, "Monday, January 03, 1994"},
        {"dddd, MMMM dd, yyyy", 2, "January 03, 1994"},
        {"dddd, MMMM dd, yyyy", 4, "Monday, January 03"},
        {"dddd, MMMM dd, yyyy", 6, "January 03"},
        {"dddd, MMMM d, yyyy", 0, "Monday, January 3, 1994"},
        // Month as number, two-digit number, short name; five M gives none.
        {"dddd, M/d/yyyy", 0, "Monday, 1/3/1994"},
        {"dddd, MM/dd/yyyy", 0, "Monday, 01/03/1994"},
        {"dddd, MMM dd, yyyy", 0, "Monday, Jan 03, 1994"},
        {"dddd, MMMMM dd, yyyy", 0, "Monday,  03, 1994"},
        // Day first and year first.
        {"dddd, d. MMMM yyyy", 0, "Monday, 3. January 1994"},
        {"dddd, d. MMMM yyyy", 4, "Monday, 3. January"},
        {"dddd yyyy-MM-dd", 0, "Monday 1994-01-03"},
        {"dddd yyyy-MM-dd", 4, "Monday 01-03"},
        // No year field, no day field.
        {"dddd, MMMM dd", 0, "Monday, January 03"},
        {"dddd, MMMM", 0, "Monday, January"},
        // No month field: the full month name.
        {"dddd d", 4, "Monday 3January"},
        // Three y or more give the four-digit year, two the short one.
        {"dddd, MMMM dd, yyy", 0, "Monday, January 03, 1994"},
        {"dddd, MMMM dd, yy", 0, "Monday, January 03, 94"},
        // Literal text before the first field leads the date.
        {"'Le 'dddd d MMMM yyyy", 0, "Le Monday 3 January 1994"},
        {"'Le 'dddd d MMMM yyyy", 2, "Le 3 January 1994"},
        {"(dddd) d MMMM", 0, "(Monday) 3 January"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(long_date(c.picture, c.flags, january_3(1994)), c.expected) << c.picture << " flags " << c.flags;
}

// Letters inside quotes must not be read as fields: the d in ' de ' and the y in ', year ' stay
// plain text. An unclosed quote makes the rest literal.
TEST(LongDate, QuotedTextIsLiteralAndItsQuotesNeverShow) {
    const PictureCase cases[] = {
        {"dddd, d' de 'MMMM' de 'yyyy", 0, "Monday, 3 de January de 1994"},
        {"dddd', day 'd' of 'MMMM', year 'yyyy", 0, "Monday, day 3 of January, year 1994"},
        {"dddd '('MMMM')' dd", 0, "Monday (January) 03"},
        {"ddd', 'MMMM' 'dd', 'yyyy'", 0, "Mon, January 03, 1994"},
        {"dddd, MMMM dd' (unclosed", 0, "Monday, January 03 (unclosed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(long_date(c.picture, c.flags, january_3(1994)), c.expected) << c.picture;
}

// Weekday 7 and month 12 lie one past the last valid index. The names vanish but the separators
// around them stay, hence the leading comma and the two blanks before 03.
TEST(LongDate, NamesOutOfRangeAreEmpty) {
    DATETIMERECORD date = january_3(1994, 7);
    date.month = 12;
    EXPECT_EQ(long_date("dddd, MMMM dd, yyyy", 0, date), ",  03, 1994");
    // As a number the month is printed one higher than stored, and 65535 + 1 wraps to 0 in 16
    // bits, giving 00.
    date.month = 0xFFFF;
    EXPECT_EQ(long_date("dddd, MM dd, yyyy", 0, date), ", 00 03, 1994");
}

TEST(DateBuffer, CopyIsCutToTheRoom) {
    char buffer[8];
    // The filler makes a write beyond the room of 5 visible: buffer[5] must still be x.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(datimo::copy_to_buffer("Monday, January 03, 1994", buffer, 5), buffer);
    // The room includes the terminating zero, which leaves four letters.
    EXPECT_STREQ(buffer, "Mond");
    EXPECT_EQ(buffer[5], 'x');
    datimo::copy_to_buffer("", buffer, 5);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(datimo::copy_to_buffer("text", nullptr, 5), nullptr);
}

}  // namespace
