// Which lines a view shows as it scrolls.
#include <gtest/gtest.h>

#include "view/scroll_lines.h"

namespace {

using namespace winword;

// Lines 10 high, one of 30 (a heading) at index 3.
std::vector<LayoutLine> lines() {
    std::vector<LayoutLine> all;
    int top = 0;
    for (int i = 0; i < 10; ++i) {
        LayoutLine line;
        line.top = top;
        line.height = i == 3 ? 30 : 10;
        top += line.height;
        all.push_back(line);
    }
    return all;  // 120 high
}

TEST(ScrollLines, TheViewMovesAsLittleAsItCanToShowALine) {
    const std::vector<LayoutLine> all = lines();
    EXPECT_EQ(last_top_line(all, 50), 5u) << "lines 5 to 9 fill the last 50";
    EXPECT_EQ(last_top_line(all, 500), 0u);
    EXPECT_EQ(last_top_line({}, 50), 0u);
    struct Case {
        std::size_t top, line;
        int height;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, 2, 50, 0},  // in sight
        {0, 4, 50, 2},  // below: to the bottom edge (lines 2 to 4 are 50 high)
        {0, 3, 20, 3},  // a line taller than the view goes to its top
        {5, 2, 50, 2},  // above: to the top edge
        {2, 9, 50, 5},
        {9, 0, 50, 0},
        {0, 40, 50, 5}, // past the end: the last line
    };
    for (const Case& c : cases)
        EXPECT_EQ(top_showing(all, c.top, c.line, c.height), c.expected) << "line " << c.line << " from " << c.top;
    // The top line nearest to a y.
    const std::pair<int, std::size_t> nearest[] = {{-5, 0}, {0, 0}, {14, 1}, {16, 2}, {45, 3}, {56, 4}, {119, 9}, {500, 9}};
    for (const auto& [y, line] : nearest) EXPECT_EQ(top_line_at(all, y), line) << y;
}

}  // namespace
