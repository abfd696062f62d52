/*
 * Turns the two ends of a mouse drag into an anchor and a caret, moving both to word edges once
 * the drag leaves its first word.
 */
#include "view/drag_selection.h"

namespace winword {

std::pair<std::size_t, std::size_t> dragged_selection(const Document& document, std::size_t from, std::size_t to,
                                                      bool whole_words) {
    if (!whole_words) return {from, to};
    const auto [first_start, first_end] = document.word_at(from);
    if (to >= first_start && to < first_end) return {from, to};
    if (to >= first_end) return {first_start, document.word_at(to).second};
    // Going backwards, the anchor sits after the first word, so that word stays selected.
    return {first_end, document.word_at(to).first};
}

std::pair<std::size_t, std::size_t> dragged_words(const Document& document, std::size_t from, std::size_t to) {
    const auto [first_start, first_end] = document.word_at(from);
    if (to >= first_start && to < first_end) return {first_start, first_end};
    return dragged_selection(document, from, to, true);
}

}  // namespace winword
