// The edit control's text model: lines, selection, limits, undo, breaks.
#include <gtest/gtest.h>

#include "../controls/edit_text.h"

namespace {

using plat::controls::EditText;

// Exercises EditText directly, without a window or messages. Each test builds its own model, loads
// it with set_text or replace_selection, moves the caret with select, and then checks the text,
// the caret and the return value. The constructor argument chooses between many lines (true) and
// one (false). Positions are offsets into the stored text, where a line break is the pair "\r\n"
// and counts as two.
TEST(EditTextTest, LinesSplitAtLineBreaksAndKeepTheBreakOutOfTheirLength) {
    EditText t(true);
    t.set_text("one\r\ntwo\r\n\r\nfour");
    ASSERT_EQ(t.line_count(), 4u);
    // "one" fills 0 to 2 and its break 3 and 4, so "two" starts at 5. The empty line starts at 10,
    // its break is 10 and 11, and "four" starts at 12.
    const std::size_t starts[] = {0, 5, 10, 12};
    const std::size_t lengths[] = {3, 3, 0, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t.line_start(i), starts[i]);
        EXPECT_EQ(t.line_length(i), lengths[i]);
    }
    EXPECT_EQ(t.line_of(0), 0u);
    EXPECT_EQ(t.line_of(3), 0u);
    EXPECT_EQ(t.line_of(5), 1u);
    EXPECT_EQ(t.line_of(11), 2u);
    // A position past the end answers the last line instead of failing.
    EXPECT_EQ(t.line_of(99), 3u);
}

