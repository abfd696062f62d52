/*
 * Checks the formatting of wvsprintf through a small variadic helper and that of wsprintf
 * directly. The first test compares a table of conversions with their expected text, and the
 * others cover the output limit and null arguments.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "win16/kernel.h"

namespace {

// The buffer holds the most that wvsprintf writes, terminator included. The returned length must
// match the text, so each table row checks that too.
std::string format(const char* pattern, ...) {
    char output[kWsprintfLimit];
    va_list arguments;
    va_start(arguments, pattern);
    const int length = wvsprintf(output, pattern, arguments);
    va_end(arguments);
    EXPECT_EQ(length, lstrlen(output));
    return output;
}

struct FormatCase {
    std::string actual;
    const char* expected;
};

TEST(WsprintfTest, ConversionsFlagsWidthsAndPrecisions) {
    // Precision sets the least number of digits and width then pads with blanks, so "%6.3d" of 7
    // gives "007" and then "   007". With zero padding the sign counts in the width: "%05d" of -42
    // is "-0042". Left alignment overrides zero padding, a zero gets no "0x" prefix, and an
    // unknown conversion loses only its percent sign.
    const FormatCase kCases[] = {
        {format("%d", 42), "42"},
        {format("%d", -42), "-42"},
        {format("%i|%u", -7, 7u), "-7|7"},
        {format("%u", 4000000000u), "4000000000"},
        {format("%x %X", 0xBEEF, 0xBEEF), "beef BEEF"},
        {format("%#x %#X %#x", 255, 255, 0), "0xff 0XFF 0"},
        {format("%ld", -100000L), "-100000"},
        {format("%lu", 4294967295UL), "4294967295"},
        {format("%li", static_cast<long>(LONG{-5})), "-5"},
        {format("%lx", 0xDEADBEEFUL), "deadbeef"},
        {format("%5d|%-5d|%05d", 42, 42, 42), "   42|42   |00042"},
        {format("%05d", -42), "-0042"},
        {format("%-05d|", 7), "7    |"},
        {format("%.2d", 5), "05"},
        {format("%.3d", 7), "007"},
        {format("%.2d", 123), "123"},
        {format("%.3d", -7), "-007"},
        {format("%6.3d", 7), "   007"},
        {format("%02d:%02d", 9, 5), "09:05"},
        {format("%08lX", 0x1234UL), "00001234"},
        {format("%s", "text"), "text"},
        {format("[%8s]", "right"), "[   right]"},
        {format("[%-8s]", "left"), "[left    ]"},
        {format("[%.3s]", "truncate"), "[tru]"},
        {format("%s", static_cast<const char*>(nullptr)), "(null)"},
        {format("%c%c%c", 'a', 'b', 'c'), "abc"},
        {format("[%3c]", 'x'), "[  x]"},
        {format("100%%"), "100%"},
        {format("%y"), "y"},
        {format("ends with %"), "ends with "},
        {format("The file %s is %ld bytes large, but the destination drive %c: has only %ld bytes free.",
                "C:\\A.TXT", 123456L, 'A', 1000L),
         "The file C:\\A.TXT is 123456 bytes large, but the destination drive A: has only 1000 bytes free."},
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i)
        EXPECT_EQ(kCases[i].actual, kCases[i].expected) << "case " << i;
}

TEST(WsprintfTest, OutputIsCutAtTheLimit) {
    const std::string long_text(3000, 'x');
    // The 16 extra bytes give a write past the limit somewhere to show.
    char output[kWsprintfLimit + 16];
    std::fill(std::begin(output), std::end(output), '#');
    // The long string uses up the room, so the 5 from "%d" never appears. The answer leaves out
    // the terminator.
    EXPECT_EQ(wsprintf(output, "%s%d", long_text.c_str(), 5), kWsprintfLimit - 1);
    EXPECT_EQ(std::string(output), std::string(kWsprintfLimit - 1, 'x'));
    EXPECT_EQ(output[kWsprintfLimit], '#') << "nothing is written past the limit";

    std::fill(std::begin(output), std::end(output), '#');
    EXPECT_EQ(wsprintf(output, "%5000d", 1), kWsprintfLimit - 1);
    // Padding is cut like text: the digit would come after 4999 blanks, so the last character kept
    // is a blank.
    EXPECT_EQ(output[kWsprintfLimit - 2], ' ');
    EXPECT_EQ(output[kWsprintfLimit - 1], '\0');
}

TEST(WsprintfTest, NullOutputOrFormatGivesNothing) {
    EXPECT_EQ(wsprintf(nullptr, "%d", 1), 0);
    char output[4] = "abc";
    EXPECT_EQ(wsprintf(output, nullptr), 0);
    // Without a format the output still becomes an empty string.
    EXPECT_STREQ(output, "");
}

}  // namespace
