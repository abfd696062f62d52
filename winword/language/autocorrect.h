// AutoCorrect: typed words replaced by their entries as typing goes on.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace winword {

class AutoCorrect {
public:
    // Adds or replaces an entry; an empty word is refused.
    bool add(const std::string& word, const std::string& replacement);
    bool remove(const std::string& word);
    // The replacement of a finished word (compared without regard to case).
    std::optional<std::string> replacement_of(const std::string& word) const;
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;  // key in lower case
};

// Whether typing `c` finishes the word before it.
bool ends_a_word(char c);

}  // namespace winword
