// Lines of a document's text wrapped to a width, with the mapping between
// positions in the text and points in the view.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace winword {

struct LayoutLine {
    std::size_t start = 0;  // first character
    std::size_t end = 0;    // after the last character shown (a paragraph mark is not shown)
    std::size_t next = 0;   // where the following line starts
    int top = 0;
};

class TextLayout {
public:
    using Measure = std::function<int(std::string_view)>;

    // Breaks `text` into lines at most `width` pixels wide (breaking after
    // spaces; a word longer than the width is broken where it must be).
    TextLayout(const std::string& text, int width, int line_height, const Measure& measure);

    const std::vector<LayoutLine>& lines() const { return lines_; }
    int line_height() const { return line_height_; }

    // The line holding a text position.
    std::size_t line_of(std::size_t position) const;
    // The point (left of the character, top of its line) of a position.
    std::pair<int, int> point_of(std::size_t position) const;
    // The position nearest to a point.
    std::size_t position_at(int x, int y) const;

private:
    const std::string& text_;
    Measure measure_;
    int line_height_;
    std::vector<LayoutLine> lines_;
};

}  // namespace winword
