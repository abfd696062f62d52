// Looking up the word at the insertion point and filling the suggestion slots.
#pragma once

#include <string>

namespace orthix {

struct TrimmedText {
    std::string word;
    int leading_spaces = 0;
    int trailing_spaces = 0;
};

// Counts and removes the blanks (character 32 only) at the end, then at
// the start; a text of blanks only counts them all as trailing.
TrimmedText trim_spaces(const std::string& text);

// Selects the word, reads it, asks for suggestions and fills the slots.
void look_up_word_at_insertion_point();

// Applies suggestion slot `slot` (0-4) to the looked-up word.
void apply_suggestion(int slot);

}  // namespace orthix