TEST(EditTextTest, LoneBreaksOfPastedTextBecomeTheEditsOwn) {
    EditText t(true);
    // A lone "\n" and a lone "\r" each grow into "\r\n", while the pair already there stays one
    // break and is not doubled.
    t.replace_selection("a\nb\rc\r\nd");
    EXPECT_EQ(t.text(), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(t.line_count(), 4u);
}

TEST(EditTextTest, SingleLineKeepsWhatComesBeforeTheFirstBreak) {
    EditText t(false);
    t.replace_selection("first\r\nsecond");
    EXPECT_EQ(t.text(), "first");
    EXPECT_EQ(t.line_count(), 1u);
}

TEST(EditTextTest, ReplacingTheSelectionPutsTheCaretAfterTheNewText) {
    EditText t;
    t.set_text("Hello world");
    t.select(6, 11);
    EXPECT_TRUE(t.replace_selection("there"));
    EXPECT_EQ(t.text(), "Hello there");
    EXPECT_EQ(t.caret(), 11u);
    EXPECT_FALSE(t.has_selection());
    EXPECT_TRUE(t.modified());
}

TEST(EditTextTest, TheLimitCutsTheInsertAndSaysSo) {
    EditText t;
    t.set_limit(5);
    bool truncated = false;
    EXPECT_TRUE(t.replace_selection("abcdefgh", &truncated));
    EXPECT_TRUE(truncated);
    EXPECT_EQ(t.text(), "abcde");
    // The text already holds five characters, so nothing goes in: the answer is false, and the cut
    // is still reported.
    EXPECT_FALSE(t.replace_selection("x", &truncated));
    EXPECT_TRUE(truncated);
    // Replacing a selection makes room for what replaces it.
    t.select(0, 2);
    // Two of the five characters leave before two arrive, so the limit of 5 holds. The flag was
    // true from the call before, which shows that a call also writes false.
    EXPECT_TRUE(t.replace_selection("XY", &truncated));
    EXPECT_FALSE(truncated);
    EXPECT_EQ(t.text(), "XYcde");
}

TEST(EditTextTest, SetTextIsNotCutByTheLimitAndIsNoModification) {
    EditText t;
    t.set_limit(3);
    t.set_text("longer than three");
    EXPECT_EQ(t.text(), "longer than three");
    EXPECT_FALSE(t.modified());
    EXPECT_FALSE(t.can_undo());
}

TEST(EditTextTest, ALimitOfZeroMeansTheMostThereIs) {
    EditText t;
    EXPECT_EQ(t.limit(), EditText::kDefaultLimit);
    t.set_limit(0);
    EXPECT_EQ(t.limit(), EditText::kMostLimit);
}

TEST(EditTextTest, BackspaceAndDeleteTakeALineBreakWhole) {
    EditText t(true);
    t.set_text("ab\r\ncd");
    // The break takes offsets 2 and 3, so position 4 is just behind it. One backspace removes both
    // characters and leaves the caret at 2.
    t.select(4, 4);
    EXPECT_TRUE(t.delete_backward());
    EXPECT_EQ(t.text(), "abcd");
    EXPECT_EQ(t.caret(), 2u);
    t.set_text("ab\r\ncd");
    t.select(2, 2);
    EXPECT_TRUE(t.delete_forward());
    EXPECT_EQ(t.text(), "abcd");
    t.select(0, 0);
    EXPECT_FALSE(t.delete_backward());
    t.select(4, 4);
    EXPECT_FALSE(t.delete_forward());
}

TEST(EditTextTest, TheCaretNeverStopsInsideALineBreak) {
    EditText t(true);
    t.set_text("ab\r\ncd");
    // Offset 3 lies between "\r" and "\n", so the caret is moved back to 2, in front of the break.
    t.select(3, 3);
    EXPECT_EQ(t.caret(), 2u);
    EXPECT_EQ(t.next_position(2), 4u);
    EXPECT_EQ(t.previous_position(4), 2u);
}

TEST(EditTextTest, UndoRestoresTextAndSelectionAndUndoAgainRedoes) {
    EditText t;
    t.set_text("keep");
    t.select(0, 4);
    t.replace_selection("gone");
    EXPECT_TRUE(t.undo());
    EXPECT_EQ(t.text(), "keep");
    EXPECT_EQ(t.selection_start(), 0u);
    EXPECT_EQ(t.selection_end(), 4u);
    // Undoing swaps the current text with the saved one, so a second call brings "gone" back.
    EXPECT_TRUE(t.undo());
    EXPECT_EQ(t.text(), "gone");
    t.forget_undo();
    EXPECT_FALSE(t.undo());
}

TEST(EditTextTest, WrappingBreaksAfterTheLastSpaceThatFitsAndMidWordWhenItMust) {
    EditText t(true);
    // Every character is 10 pixels wide; 60 pixels hold six.
    t.set_wrapping([](std::string_view s) { return static_cast<int>(s.size()) * 10; }, 60);
    t.set_text("one two three abcdefghij");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < t.line_count(); ++i) lines.emplace_back(t.line_text(i));
    // Six characters of "one two" reach into "two", so the line ends after the space behind "one".
    // "three " fills the width exactly, and the ten letters without a space are cut after six.
    EXPECT_EQ(lines, (std::vector<std::string>{"one ", "two ", "three ", "abcdef", "ghij"}));
    EXPECT_EQ(t.line_of(t.text().size()), t.line_count() - 1);
}

TEST(EditTextTest, WordStepsGoToTheStartsOfWords) {
    EditText t;
    t.set_text("alpha beta  gamma");
    // The words start at 0, 6 and 12, and both spaces before "gamma" are skipped in one step. With
    // no further word, the step goes to the end, 17.
    EXPECT_EQ(t.word_right(0), 6u);
    EXPECT_EQ(t.word_right(6), 12u);
    EXPECT_EQ(t.word_right(12), 17u);
    EXPECT_EQ(t.word_left(17), 12u);
    EXPECT_EQ(t.word_left(12), 6u);
    EXPECT_EQ(t.word_left(3), 0u);
    EXPECT_EQ(t.word_left(0), 0u);
}

TEST(EditTextTest, WordAtFindsTheWordAroundAPosition) {
    EditText t;
    t.set_text("alpha beta  gamma");
    // The pair is the start and the position just behind the word, so the spaces at 10 and 11 stay
    // out.
    EXPECT_EQ(t.word_at(7), (std::pair<std::size_t, std::size_t>{6, 10}));
    EXPECT_EQ(t.word_at(0), (std::pair<std::size_t, std::size_t>{0, 5}));
}

}  // namespace
