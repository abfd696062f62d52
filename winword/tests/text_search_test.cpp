// Finding and replacing text in the document model.
#include <gtest/gtest.h>

#include "model/text_search.h"

namespace {

using namespace winword;

TEST(TextSearch, FindsTheNextMatchAsAskedAndWrapsToTheStart) {
    const std::string text = "The cat sat. Cathy's cat\rcat\r";
    struct Case {
        const char* what;
        std::size_t from;
        bool match_case, whole_word;
        std::optional<std::size_t> at;
        bool wrapped;
    };
    const Case cases[] = {
        {"cat", 0, false, false, 4, false},
        {"cat", 5, false, false, 13, false},   // "Cathy" without regard to case
        {"cat", 5, true, false, 21, false},
        {"cat", 5, false, true, 21, false},    // whole words: not "Cathy"
        {"CAT", 22, false, true, 25, false},   // a word at a paragraph's start
        {"cat", 26, false, true, 4, true},     // past the last one: from the start
        {"sat.", 9, false, false, 8, true},
        {"dog", 0, false, false, std::nullopt, false},
        {"", 0, false, false, std::nullopt, false},
        {"cat\r", 0, false, false, 21, false}, // a paragraph mark in what is looked for
        {"\xC9T\xC9", 0, false, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<Found> found = find_next(text, c.what, c.from, {c.match_case, c.whole_word});
        ASSERT_EQ(found.has_value(), c.at.has_value()) << c.what << " from " << c.from;
        if (!found) continue;
        EXPECT_EQ(found->at, *c.at) << c.what << " from " << c.from;
        EXPECT_EQ(found->wrapped, c.wrapped) << c.what << " from " << c.from;
    }
    // Accented letters match their other case too.
    EXPECT_TRUE(matches_at("caf\xC9", 0, "caf\xE9", {}));
    EXPECT_FALSE(matches_at("caf\xC9", 0, "caf\xE9", {true, false}));
}

TEST(TextSearch, TheCaretCodesOfTheDialogsStandForMarksAndTabs) {
    EXPECT_EQ(search_text("one^ptwo^tthree^^four^x^"), "one\rtwo\tthree^four^x^");
}

TEST(TextSearch, ReplacesEveryMatchInOneChangeAndKeepsTheFormatting) {
    Document document;
    document.replace_all("a cat, a Cat\rcatalogue\rcat");
    document.select(2, 5);
    document.set_bold(true);
    document.select(0, 0);
    EXPECT_EQ(replace_every(document, "cat", "dog", {false, true}), 3u);
    EXPECT_EQ(document.text(), "a dog, a dog\rcatalogue\rdog\r");
    EXPECT_TRUE(document.direct_format_at(2).bold.value_or(false)) << "a replacement takes the format of the text it replaces";
    EXPECT_EQ(document.paragraph_count(), 3u);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.text(), "a cat, a Cat\rcatalogue\rcat\r") << "one undo takes every replacement back";
    // Nothing found is no change: the next undo takes the bold back.
    EXPECT_EQ(replace_every(document, "dog", "cat", {}), 0u);
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.direct_format_at(2).bold.has_value());
    // The final paragraph mark stays, whatever is looked for.
    EXPECT_EQ(replace_every(document, "cat^p", "", {}), 0u) << "the codes are the dialog's to turn";
    EXPECT_EQ(replace_every(document, "cat\r", "", {}), 1u);
    EXPECT_EQ(document.text(), "a cat, a catalogue\rcat\r");
}

}  // namespace
