// Finding and replacing text in a document: a match of the text looked
// for as typed or without regard to case, as a whole word only when asked.
// In the texts typed, ^p stands for a paragraph mark, ^t for a tab and ^^
// for ^ itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/document.h"

namespace winword {

struct SearchOptions {
    bool match_case = false;
    bool whole_word = false;
};

// The text as typed in a search dialog, with its ^ codes made characters.
std::string search_text(std::string_view typed);

bool matches_at(std::string_view text, std::size_t at, std::string_view what, const SearchOptions& options);

// The first match at or after `from`; failing that, the first one from the
// start (`wrapped`). Nothing for an empty `what` or no match at all.
struct Found {
    std::size_t at = 0;
    bool wrapped = false;
};
std::optional<Found> find_next(std::string_view text, std::string_view what, std::size_t from,
                               const SearchOptions& options);

// Replaces every match in the document, left to right, each replacement
// taking the format of the text it replaces; one change for undo. The
// number of replacements.
std::size_t replace_every(Document& document, std::string_view what, std::string_view with,
                          const SearchOptions& options);

}  // namespace winword
