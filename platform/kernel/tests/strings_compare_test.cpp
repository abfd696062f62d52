#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win16/kernel.h"

namespace {

struct OrderCase {
    const char* first;
    const char* second;
    int with_case;     // lstrcmp
    int without_case;  // lstrcmpi
};

constexpr OrderCase kOrders[] = {
    {"A", "a", -1, 0},
    {"a", "B", -1, -1},
    {"e", "Z", -1, -1},  // against the order of the codes
    {"Aaa", "aaa", -1, 0},
    {"aaa", "Aab", -1, -1},  // case counts only where the letters agree
    {"abcz", "abcdefg", 1, 1},
    {"abc", "abcd", -1, -1},
    {"", "a", -1, -1},
    {"same", "same", 0, 0},
    {"\xE9t\xE9", "ete", 1, 1},     // an accent sorts after the plain letter
    {"\xE9t\xE9", "etf", -1, -1},   // but the letters come first
    {"\xC9T\xC9", "\xE9t\xE9", -1, 0},
    {"r\xE9sum\xE9", "resume", 1, 1},
    {"\xC4rger", "Arger", 1, 1},
    {"\xC4rger", "Bach", -1, -1},
    {"Stra\xDF" "e", "Strasse", 1, 1},  // sharp s sorts as ss, after it
    {"Stra\xDF" "e", "Strast", -1, -1},
    {"\xC6on", "Aeon", 1, 1},
    {"\xC6on", "Af", -1, -1},
    {"9", "A", -1, -1},
    {"file1", "file10", -1, -1},
    {"\xFE", "z", 1, 1},  // thorn sorts after the Latin letters
};

TEST(StringOrderTest, DictionaryOrderOfTheWindowsCharacterSet) {
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(lstrcmp(c.first, c.second), c.with_case);
        EXPECT_EQ(lstrcmp(c.second, c.first), -c.with_case);
        EXPECT_EQ(lstrcmpi(c.first, c.second), c.without_case);
        EXPECT_EQ(lstrcmpi(c.second, c.first), -c.without_case);
    }
}

TEST(StringOrderTest, SortingAListPutsCaseAndAccentVariantsTogether) {
    std::vector<std::string> words{"bob", "Bob", "\xC9mile", "apple", "Emil", "emile", "Zoe", "Apple"};
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return lstrcmp(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(words, (std::vector<std::string>{"Apple", "apple", "Bob", "bob", "Emil", "emile", "\xC9mile", "Zoe"}));
}

TEST(StringOrderTest, NullStringsComeFirst) {
    EXPECT_EQ(lstrcmp(nullptr, nullptr), 0);
    EXPECT_EQ(lstrcmp(nullptr, ""), -1);
    EXPECT_EQ(lstrcmpi("", nullptr), 1);
}

}  // namespace
