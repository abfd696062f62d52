/*
 * Keeps the replacements in a map keyed by the lower-case word, so adding, removing and looking up
 * all reach the same entry whatever case was typed.
 */
#include "language/autocorrect.h"

#include <algorithm>
#include <cctype>

namespace winword {

namespace {
std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

bool AutoCorrect::add(const std::string& word, const std::string& replacement) {
    if (word.empty()) return false;
    // Adding "Teh" after "teh" overwrites the one entry; the replacement keeps its own case.
    entries_[lower(word)] = replacement;
    return true;
}

bool AutoCorrect::remove(const std::string& word) { return entries_.erase(lower(word)) > 0; }

std::optional<std::string> AutoCorrect::replacement_of(const std::string& word) const {
    auto it = entries_.find(lower(word));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool ends_a_word(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' ||
           c == '?' || c == ')' || c == '"';
}

}  // namespace winword
