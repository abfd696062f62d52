/*
 * Checks the conversion between the OEM and Windows character sets, first over all 256 bytes and
 * then on chosen characters. Characters found in both sets must survive a trip there and back, and
 * the others turn into a similar ASCII character. The string forms stop at the terminator and
 * answer -1 when they convert, 0 on a null pointer; the buffer forms go by their count alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win16/kernel.h"

namespace {

// Converts in place with a count of 1, so byte 0 is converted like the others rather than ending
// the text.
char oem_to_ansi(BYTE c) {
    char text[2] = {static_cast<char>(c), '\0'};
    OemToAnsiBuff(text, text, 1);
    return text[0];
}

char ansi_to_oem(BYTE c) {
    char text[2] = {static_cast<char>(c), '\0'};
    AnsiToOemBuff(text, text, 1);
    return text[0];
}

// Code page 437 holds 54 characters above ASCII that code page 1252 holds
// too; with ASCII that makes 182 bytes that survive both ways.
constexpr int kSharedCharacters = 128 + 54;

TEST(CodePageTest, EveryCharacterBothSetsHoldComesBackUnchanged) {
    int oem_round_trips = 0;
    int ansi_round_trips = 0;
    for (int c = 0; c < 256; ++c) {
        const BYTE byte = static_cast<BYTE>(c);
        if (static_cast<BYTE>(ansi_to_oem(static_cast<BYTE>(oem_to_ansi(byte)))) == byte) ++oem_round_trips;
        if (static_cast<BYTE>(oem_to_ansi(static_cast<BYTE>(ansi_to_oem(byte)))) == byte) ++ansi_round_trips;
        // The round trip alone would also accept two ASCII characters swapped both ways, so each
        // direction is checked by itself.
        if (c < 128) {
            EXPECT_EQ(oem_to_ansi(byte), static_cast<char>(c)) << c;
            EXPECT_EQ(ansi_to_oem(byte), static_cast<char>(c)) << c;
        }
    }
    EXPECT_EQ(oem_round_trips, kSharedCharacters);
    EXPECT_EQ(ansi_round_trips, kSharedCharacters);
}

TEST(CodePageTest, KnownCharactersMapToTheirCounterparts) {
    struct Case {
        BYTE oem;
        BYTE ansi;
        const char* name;
    };
    constexpr Case kCases[] = {
        {0x81, 0xFC, "u diaeresis"}, {0x9A, 0xDC, "U diaeresis"}, {0x82, 0xE9, "e acute"},
        {0xE1, 0xDF, "sharp s"},     {0xA5, 0xD1, "N tilde"},     {0x9C, 0xA3, "pound"},
        {0xF8, 0xB0, "degree"},      {0xFF, 0xA0, "no-break space"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<BYTE>(oem_to_ansi(c.oem)), c.ansi);
        EXPECT_EQ(static_cast<BYTE>(ansi_to_oem(c.ansi)), c.oem);
    }
}

TEST(CodePageTest, CharactersWithoutCounterpartBecomeTheirNearestLikeness) {
    // `from_oem` picks the direction, because these mappings cannot be reversed: 'A' stands in for
    // A grave, but 'A' converts back to 'A'.
    struct Case {
        bool from_oem;
        BYTE from;
        char to;
        const char* name;
    };
    constexpr Case kCases[] = {
        {true, 0xC4, '-', "horizontal box line"}, {true, 0xB3, '|', "vertical box line"},
        {true, 0xDA, '+', "box corner"},          {true, 0xB0, '_', "light shade"},
        {false, 0xC0, 'A', "A grave"},            {false, 0xE3, 'a', "a tilde"},
        {false, 0x8C, 'O', "OE ligature"},        {false, 0x81, '_', "unassigned"},
        {false, 0xA9, '_', "copyright sign"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.from_oem ? oem_to_ansi(c.from) : ansi_to_oem(c.from), c.to);
    }
}

TEST(CodePageTest, StringsConvertInPlaceAndBuffersIncludingZeros) {
    // The literals are split because a hex escape takes in every hex digit after it, and 'b' is
    // one.
    char text[] = "\x9A" "bung \x81" "ber";
    EXPECT_EQ(OemToAnsi(text, text), -1);
    EXPECT_STREQ(text, "\xDC" "bung \xFC" "ber");
    // One byte converts to one byte, so the size of `text`, terminator included, is enough.
    char oem[sizeof text];
    EXPECT_EQ(AnsiToOem(text, oem), -1);
    EXPECT_STREQ(oem, "\x9A" "bung \x81" "ber");

    const char buffer[] = {'\x81', '\0', '\x82', 'x'};
    char converted[4] = {};
    OemToAnsiBuff(buffer, converted, 4);
    // Both strings are built with a length of 4, so that the comparison goes past the zero.
    EXPECT_EQ(std::string(converted, 4), std::string("\xFC\0\xE9x", 4));
    char untouched[2] = {'k', 'k'};
    AnsiToOemBuff("\xFC\xFC", untouched, 0);
    EXPECT_EQ(untouched[0], 'k');
}

TEST(CodePageTest, NullPointersConvertNothing) {
    char text[4] = "abc";
    EXPECT_EQ(OemToAnsi(nullptr, text), 0);
    EXPECT_EQ(AnsiToOem(text, nullptr), 0);
    OemToAnsiBuff(nullptr, text, 3);
    AnsiToOemBuff(text, nullptr, 3);
    // The buffer forms are called here without an answer to check, so the unchanged text is the
    // evidence.
    EXPECT_STREQ(text, "abc");
}

}  // namespace
