// Meanings and synonyms through MyThes with an en_US thesaurus.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace winword {

struct Meaning {
    std::string definition;
    std::vector<std::string> synonyms;
};

class Thesaurus {
public:
    // `base` is the thesaurus path without ".idx"/".dat". A missing
    // thesaurus knows no words.
    explicit Thesaurus(const std::string& base);
    ~Thesaurus();
    Thesaurus(const Thesaurus&) = delete;
    Thesaurus& operator=(const Thesaurus&) = delete;

    bool usable() const { return handle_ != nullptr; }
    std::vector<Meaning> look_up(const std::string& word) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

inline constexpr const char* kDefaultThesaurus = "/usr/share/mythes/th_en_US_v2";

}  // namespace winword
