#include "language/word_scan.h"

#include <cctype>

namespace winword {

namespace {
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\''; }
}  // namespace

std::optional<WordRange> next_misspelled(const Document& document, const Speller& speller, std::size_t from) {
    const std::string& text = document.text();
    std::size_t position = from;
    // Start at a word's beginning: skip the rest of a word `from` falls inside.
    while (position > 0 && position < text.size() && is_letter(text[position - 1]) && is_letter(text[position]))
        ++position;
    while (position < text.size()) {
        while (position < text.size() && !is_letter(text[position])) ++position;
        std::size_t end = position;
        while (end < text.size() && is_letter(text[end])) ++end;
        if (end > position && !speller.correct(text.substr(position, end - position))) return WordRange{position, end};
        position = end;
    }
    return std::nullopt;
}

}  // namespace winword
