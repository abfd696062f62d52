// How common an English word is: the size level of the spelling word lists
// it first appears in (10 for the commonest words, up to 70 here), so that
// suggestions can put the common word first.
#pragma once

#include <string_view>

namespace winword {

inline constexpr int kUncommonWord = 100;

// The level of `word` without regard to case; kUncommonWord for a word in
// none of the lists (or when the lists are not installed).
int commonness_level(std::string_view word);

}  // namespace winword
