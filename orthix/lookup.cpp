/*
 * Finds suggestions for the word at the insertion point and later puts the chosen one in its
 * place. A lookup selects the word, strips and counts its blanks, and fills five slots in the
 * shared state; applying a slot reads that state back, so a lookup has to come first. The
 * selection made by the lookup is also what the replacement deletes.
 */
#include "lookup.h"

#include <cstring>

#include "speller_state.h"
#include "win16/win16.h"
#include "word_calls.h"
#include "wordaddin/word_command_buffer.h"

namespace orthix {

namespace {

constexpr WORD kSuggestionCommand = 32912;
constexpr WORD kTextRoom = 64;
constexpr const char* kCorrectLines[kSlots] = {"*** The", "*** word", "*** is", "*** spelled", "*** correctly :-)"};

// Asks for up to five suggestions; answers the word processor's count.
short request_suggestions(const std::string& word, std::array<std::string, kSlots>& found) {
    // The rows start zeroed, so one the word processor leaves untouched counts as empty below.
    char elements[kSlots][kSlotRoom] = {};
    LPSTR table[kSlots];
    for (int i = 0; i < kSlots; ++i) table[i] = elements[i];
    HGLOBAL shape_handle = 0;
    LPWORD shape = MakeArrayShape(&shape_handle, 1, kSlots);
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArrayArgument(&buffer, shape, table, static_cast<WORD>(kSlotRoom));
    AddStringArgument(&buffer, word.c_str());
    DispatchWordCommand(&buffer, kSuggestionCommand, kWordOptionsRun, true);
    // Freed only after the dispatch, since the array argument is built on this shape.
    if (shape_handle) {
        GlobalUnlock(shape_handle);
        GlobalFree(shape_handle);
    }
    // The non-empty elements, in their order, from slot 0.
    int next = 0;
    for (auto& element : elements) {
        element[kSlotRoom - 1] = '\0';
        // Gaps close up: rows "", "The", "", "Tech" put "The" in slot 0 and "Tech" in slot 1.
        if (element[0] != '\0') found[static_cast<std::size_t>(next++)] = element;
    }
    return buffer.result.value.short_value;
}

}  // namespace

TrimmedText trim_spaces(const std::string& text) {
    TrimmedText trimmed;
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    // For " Teh  " the size is 6 and end stops at 4, giving 2 trailing; start then stops at 1,
    // giving 1 leading and the word "Teh".
    trimmed.trailing_spaces = static_cast<int>(text.size() - end);
    std::size_t start = 0;
    while (start < end && text[start] == ' ') ++start;
    trimmed.leading_spaces = static_cast<int>(start);
    trimmed.word = text.substr(start, end - start);
    return trimmed;
}

void look_up_word_at_insertion_point() {
    SpellerState& s = state();
    select_current_word();
    const short start = selection_start();
    const short end = selection_end();
    const TrimmedText trimmed = trim_spaces(text_between(start, end, kTextRoom));
    s.looked_up_word = trimmed.word.substr(0, kWordRoom - 1);
    s.leading_spaces = trimmed.leading_spaces;
    s.trailing_spaces = trimmed.trailing_spaces;

    s.slots = {};
    const short count = request_suggestions(s.looked_up_word, s.slots);
    s.word_is_correct = false;
    if (count == 0) {
        for (int i = 0; i < kSlots; ++i) s.slots[static_cast<std::size_t>(i)] = kCorrectLines[i];
        s.word_is_correct = true;
    } else if (count < 0) {
        s.slots = {};
    } else {
        // A count of 2 keeps slots 0 and 1 and empties 2 to 4; those show as having no suggestion
        // and only beep when chosen.
        for (int i = count; i < kSlots; ++i) s.slots[static_cast<std::size_t>(i)].clear();
    }
    SetCursor(LoadCursor(0, IDC_ARROW));
}

void apply_suggestion(int slot) {
    SpellerState& s = state();
    s.ctrl_held = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    // The slots now hold the "correctly" lines, which must not reach the document.
    if (s.word_is_correct) return;
    const std::string& suggestion = s.slots[static_cast<std::size_t>(slot)];
    if (suggestion.empty()) {
        MessageBeep(0);
        return;
    }
    // Read after the early returns, so they leave nothing to put back; a value other than 1 is
    // left untouched throughout.
    const short option = read_editing_option();
    if (option == 1) set_editing_option(0);
    delete_selection();
    std::string replacement =
        std::string(static_cast<std::size_t>(s.leading_spaces), ' ') + suggestion +
        std::string(static_cast<std::size_t>(s.trailing_spaces), ' ');
    insert_text(replacement.substr(0, kReplacementRoom - 1));
    if (s.ctrl_held) add_autocorrect_entry(s.looked_up_word, suggestion);
    if (option == 1) set_editing_option(1);
}

}  // namespace orthix
