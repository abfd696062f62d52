/*
 * Checks copying, joining and measuring of strings, along with the bounded copy and null pointers.
 * The copying calls answer the destination, or null when either pointer is null, and then leave
 * the buffer as it was.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "win16/kernel.h"

namespace {

TEST(StringCopyTest, CopyJoinAndMeasure) {
    char buffer[16];
    EXPECT_EQ(lstrcpy(buffer, "Hello"), buffer);
    EXPECT_EQ(lstrcat(buffer, ", you"), buffer);
    EXPECT_STREQ(buffer, "Hello, you");
    EXPECT_EQ(lstrlen(buffer), 10);
    EXPECT_EQ(lstrlen(""), 0);
}

TEST(StringCopyTest, BoundedCopyCutsAndAlwaysTerminates) {
    // The size includes the terminator: "abcdef" with size 4 keeps three letters, and size 1
    // leaves an empty string.
    struct Case {
        const char* source;
        int size;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {"abcdef", 4, "abc"}, {"abc", 4, "abc"}, {"abc", 10, "abc"}, {"abc", 1, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        char buffer[12];
        // The fill shows a write past the size; the largest size, 10, still indexes inside the 12
        // bytes.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(lstrcpyn(buffer, c.source, c.size), buffer);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[c.size], '#') << "nothing is written past the size";
    }
    // Size 0 leaves no room even for a terminator, so nothing is written.
    char untouched[2] = {'#', '#'};
    EXPECT_EQ(lstrcpyn(untouched, "abc", 0), untouched);
    EXPECT_EQ(untouched[0], '#');
}

TEST(StringCopyTest, NullPointersWriteNothing) {
    char buffer[4] = "abc";
    EXPECT_EQ(lstrcpy(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcpyn(buffer, nullptr, 4), nullptr);
    EXPECT_EQ(lstrcat(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcat(nullptr, "x"), nullptr);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(lstrlen(nullptr), 0);
}

}  // namespace
