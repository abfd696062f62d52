/*
 * Wraps a Hunspell dictionary that is opened only when both of its files exist. Without one, words
 * count as correct, suggestions are empty and added words are dropped.
 */
#include "language/speller.h"

#include <hunspell/hunspell.hxx>

#include <filesystem>

#include "language/suggestion_order.h"

namespace winword {

struct Speller::Handle {
    Hunspell hunspell;
    Handle(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
};

Speller::Speller(const std::string& dictionary) {
    const std::string aff = dictionary + ".aff";
    const std::string dic = dictionary + ".dic";
    std::error_code ignored;
    // With the error_code overload a failed file check counts as a missing file instead of
    // throwing.
    if (std::filesystem::is_regular_file(aff, ignored) && std::filesystem::is_regular_file(dic, ignored))
        handle_ = std::make_unique<Handle>(aff, dic);
}

// Defined here because unique_ptr can delete Handle only where its definition is known.
Speller::~Speller() = default;

bool Speller::correct(const std::string& word) const {
    if (!handle_ || word.empty()) return true;
    return handle_->hunspell.spell(word);
}

std::vector<std::string> Speller::suggest(const std::string& word, std::size_t limit) const {
    if (!handle_ || word.empty()) return {};
    std::vector<std::string> suggestions =
        ordered_suggestions(word, [this](const std::string& asked) { return handle_->hunspell.suggest(asked); });
    // The cut comes after the ordering, so the best suggestions are the ones left.
    if (suggestions.size() > limit) suggestions.resize(limit);
    return suggestions;
}

void Speller::add(const std::string& word) {
    if (handle_ && !word.empty()) handle_->hunspell.add(word);
}

}  // namespace winword
