// Spelling through Hunspell with an en_US dictionary.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace winword {

class Speller {
public:
    // `dictionary` is the path of the dictionary without its ".aff"/".dic"
    // ending. A speller whose dictionary is missing knows no words.
    explicit Speller(const std::string& dictionary);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    bool usable() const { return handle_ != nullptr; }
    bool correct(const std::string& word) const;
    // Suggestions, best first, at most `limit`.
    std::vector<std::string> suggest(const std::string& word, std::size_t limit) const;
    // Words the user added (AutoCorrect targets, a custom dictionary).
    void add(const std::string& word);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

inline constexpr const char* kDefaultDictionary = "/usr/share/hunspell/en_US";

}  // namespace winword
