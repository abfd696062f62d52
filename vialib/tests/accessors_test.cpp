// The typed reads and writes, on memory of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "real_words.h"
#include "vialib/vialib.h"

namespace {

// Not 0, so a stray zero written outside the expected range is noticed too.
constexpr unsigned char kFill = 0xA5;

// Gives each test 64 freshly filled bytes to read and write at offsets of its choice. A test that
// checks for stray writes a second time must refill the bytes first, or its earlier writes are
// reported.
class Accessors : public ::testing::Test {
protected:
    void SetUp() override { bytes_.fill(kFill); }
    LPVOID base() { return bytes_.data(); }
    // Every byte outside [from, from + size) still holds the fill.
    bool untouched_outside(std::size_t from, std::size_t size) const {
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (i >= from && i < from + size) continue;
            if (bytes_[i] != kFill) return false;
        }
        return true;
    }
    std::array<unsigned char, 64> bytes_{};
};

// The cases sit on both sides of the sign bit: 0x7F stays 127, while 0x80 becomes -128.
TEST_F(Accessors, PeekSignExtendsAndPokeStoresTheLowByte) {
    const struct {
        unsigned char byte;
        short peeked;
    } cases[] = {{0xFF, -1}, {0x80, -128}, {0x7F, 127}, {0x00, 0}, {0x34, 0x34}};
    for (const auto& c : cases) {
        bytes_[5] = c.byte;
        EXPECT_EQ(VL_PEEK(base(), 5), c.peeked) << int(c.byte);
    }

    // The loop left 0x34 at offset 5, which the check at the end would take for a stray write.
    bytes_.fill(kFill);
    EXPECT_EQ(VL_POKE(base(), 9, 0x1234), 0);
    EXPECT_EQ(bytes_[9], 0x34);
    EXPECT_EQ(VL_POKE(base(), 10, 0xFFFF), 0);
    EXPECT_EQ(VL_PEEK(base(), 10), -1);
    EXPECT_TRUE(untouched_outside(9, 2));
}

TEST_F(Accessors, IntegersAtAnyOffsetTouchOnlyTheirWidth) {
    // An odd offset, so the access is not aligned for its type. As 16 bits -2 is 0xFFFE, stored as
    // 0xFE and then 0xFF.
    EXPECT_EQ(VL_SETINT(base(), 3, -2), 0);
    EXPECT_EQ(VL_GETINT(base(), 3), -2);
    EXPECT_EQ(bytes_[3], 0xFE);
    EXPECT_EQ(bytes_[4], 0xFF);
    EXPECT_TRUE(untouched_outside(3, 2));

    bytes_.fill(kFill);
    EXPECT_EQ(VL_SETLONG(base(), 7, 0x01020304), 0);
    EXPECT_EQ(VL_GETLONG(base(), 7), 0x01020304);
    EXPECT_EQ(bytes_[7], 0x04);  // low byte first
    EXPECT_EQ(bytes_[10], 0x01);
    // Written over the same four bytes, so the single check below covers both writes.
    EXPECT_EQ(VL_SETLONG(base(), 7, -1234567), 0);
    EXPECT_EQ(VL_GETLONG(base(), 7), -1234567);
    EXPECT_TRUE(untouched_outside(7, 4));

    // The offset is unsigned: 0xFFFF is 65535 bytes on, not one back.
    std::vector<unsigned char> large(0x10002, 0);
    // The block has 65538 bytes, so offset 65535 lies inside it.
    large[0xFFFF] = 0x80;
    EXPECT_EQ(VL_PEEK(large.data(), 0xFFFF), -128);
}

TEST_F(Accessors, RealsAreStoredInTheirWidth) {
    EXPECT_EQ(VL_SETFLOAT(base(), 1, 0, 0.1), 0);
    // 0.1 has no exact binary form, so what comes back is the 32-bit value widened again, not the
    // double that was passed.
    EXPECT_EQ(VL_GETFLOAT(base(), 1), static_cast<double>(0.1f));
    float stored;
    std::memcpy(&stored, bytes_.data() + 1, sizeof stored);
    EXPECT_EQ(stored, 0.1f);
    EXPECT_TRUE(untouched_outside(1, 4));

    bytes_.fill(kFill);
    EXPECT_EQ(VL_SETDOUBLE(base(), 13, 0, 0.123456), 0);
    EXPECT_EQ(VL_GETDOUBLE(base(), 13), 0.123456);
    EXPECT_TRUE(untouched_outside(13, 8));
}

