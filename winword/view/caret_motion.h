// Where the keys that move the insertion point take it: by character, by
// word, by line, by page, to the ends of a line and of the document. The
// lines come from the layout the view shows; the column a run of moves up
// and down keeps is the caller's.
#pragma once

#include <algorithm>
#include <cstddef>

#include "model/document.h"

namespace winword {

enum class CaretMove {
    CharLeft,
    CharRight,
    WordLeft,
    WordRight,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    LineStart,
    LineEnd,
    DocumentStart,
    DocumentEnd,
};

inline bool moves_across_lines(CaretMove move) {
    return move == CaretMove::LineUp || move == CaretMove::LineDown || move == CaretMove::PageUp ||
           move == CaretMove::PageDown;
}

// `Layout` answers lines() (each with start, end, next and top), line_of,
// point_of and position_at, in one unit; `page` is the view's height in it.
// `column` is the x that moves across lines aim for.
template <class Layout>
std::size_t moved_caret(const Document& document, const Layout& layout, std::size_t caret, CaretMove move, int page,
                        int column) {
    const std::size_t last = document.length() - 1;  // the final paragraph mark
    const auto& lines = layout.lines();
    const std::size_t line = layout.line_of(caret);
    const int top = layout.point_of(caret).second;
    switch (move) {
    case CaretMove::CharLeft: return caret > 0 ? caret - 1 : 0;
    case CaretMove::CharRight: return std::min(caret + 1, last);
    case CaretMove::WordLeft: return document.previous_word_start(caret);
    case CaretMove::WordRight: return document.next_word_start(caret);
    case CaretMove::LineUp: return line == 0 ? caret : layout.position_at(column, lines[line - 1].top);
    case CaretMove::LineDown: return line + 1 >= lines.size() ? caret : layout.position_at(column, lines[line + 1].top);
    case CaretMove::PageUp: return layout.position_at(column, std::max(top - page, 0));
    case CaretMove::PageDown: return layout.position_at(column, top + page);
    case CaretMove::LineStart: return lines[line].start;
    case CaretMove::LineEnd: {
        // A wrapped line ends where the next begins; its end is shown
        // before its last character, not at the start of the next line.
        const auto& shown = lines[line];
        return shown.end == shown.next && shown.end > shown.start ? shown.end - 1 : shown.end;
    }
    case CaretMove::DocumentStart: return 0;
    case CaretMove::DocumentEnd: return last;
    }
    return caret;
}

}  // namespace winword
