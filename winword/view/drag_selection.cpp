#include "view/drag_selection.h"

namespace winword {

std::pair<std::size_t, std::size_t> dragged_selection(const Document& document, std::size_t from, std::size_t to,
                                                      bool whole_words) {
    if (!whole_words) return {from, to};
    const auto [first_start, first_end] = document.word_at(from);
    if (to >= first_start && to < first_end) return {from, to};
    if (to >= first_end) return {first_start, document.word_at(to).second};
    return {first_end, document.word_at(to).first};
}

}  // namespace winword
