// The lines of a document laid out as its styles and character formatting
// say: each paragraph within its indents, with its space before and after
// and its alignment, its text in pieces of one format, wrapped after
// spaces. The same layout serves the screen and the printed page; a
// measurer gives the sizes of text in its own units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/document.h"

namespace winword {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual FontMetrics metrics(const CharacterFormat& format) = 0;
    virtual int width(const CharacterFormat& format, std::string_view text) = 0;
    // Units per twip of paragraph measures (indents, spacing).
    virtual double units_per_twip() const = 0;
};

// Text of one format on a line.
struct LayoutPiece {
    std::size_t start = 0;
    std::size_t end = 0;
    int x = 0;  // from the left of the layout
    int width = 0;
    CharacterFormat format;
    // A tab (room up to its stop) or a break (the end of its line): no
    // character of the font is drawn for it.
    bool blank = false;
};

struct LayoutLine {
    std::size_t start = 0;  // first character
    std::size_t end = 0;    // after the last character shown (a paragraph mark is not shown)
    std::size_t next = 0;   // where the following line starts
    int top = 0;
    int height = 0;
    int baseline = 0;  // from the top of the line
    int x = 0;         // where the line's text starts
    std::vector<LayoutPiece> pieces;
};

class DocumentLayout {
public:
    // With `previous`, a layout of the same width made with the same
    // measurer, a paragraph that shows just what one of it showed there
    // (the same text, formatting and style under the same styles) takes
    // its lines from there rather than being laid out again.
    DocumentLayout(const Document& document, int width, TextMeasurer& measurer, const DocumentLayout* previous = nullptr);

    const std::vector<LayoutLine>& lines() const { return lines_; }
    int height() const { return lines_.empty() ? 0 : lines_.back().top + lines_.back().height + bottom_space_; }

    std::size_t line_of(std::size_t position) const;
    // The left of the character at a position and the top of its line.
    std::pair<int, int> point_of(std::size_t position) const;
    // The position nearest to a point.
    std::size_t position_at(int x, int y) const;

private:
    // A paragraph's place among the lines, and what it showed.
    struct ParagraphPlace {
        std::uint64_t digest = 0;
        std::size_t start = 0;
        std::size_t first_line = 0;
        std::size_t line_count = 0;
        int top = 0;          // before its space above
        int height = 0;       // with its space above and below
        int space_after = 0;
    };
    void lay_out_paragraph(std::size_t paragraph, std::size_t start, std::size_t end, int& top);
    // The lines of a paragraph of `previous`, moved to `start` and `top`.
    void take_lines(const DocumentLayout& previous, const ParagraphPlace& place, std::size_t start, int top);
    int x_in_line(const LayoutLine& line, std::size_t position) const;

    const Document& document_;
    TextMeasurer& measurer_;
    int width_;
    int bottom_space_ = 0;
    std::vector<LayoutLine> lines_;
    std::vector<ParagraphPlace> paragraphs_;
    std::size_t styles_revision_ = 0;
};

}  // namespace winword
