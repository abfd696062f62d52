/*
 * Turns the word processor's numbered commands into ordinary C++ calls. Most functions set up a
 * WordCommandBuffer on the stack with the expected result type, add positional arguments or
 * numbered fields, and dispatch it once. Numbers come back in the buffer and texts in a separate
 * character vector, which short_call and text_call read out. Menu names and added menu items go
 * through library helpers instead. Nothing is kept here between calls, so commands that work on
 * the selection depend on the caller having set it first.
 */
#include "word_calls.h"

#include <vector>

#include "wordaddin/word_command_buffer.h"

namespace orthix {

namespace {

enum : WORD {
    kMenuItemText = 33085,
    kMenuItemCommand = 33086,
    kMenuItemCount = 33089,
    kSelectCurrentWord = 33046,
    kSelectionStart = 33135,
    kSelectionEnd = 33136,
    kTextBetween = 33138,
    kDeleteSelection = 32897,
    kInsertText = 32786,
    kEditingOptions = 224,
    kAutoCorrect = 378,
    kSpellingCheck = 192,
    kThesaurus = 194,
};
// Fields are identified by these numbers, whereas arguments are identified by their position.
enum : WORD {
    kFieldEditingOption = 657,
    kFieldRemove = 441,
    kFieldAutoCorrectWord = 205,
    kFieldAutoCorrectReplacement = 626,
};

// AddStringField takes a non-const pointer, hence the cast. The pointer leads into the string's
// own storage, so the string must live, unchanged, until the dispatch is done.
LPSTR text_of(const std::string& text) { return const_cast<LPSTR>(text.c_str()); }

// A call whose answer is a text of at most `buffer_size - 1` characters.
std::string text_call(WordCommandBuffer& buffer, WORD command, const std::vector<char>& text) {
    // The vector must be the one whose storage was given to InitWordCommand, because the answer is
    // read from there and not from the buffer's result. Reading stops at the first zero, so the
    // unused tail is dropped.
    DispatchWordCommand(&buffer, command, kWordOptionsRun, true);
    return text.data();
}

// The buffer must have been set up with kWordTypeShort, as the answer is taken from the short
// member of its result.
short short_call(WordCommandBuffer& buffer, WORD command) {
    DispatchWordCommand(&buffer, command, kWordOptionsRun, true);
    return buffer.result.value.short_value;
}

}  // namespace

std::string menu_name(WORD menu_code, WORD buffer_size) {
    // Zero filling makes the result an empty string if nothing is written. The size includes the
    // closing zero, so it must be at least 1; 64 leaves room for 63 characters.
    std::vector<char> text(buffer_size, '\0');
    GetWordMenuName(menu_code, text.data(), buffer_size);
    return text.data();
}

short menu_item_count(const std::string& menu, short type) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddStringArgument(&buffer, menu.c_str());
    AddShortArgument(&buffer, type);
    return short_call(buffer, kMenuItemCount);
}

// Items count from 1 within the menu of the given type. The arguments are positional and must be
// added in this order.
std::string menu_item_text(const std::string& menu, short type, short item, WORD buffer_size) {
    std::vector<char> text(buffer_size, '\0');
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, text.data(), buffer_size);
    AddStringArgument(&buffer, menu.c_str());
    AddShortArgument(&buffer, type);
    AddShortArgument(&buffer, item);
    AddShortArgument(&buffer, 0);
    return text_call(buffer, kMenuItemText, text);
}

std::string menu_item_command(const std::string& menu, short type, short item, WORD buffer_size) {
    std::vector<char> text(buffer_size, '\0');
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, text.data(), buffer_size);
    AddStringArgument(&buffer, menu.c_str());
    AddShortArgument(&buffer, type);
    AddShortArgument(&buffer, item);
    return text_call(buffer, kMenuItemCommand, text);
}

void add_menu_item(const std::string& menu, const std::string& command, const std::string& text) {
    // The position -1 becomes 65535 as a WORD and places the item after the last one, so items
    // appear in the order they are added.
    CAPIAddMenuItem(0, menu.c_str(), command.c_str(), text.c_str(), static_cast<WORD>(-1), kShortcutMenus);
}

