// Spelling suggestions, AutoCorrect entries, the spelling check and the thesaurus.
#include "commands/dispatcher.h"

namespace winword {

namespace {

// The most suggestions a call may ask room for: the element count is the
// caller's word for the size of its table, which is all there is to go by,
// so it is held to what a list of suggestions needs.
constexpr std::size_t kMostSuggestionSlots = 32;

// 32912: a string array for the suggestions and the word -> 0 when the word
// is spelled correctly, -1 when it is not and nothing is suggested, else
// the number of suggestions written into the array.

WORD spelling_suggestions(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    WordArgument* array = call.string_array_at(0);
    auto word = call.string_at(1);
    if (array == nullptr || !word) return kBadArgumentType;
    const std::size_t slots = array->value.array.shape[1];
    const WORD element_size = array->buffer_size;
    LPSTR* elements = array->value.array.elements;
    if (slots == 0 || slots > kMostSuggestionSlots) return kBadValue;
    for (std::size_t i = 0; i < slots; ++i)
        if (elements[i] == nullptr) return kBadValue;
    // Without a dictionary no word can be judged; saying it is spelled
    // correctly would be a guess.
    if (!session.speller().usable()) {
        if (session.view()) session.view()->show_status("No dictionary is installed.");
        return kCommandFailed;
    }
    for (std::size_t i = 0; i < slots; ++i) copy_to_buffer("", elements[i], element_size);
    short count = 0;
    const SpellingAnswer answer = session.spelling().answer(*word, slots);
    if (!answer.correct) {
        const std::vector<std::string>& suggestions = answer.suggestions;
        for (std::size_t i = 0; i < suggestions.size(); ++i) copy_to_buffer(suggestions[i], elements[i], element_size);
        count = suggestions.empty() ? -1 : static_cast<short>(suggestions.size());
    }
    return call.set_short_result(count) ? kDone : kBadResultRecord;
}

// 378: adds an AutoCorrect entry (fields 205 the word, 626 its replacement).
enum : WORD { kFieldWord = 205, kFieldReplacement = 626 };

WORD add_autocorrect(Session& session, const CommandCall& call) {
    if (!call.carry_out()) return kDone;
    auto word = call.string_field(kFieldWord);
    auto replacement = call.string_field(kFieldReplacement);
    if (!word || !replacement) return kMissingField;
    return session.autocorrect().add(*word, *replacement) ? kDone : kBadValue;
}

// 192 and 194: the spelling check and the thesaurus, as dialogs.
WORD check_spelling(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    if (session.active_document() == nullptr) return kNoDocument;
    if (session.view()) session.view()->check_spelling();
    return kDone;
}

WORD thesaurus(Session& session, const CommandCall& call) {
    if (call.count() != 0) return kBadArgumentCount;
    if (session.active_document() == nullptr) return kNoDocument;
    if (session.view()) session.view()->show_thesaurus();
    return kDone;
}

}  // namespace

void add_language_commands(CommandTable& table) {
    table[32912] = spelling_suggestions;
    table[378] = add_autocorrect;
    table[192] = check_spelling;
    table[194] = thesaurus;
}

}  // namespace winword
