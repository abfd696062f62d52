// The order of spelling suggestions. The dictionary's own order alone puts
// odd words first ("Te" for "Teh", "spieling" for "speling"); here the
// nearest suggestions by edit distance come first, among them the most
// common word, then the dictionary's order. A capitalised word also takes
// the suggestions for its lower-case form, capitalised, since dictionaries
// suggest capitalised forms poorly.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace winword {

// Asks the dictionary for its suggestions for one word, in its own order.
using SuggestionSource = std::function<std::vector<std::string>(const std::string& word)>;

std::vector<std::string> ordered_suggestions(const std::string& word, const SuggestionSource& ask);

// Edits (an insertion, a deletion, a change of one letter or the swap of
// two neighbours) that make `a` into `b`, without regard to case.
std::size_t edit_distance(const std::string& a, const std::string& b);

}  // namespace winword
