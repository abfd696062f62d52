/*
 * Checks the case functions of the Windows character set in their forms: single characters,
 * zero-terminated strings, counted buffers, and a character passed in place of a pointer. It also
 * checks stepping through a string with AnsiNext and AnsiPrev, including at both ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "win16/kernel.h"

namespace {

TEST(AnsiCaseTest, CharacterClassesFollowTheWindowsCharacterSet) {
    struct Case {
        BYTE c;
        BYTE upper;
        BYTE lower;
        bool alpha;
        bool is_upper;
        bool is_lower;
        const char* name;
    };
    // The accented rows show why case is no fixed offset: e acute moves by 0x20, oe ligature by
    // 0x10 and y diaeresis by 0x60. Sharp s and the micro sign are lower case yet map to
    // themselves, and the feminine ordinal is a letter of neither case.
    constexpr Case kCases[] = {
        {'a', 'A', 'a', true, false, true, "a"},
        {'Z', 'Z', 'z', true, true, false, "Z"},
        {'5', '5', '5', false, false, false, "digit"},
        {'_', '_', '_', false, false, false, "underscore"},
        {0xE9, 0xC9, 0xE9, true, false, true, "e acute"},
        {0xC0, 0xC0, 0xE0, true, true, false, "A grave"},
        {0xD7, 0xD7, 0xD7, false, false, false, "multiplication sign"},
        {0xF7, 0xF7, 0xF7, false, false, false, "division sign"},
        {0xDF, 0xDF, 0xDF, true, false, true, "sharp s has no capital"},
        {0xFF, 0x9F, 0xFF, true, false, true, "y diaeresis"},
        {0x8A, 0x8A, 0x9A, true, true, false, "S caron"},
        {0x9C, 0x8C, 0x9C, true, false, true, "oe ligature"},
        {0xAA, 0xAA, 0xAA, true, false, false, "feminine ordinal"},
        {0xB5, 0xB5, 0xB5, true, false, true, "micro sign"},
        {0xA9, 0xA9, 0xA9, false, false, false, "copyright sign"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Where char is signed, 0xE9 becomes negative, so results are cast back to BYTE before
        // they are compared.
        const char ch = static_cast<char>(c.c);
        EXPECT_EQ(static_cast<BYTE>(AnsiUpper(ch)), c.upper);
        EXPECT_EQ(static_cast<BYTE>(AnsiLower(ch)), c.lower);
        // A BOOL may hold any nonzero value for true, hence the comparison with FALSE.
        EXPECT_EQ(IsCharAlpha(ch) != FALSE, c.alpha);
        EXPECT_EQ(IsCharUpper(ch) != FALSE, c.is_upper);
        EXPECT_EQ(IsCharLower(ch) != FALSE, c.is_lower);
        EXPECT_EQ(IsCharAlphaNumeric(ch) != FALSE, c.alpha || (c.c >= '0' && c.c <= '9'));
    }
}

TEST(AnsiCaseTest, StringsAndBuffersConvertInPlace) {
    char text[] = "Caf\xE9 na\xEFve";
    EXPECT_EQ(AnsiUpper(text), text);
    EXPECT_STREQ(text, "CAF\xC9 NA\xCFVE");
    EXPECT_EQ(AnsiLower(text), text);
    EXPECT_STREQ(text, "caf\xE9 na\xEFve");

    // The array has no terminator, so only the count bounds the conversion. A count of 3 converts
    // 'a', the zero and 'b' and leaves 'c' alone.
    char buffer[] = {'a', '\0', 'b', 'c'};
    EXPECT_EQ(AnsiUpperBuff(buffer, 3), 3u);
    EXPECT_EQ(std::memcmp(buffer, "A\0Bc", 4), 0) << "the buffer form passes zeros and stops at its length";
    EXPECT_EQ(AnsiLowerBuff(buffer, 4), 4u);
    EXPECT_EQ(std::memcmp(buffer, "a\0bc", 4), 0);
    EXPECT_EQ(AnsiUpperBuff(nullptr, 4), 0u);
}

TEST(AnsiCaseTest, APointerWithoutHighWordCarriesOneCharacter) {
    // The character code itself becomes the address, such as 0x71 for 'q'. Such a pointer must
    // never be dereferenced; the answer comes back in the same form.
    auto as_pointer = [](BYTE c) { return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(c)); };
    auto as_char = [](LPSTR p) { return static_cast<BYTE>(reinterpret_cast<std::uintptr_t>(p)); };
    EXPECT_EQ(as_char(AnsiUpper(as_pointer('q'))), 'Q');
    EXPECT_EQ(as_char(AnsiUpper(as_pointer(0xE4))), 0xC4);
    EXPECT_EQ(as_char(AnsiLower(as_pointer('Q'))), 'q');
    // The cast picks the pointer overload, since AnsiUpper also takes a char.
    EXPECT_EQ(AnsiUpper(static_cast<LPSTR>(nullptr)), nullptr);
}

TEST(AnsiCaseTest, NextAndPreviousStopAtTheEnds) {
    const char text[] = "ab";
    EXPECT_EQ(AnsiNext(text), text + 1);
    EXPECT_EQ(AnsiNext(text + 2), text + 2) << "the terminating zero has no next";
    EXPECT_EQ(AnsiPrev(text, text + 2), text + 1);
    EXPECT_EQ(AnsiPrev(text, text), text);
    EXPECT_EQ(AnsiNext(nullptr), nullptr);
    EXPECT_EQ(AnsiPrev(nullptr, nullptr), nullptr);
}

}  // namespace
