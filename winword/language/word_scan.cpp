/*
 * Splits a document's text into runs of letters and apostrophes. next_misspelled walks forward and
 * stops at the first word the speller rejects, while words_around collects the words near a
 * position and sorts them by distance.
 */
#include "language/word_scan.h"

#include <algorithm>
#include <cctype>

namespace winword {

namespace {
// Counting the apostrophe keeps "don't" one word. The cast is needed because std::isalpha is
// undefined for negative char values.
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
        // The run is empty only when the text ended during the skip; the outer loop then stops.
        if (end > position && !speller.correct(text.substr(position, end - position))) return WordRange{position, end};
        position = end;
    }
    return std::nullopt;
}

std::vector<std::string> words_around(const Document& document, std::size_t position, std::size_t reach) {
    const std::string& text = document.text();
    position = std::min(position, text.size());
    // The comparison keeps the unsigned subtraction from wrapping: position 100 with reach 2000
    // starts at 0.
    const std::size_t from = position > reach ? position - reach : 0;
    const std::size_t to = std::min(text.size(), position + reach);
    struct Found {
        std::size_t distance;
        std::string word;
    };
    std::vector<Found> found;
    std::size_t start = from;
    while (start > 0 && is_letter(text[start - 1])) --start;  // the word `from` falls in
    for (;;) {
        while (start < text.size() && !is_letter(text[start])) ++start;
        // A word that starts at or before `to` is taken whole, even if it ends beyond it.
        if (start >= text.size() || start > to) break;
        std::size_t end = start;
        while (end < text.size() && is_letter(text[end])) ++end;
        // The gap to the word's nearer edge, or 0 when the position touches it. For a word from 5
        // to 9, position 12 gives 3, position 7 gives 0 and position 2 gives 3.
        const std::size_t distance = end < position ? position - end : (start > position ? start - position : 0);
        found.push_back({distance, text.substr(start, end - start)});
        start = end;
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.distance < b.distance; });
    std::vector<std::string> words;
    // The list is already sorted, so the first copy of a repeated word is its nearest one. The
    // comparison minds case: "The" and "the" both stay.
    for (Found& f : found)
        if (std::find(words.begin(), words.end(), f.word) == words.end()) words.push_back(std::move(f.word));
    return words;
}

}  // namespace winword
