/*
 * Checks how a text is cut into lines and how text positions map to pixel points and back. Each
 * test lays out a string with a fixed-width measuring function, so the expected breaks and
 * coordinates follow from counting characters. The wrap width and the line height, 16 throughout,
 * are given when the layout is built.
 */
#include <gtest/gtest.h>

#include "view/text_layout.h"

namespace {

using winword::TextLayout;

// Every character 10 pixels wide.
int fixed_width(std::string_view text) { return static_cast<int>(text.size()) * 10; }

TEST(TextLayout, WrapsAfterSpacesAndAtParagraphMarks) {
    const std::string text = "one two three\rfour\r";
    // Eight characters fit in 80 pixels, so "one two " fills the first line exactly, its trailing
    // space included.
    TextLayout layout(text, 80, 16, fixed_width);
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(text.substr(layout.lines()[0].start, layout.lines()[0].end - layout.lines()[0].start), "one two ");
    EXPECT_EQ(text.substr(layout.lines()[1].start, layout.lines()[1].end - layout.lines()[1].start), "three");
    EXPECT_EQ(text.substr(layout.lines()[2].start, layout.lines()[2].end - layout.lines()[2].start), "four");
    EXPECT_EQ(layout.lines()[2].top, 32);
}

TEST(TextLayout, BreaksAWordLongerThanTheLine) {
    const std::string text = "abcdefghij\r";
    // 45 pixels hold four characters, so the ten split as 4, 4 and 2.
    TextLayout layout(text, 45, 16, fixed_width);
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(layout.lines()[0].end, 4u);
    EXPECT_EQ(layout.lines()[1].start, 4u);
}

TEST(TextLayout, PositionsAndPointsMapBothWays) {
    const std::string text = "one two three\rfour\r";
    TextLayout layout(text, 80, 16, fixed_width);
    EXPECT_EQ(layout.point_of(4), (std::pair<int, int>{40, 0}));
    EXPECT_EQ(layout.point_of(16), (std::pair<int, int>{20, 32}));
    // Position 4 lies at x = 40 and position 5 at 50, so 44 rounds down and 46 up.
    EXPECT_EQ(layout.position_at(44, 3), 4u);
    EXPECT_EQ(layout.position_at(46, 3), 5u) << "nearer the next boundary";
    EXPECT_EQ(layout.position_at(500, 20), 13u) << "past the end of a line";
    EXPECT_EQ(layout.position_at(2, 900), 14u) << "below the last line";
    EXPECT_EQ(layout.line_of(13), 1u) << "the paragraph mark belongs to its line";
}

TEST(TextLayout, EmptyDocumentHasOneLine) {
    const std::string text = "\r";
    TextLayout layout(text, 100, 16, fixed_width);
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_EQ(layout.position_at(50, 50), 0u);
}

}  // namespace
