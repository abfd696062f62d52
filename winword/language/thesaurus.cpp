/*
 * Looks words up in a MyThes thesaurus, opened only when both its index and its data file exist,
 * and copies the library's entries into Meaning values. With no thesaurus or an empty word the
 * result is an empty list.
 */
#include "language/thesaurus.h"

#include <mythes.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace winword {

struct Thesaurus::Handle {
    MyThes thesaurus;
    Handle(const std::string& idx, const std::string& dat) : thesaurus(idx.c_str(), dat.c_str()) {}
};

Thesaurus::Thesaurus(const std::string& base) {
    const std::string idx = base + ".idx";
    const std::string dat = base + ".dat";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(idx, ignored) && std::filesystem::is_regular_file(dat, ignored))
        handle_ = std::make_unique<Handle>(idx, dat);
}

Thesaurus::~Thesaurus() = default;

std::vector<Meaning> Thesaurus::look_up(const std::string& word) const {
    if (!handle_ || word.empty()) return {};
    std::string lower = word;
    // The word is asked for in lower case, so "House" finds the entry for "house".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    mentry* entries = nullptr;
    const int count = handle_->thesaurus.Lookup(lower.c_str(), static_cast<int>(lower.size()), &entries);
    std::vector<Meaning> meanings;
    for (int i = 0; i < count; ++i) {
        Meaning meaning;
        // A std::string cannot be built from a null pointer, so a missing definition stays empty
        // and null synonyms are left out.
        if (entries[i].defn) meaning.definition = entries[i].defn;
        for (int s = 0; s < entries[i].count; ++s)
            if (entries[i].psyns[s]) meaning.synonyms.emplace_back(entries[i].psyns[s]);
        meanings.push_back(std::move(meaning));
    }
    // The entries belong to the library and are released through it, with the count it returned.
    // This must come after the loop, which still reads them.
    if (entries) handle_->thesaurus.CleanUpAfterLookup(&entries, count);
    return meanings;
}

}  // namespace winword