TEST_F(Accessors, ReversedFlagTakesTheWordsLastFirst) {
    // Compared as bit patterns, with four different words, so that a word in the wrong place
    // shows.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(vialib::with_words_reversed(std::bit_cast<double>(0x1111222233334444ull))),
              0x4444333322221111ull);

    for (double value : {0.123456, -1.5e300, 3.14159, 65538.0}) {
        // Reversing is its own inverse, so this is the form in which a caller with the other word
        // order would deliver the value.
        const double arrived = vialib::with_words_reversed(value);
        EXPECT_EQ(VL_SETDOUBLE(base(), 2, 1, arrived), 0);
        EXPECT_EQ(VL_GETDOUBLE(base(), 2), value);
        // The words must be put back before the value is narrowed to 32 bits; narrowing the
        // reversed form would round a different number.
        EXPECT_EQ(VL_SETFLOAT(base(), 20, 1, arrived), 0);
        EXPECT_EQ(VL_GETFLOAT(base(), 20), static_cast<double>(static_cast<float>(value)));
    }
    // Any flag other than 0 counts as reversed.
    EXPECT_EQ(VL_SETDOUBLE(base(), 2, 0x8000, vialib::with_words_reversed(2.5)), 0);
    EXPECT_EQ(VL_GETDOUBLE(base(), 2), 2.5);
}

TEST_F(Accessors, StringsAreCopiedIntoTheLibrarysMemory) {
    LPSTR null_text = nullptr;
    // Copied as bytes because offset 6 need not be aligned for a pointer.
    std::memcpy(bytes_.data() + 6, &null_text, sizeof null_text);
    EXPECT_STREQ(VL_GETSTRING(base(), 6), "");

    std::string text = "a macro's text";
    EXPECT_EQ(VL_SETSTRING(base(), 6, text.c_str()), 0);
    LPSTR first = VL_GETSTRING(base(), 6);
    EXPECT_STREQ(first, "a macro's text");
    EXPECT_NE(first, text.c_str());
    // Changes the caller's buffer after the store; a stored pointer to that buffer would now read
    // "A macro's text".
    text[0] = 'A';
    EXPECT_STREQ(VL_GETSTRING(base(), 6), "a macro's text");  // a copy, not the caller's text
    EXPECT_TRUE(untouched_outside(6, sizeof(LPSTR)));

    // The reader hands back the stored pointer itself.
    LPSTR stored;
    std::memcpy(&stored, bytes_.data() + 6, sizeof stored);
    EXPECT_EQ(VL_GETSTRING(base(), 6), stored);

    // A null text leaves the stored pointer alone; every setting makes a
    // new copy and leaves the earlier ones where they were.
    EXPECT_EQ(VL_SETSTRING(base(), 6, nullptr), 0);
    EXPECT_EQ(VL_GETSTRING(base(), 6), first);
    // An empty text is not a null one: it gets a copy of its own, so the stored pointer changes.
    EXPECT_EQ(VL_SETSTRING(base(), 6, ""), 0);
    EXPECT_STREQ(VL_GETSTRING(base(), 6), "");
    EXPECT_NE(VL_GETSTRING(base(), 6), first);
    EXPECT_STREQ(first, "a macro's text");
}

TEST_F(Accessors, FunctionPointersAreReadAsFourByteHandles) {
    // Little-endian at the offset: the four bytes and nothing after them.
    const unsigned char stored[] = {0x03, 0x02, 0x01, 0x80};
    std::memcpy(bytes_.data() + 5, stored, sizeof stored);
    EXPECT_EQ(VL_GETFUNCPTR(base(), 5), static_cast<FARPROC>(0x80010203));
    // The byte just after the handle changes from the fill to 0x11; the same answer as before
    // shows that the read stops after four bytes.
    bytes_[9] = 0x11;
    EXPECT_EQ(VL_GETFUNCPTR(base(), 5), static_cast<FARPROC>(0x80010203));
    // One byte further on, the bytes are 02 01 80 11, which read low byte first give 0x11800102.
    EXPECT_EQ(VL_GETFUNCPTR(base(), 6), static_cast<FARPROC>(0x11800102));
    // Offsets 5 to 8 hold the handle and 9 the extra byte, five in all.
    EXPECT_TRUE(untouched_outside(5, 5));
}

}  // namespace
