/*
 * Checks that next_misspelled steps through a document's misspelled words when each search starts
 * where the last find ended, and finds nothing after the last one.
 */
#include <gtest/gtest.h>

#include "language/word_scan.h"

namespace {

using namespace winword;

TEST(WordScan, FindsEachMisspelledWordInTurn) {
    Speller speller(kDefaultDictionary);
    if (!speller.usable()) GTEST_SKIP() << "no en_US dictionary installed";
    Document document;
    // The apostrophes in "fox's" and "it's" must not make either word count as misspelled.
    document.type("The quikc fox's tial, it's fine.");
    auto first = next_misspelled(document, speller, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(document.text_between(first->start, first->end), "quikc");
    auto second = next_misspelled(document, speller, first->end);
    ASSERT_TRUE(second);
    EXPECT_EQ(document.text_between(second->start, second->end), "tial");
    EXPECT_FALSE(next_misspelled(document, speller, second->end));
    // From the middle of a word the scan goes on with the next one.
    auto from_inside = next_misspelled(document, speller, first->start + 2);
    // "quikc" starts at 4, so the scan began at 6; the rest, "ikc", is not reported as a word.
    ASSERT_TRUE(from_inside);
    EXPECT_EQ(from_inside->start, second->start);
}

}  // namespace
