// Finding the words of a document that the speller does not know.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/speller.h"
#include "model/document.h"

namespace winword {

struct WordRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The first misspelled word that starts at `from` or later; words are runs
// of letters and apostrophes.
std::optional<WordRange> next_misspelled(const Document& document, const Speller& speller, std::size_t from);

// The words within `reach` characters of `position`, each once, the nearest first.
std::vector<std::string> words_around(const Document& document, std::size_t position, std::size_t reach);

}  // namespace winword