void remove_menu_item(const std::string& menu, const std::string& command) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    AddShortField(&buffer, kShortcutMenus, kMenuFieldMenuType, kWordModeGive);
    AddStringField(&buffer, text_of(command), kMenuFieldFunction, kWordModeGive, 0);
    AddStringField(&buffer, text_of(menu), kMenuFieldMenuName, kWordModeGive, 0);
    // Removal uses the same command as adding; this field set to 1 makes the difference. The item
    // is identified by menu and command name, not by position, so it is found even if others have
    // moved it.
    AddShortField(&buffer, 1, kFieldRemove, kWordModeGive);
    AddShortField(&buffer, 0, kMenuFieldContext, kWordModeGive);
    DispatchWordCommand(&buffer, kWordCommandAddMenuItem, kWordOptionsRun, false);
}

// Moves the selection itself, so selection_start and selection_end give the word's bounds only
// when called afterwards.
void select_current_word() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    DispatchWordCommand(&buffer, kSelectCurrentWord, kWordOptionsRun, false);
}

short selection_start() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    return short_call(buffer, kSelectionStart);
}

short selection_end() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    return short_call(buffer, kSelectionEnd);
}

std::string text_between(short start, short end, WORD buffer_size) {
    std::vector<char> text(buffer_size, '\0');
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, text.data(), buffer_size);
    AddShortArgument(&buffer, start);
    AddShortArgument(&buffer, end);
    return text_call(buffer, kTextBetween, text);
}

// Works on whatever is selected at the time, so the selection must be set before the call.
void delete_selection() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    DispatchWordCommand(&buffer, kDeleteSelection, kWordOptionsRun, false);
}

void insert_text(const std::string& text) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddStringArgument(&buffer, text.c_str());
    DispatchWordCommand(&buffer, kInsertText, kWordOptionsRun, false);
}

void add_autocorrect_entry(const std::string& word, const std::string& replacement) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddStringField(&buffer, text_of(word), kFieldAutoCorrectWord, kWordModeGive, 0);
    AddStringField(&buffer, text_of(replacement), kFieldAutoCorrectReplacement, kWordModeGive, 0);
    // The constant is named for menus, but here the same field number carries a 1 to the
    // AutoCorrect command.
    AddShortField(&buffer, 1, kMenuFieldIsAddin, kWordModeGive);
    DispatchWordCommand(&buffer, kAutoCorrect, kWordOptionsRun, false);
}

short read_editing_option() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    // The 0 only fills the place; read-back mode asks for the current value to be stored over it.
    AddShortField(&buffer, 0, kFieldEditingOption, kWordModeReadBack);
    DispatchWordCommand(&buffer, kEditingOptions, kWordOptionsReadOnly, false);
    // The answer arrives in the field and not in the result. Index 0 holds because this is the one
    // field added; another added ahead of it would shift the index.
    return buffer.arguments[0].value.short_value;
}

// Counterpart of read_editing_option: the same command and field, but in give mode and actually
// run, so a value read earlier can be restored.
void set_editing_option(short value) {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    AddShortField(&buffer, value, kFieldEditingOption, kWordModeGive);
    DispatchWordCommand(&buffer, kEditingOptions, kWordOptionsRun, false);
}

// Returns the dispatcher's own return value, not an answer from the buffer, so no result type is
// asked for.
WORD run_spelling_check() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    return DispatchWordCommand(&buffer, kSpellingCheck, kWordOptionsRun, false);
}

WORD run_thesaurus() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
    return DispatchWordCommand(&buffer, kThesaurus, kWordOptionsRun, false);
}

HWND word_main_window() {
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeShort, nullptr, 0);
    // A Win16 window handle is 16 bits wide, so it fits the short result and only needs casting
    // back.
    return static_cast<HWND>(short_call(buffer, kWordCommandMainWindow));
}

}  // namespace orthix
