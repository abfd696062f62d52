// The selection the mouse makes while it drags across the text.
#pragma once

#include <cstddef>
#include <utility>

#include "model/document.h"

namespace winword {

// The anchor and the caret of the selection dragged from `from` (where the
// button went down) to `to`: character by character; with whole-word
// selection on, once the drag leaves the word it began in, whole words at
// both ends.
std::pair<std::size_t, std::size_t> dragged_selection(const Document& document, std::size_t from, std::size_t to,
                                                      bool whole_words);
// The same from a double click on the word at `from`: whole words all the
// way, that word at least, whatever the option says.
std::pair<std::size_t, std::size_t> dragged_words(const Document& document, std::size_t from, std::size_t to);

}  // namespace winword
