/*
 * Wraps text greedily into lines when constructed, then answers position and point queries from
 * those lines by measuring text again. The text is held by reference, so the string must outlive
 * the layout and stay unchanged.
 */
#include "view/text_layout.h"

#include <algorithm>

#include "model/document.h"

namespace winword {

TextLayout::TextLayout(const std::string& text, int width, int line_height, const Measure& measure)
    : text_(text), measure_(measure), line_height_(line_height) {
    std::size_t start = 0;
    int top = 0;
    while (start < text.size()) {
        std::size_t mark = text.find(kParagraphMark, start);
        if (mark == std::string::npos) mark = text.size();
        // Take words while they fit; the spaces after a word stay on its line.
        std::size_t end = start;
        std::size_t fits = start;
        while (end < mark) {
            std::size_t word_end = end;
            while (word_end < mark && text[word_end] != ' ') ++word_end;
            while (word_end < mark && text[word_end] == ' ') ++word_end;
            // Trailing spaces are left out of the measurement, so they may hang past the width
            // without pushing their word to the next line.
            std::size_t visible_end = word_end;
            while (visible_end > end && text[visible_end - 1] == ' ') --visible_end;
            if (measure(std::string_view(text).substr(start, visible_end - start)) > width) break;
            fits = word_end;
            end = word_end;
        }
        // An empty paragraph has start equal to mark and skips this, giving an empty line.
        // Otherwise at least one character is taken, however narrow the width, so the outer loop
        // always advances.
        if (fits == start && start < mark) {
            // One word wider than the line: break it at the last character that fits.
            fits = start + 1;
            while (fits < mark && measure(std::string_view(text).substr(start, fits + 1 - start)) <= width) ++fits;
        }
        const bool last_of_paragraph = fits >= mark;
        // The last line of a paragraph steps over its mark. Without a final mark, next is one past
        // the text: "ab" gives end 2 and next 3, so line_of still finds position 2.
        LayoutLine line{start, last_of_paragraph ? mark : fits, last_of_paragraph ? mark + 1 : fits, top};
        lines_.push_back(line);
        start = line.next;
        top += line_height;
    }
    if (lines_.empty()) lines_.push_back({0, 0, text.size(), 0});
}

std::size_t TextLayout::line_of(std::size_t position) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (position < lines_[i].next) return i;
    return lines_.size() - 1;
}

std::pair<int, int> TextLayout::point_of(std::size_t position) const {
    const LayoutLine& line = lines_[line_of(position)];
    const std::size_t shown = std::min(position, line.end);
    return {measure_(std::string_view(text_).substr(line.start, shown - line.start)), line.top};
}

std::size_t TextLayout::position_at(int x, int y) const {
    const int index = std::clamp(y / std::max(line_height_, 1), 0, static_cast<int>(lines_.size()) - 1);
    const LayoutLine& line = lines_[static_cast<std::size_t>(index)];
    // The character boundary nearest to x.
    int previous = 0;
    for (std::size_t p = line.start; p < line.end; ++p) {
        const int right = measure_(std::string_view(text_).substr(line.start, p + 1 - line.start));
        // The middle of a character decides: for one from 10 to 20, x of 14 gives the position
        // before it and 15 the one after.
        if (x < (previous + right) / 2) return p;
        previous = right;
    }
    return line.end;
}

}  // namespace winword
