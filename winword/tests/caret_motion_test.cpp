#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "view/caret_motion.h"
#include "view/drag_selection.h"

namespace {

using namespace winword;

// Lines of a view where every character is 10 units wide and every line
// 10 high, as a layout gives them.
struct GridLine {
    std::size_t start, end, next;
    int top;
};
class GridLayout {
public:
    explicit GridLayout(std::vector<GridLine> lines) : lines_(std::move(lines)) {}
    const std::vector<GridLine>& lines() const { return lines_; }
    std::size_t line_of(std::size_t position) const {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (position < lines_[i].next) return i;
        return lines_.size() - 1;
    }
    std::pair<int, int> point_of(std::size_t position) const {
        const GridLine& line = lines_[line_of(position)];
        return {static_cast<int>(std::min(position, line.end) - line.start) * 10, line.top};
    }
    std::size_t position_at(int x, int y) const {
        const std::size_t index = static_cast<std::size_t>(std::clamp(y / 10, 0, static_cast<int>(lines_.size()) - 1));
        const GridLine& line = lines_[index];
        return std::min(line.start + static_cast<std::size_t>(std::max(x, 0) + 5) / 10, line.end);
    }

private:
    std::vector<GridLine> lines_;
};

Document document_of(const char* text) {
    Document document;
    document.type(text);
    return document;
}

TEST(CaretMotion, EachKeyMovesTheCaretWhereTheUserExpects) {
    // "one two " wraps before "three"; then two more paragraphs.
    const Document document = document_of("one two three\rfour\rfive six");
    const GridLayout layout({{0, 8, 8, 0}, {8, 13, 14, 10}, {14, 18, 19, 20}, {19, 27, 28, 30}});
    struct Case {
        std::size_t caret;
        CaretMove move;
        int column;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, CaretMove::CharLeft, 0, 0},
        {5, CaretMove::CharLeft, 0, 4},
        {5, CaretMove::CharRight, 0, 6},
        {27, CaretMove::CharRight, 0, 27},  // not past the final mark
        {5, CaretMove::WordRight, 0, 8},
        {0, CaretMove::WordRight, 0, 4},
        {5, CaretMove::WordLeft, 0, 4},
        {4, CaretMove::WordLeft, 0, 0},
        {13, CaretMove::WordRight, 0, 14},  // the paragraph mark is a word of its own
        {14, CaretMove::WordLeft, 0, 13},
        {2, CaretMove::LineDown, 20, 10},   // the column is kept
        {10, CaretMove::LineDown, 40, 18},  // to the end of a shorter line
        {12, CaretMove::LineUp, 40, 4},
        {2, CaretMove::LineUp, 20, 2},      // the first line goes nowhere up
        {23, CaretMove::LineDown, 40, 23},  // nor the last one down
        {2, CaretMove::PageDown, 20, 16},  // two lines on, a page of 20
        {23, CaretMove::PageUp, 40, 12},
        {1, CaretMove::PageUp, 10, 1},
        {5, CaretMove::LineStart, 0, 0},
        {5, CaretMove::LineEnd, 0, 7},      // a wrapped line ends before its last space
        {10, CaretMove::LineEnd, 0, 13},
        {16, CaretMove::LineStart, 0, 14},
        {16, CaretMove::DocumentStart, 0, 0},
        {3, CaretMove::DocumentEnd, 0, 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moved_caret(document, layout, c.caret, c.move, 20, c.column), c.expected)
            << "from " << c.caret << " move " << static_cast<int>(c.move);
}

TEST(DragSelection, WholeWordsOnceTheDragLeavesItsFirstWord) {
    const Document document = document_of("one two three four");
    struct Case {
        std::size_t from, to;
        bool whole_words;
        std::size_t anchor, caret;
    };
    const Case cases[] = {
        {1, 2, true, 1, 2},    // within the first word: characters
        {1, 9, true, 0, 14},   // "one two three " whole
        {9, 1, true, 14, 0},   // backwards: from the end of "three " to the start of "one"
        {9, 5, true, 14, 4},
        {1, 9, false, 1, 9},   // the option off: characters
        {9, 1, false, 9, 1},
    };
    for (const Case& c : cases) {
        const auto [anchor, caret] = dragged_selection(document, c.from, c.to, c.whole_words);
        EXPECT_EQ(anchor, c.anchor) << c.from << " to " << c.to;
        EXPECT_EQ(caret, c.caret) << c.from << " to " << c.to;
    }
}

TEST(Selection, KeepsTheEndThatMovesApartFromTheEndThatStays) {
    Document document = document_of("abcdef");
    document.select(4, 2);
    EXPECT_EQ(document.selection_start(), 2u);
    EXPECT_EQ(document.selection_end(), 4u);
    EXPECT_EQ(document.selection_anchor(), 4u);
    EXPECT_EQ(document.selection_caret(), 2u);
    document.select(2, 4);
    EXPECT_EQ(document.selection_anchor(), 2u);
    EXPECT_EQ(document.selection_caret(), 4u);
}

}  // namespace
