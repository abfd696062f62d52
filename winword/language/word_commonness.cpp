/*
 * Reads graded word lists into one map from lower-case word to level on the first question, then
 * answers from memory. Words in none of the lists get kUncommonWord, which sorts them behind the
 * listed ones.
 */
#include "language/word_commonness.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>

namespace winword {

namespace {

// The size-graded word lists, from the commonest words to rare ones.
constexpr const char* kListFolder = "/usr/share/dict/scowl/";
constexpr const char* kListKinds[] = {"english-words.", "american-words."};
// The levels must stay in rising order, since the first one stored for a word is the one kept.
constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60, 70};

std::string lower_ascii(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

const std::unordered_map<std::string, int>& levels() {
    static std::unordered_map<std::string, int> by_word;
    static std::once_flag read;
    // Threads may ask at the same time: call_once lets one read while the others wait, and the map
    // is not changed afterwards.
    std::call_once(read, [] {
        for (int level : kLevels)
            for (const char* kind : kListKinds) {
                std::ifstream list(std::string(kListFolder) + kind + std::to_string(level));
                // emplace leaves an existing word alone, so one listed at 10 and again at 35 stays
                // at 10. A list that cannot be opened adds nothing.
                for (std::string word; std::getline(list, word);) by_word.emplace(lower_ascii(word), level);
            }
    });
    return by_word;
}

}  // namespace

int commonness_level(std::string_view word) {
    const auto& known = levels();
    auto it = known.find(lower_ascii(word));
    return it == known.end() ? kUncommonWord : it->second;
}

}  // namespace winword
