// The word-processor commands the speller sends, each one call through the
// command buffer. Results are not examined unless a value is wanted.
#pragma once

#include <string>

#include "win16/types.h"

namespace orthix {

// Menu types as the word processor counts them.
constexpr short kShortcutMenus = 2;

std::string menu_name(WORD menu_code, WORD buffer_size);
short menu_item_count(const std::string& menu, short type);
std::string menu_item_text(const std::string& menu, short type, short item, WORD buffer_size);
std::string menu_item_command(const std::string& menu, short type, short item, WORD buffer_size);
void add_menu_item(const std::string& menu, const std::string& command, const std::string& text);
void remove_menu_item(const std::string& menu, const std::string& command);

void select_current_word();
short selection_start();
short selection_end();
std::string text_between(short start, short end, WORD buffer_size);
void delete_selection();
void insert_text(const std::string& text);
void add_autocorrect_entry(const std::string& word, const std::string& replacement);

// Editing option 657 of the word processor.
short read_editing_option();
void set_editing_option(short value);

WORD run_spelling_check();
WORD run_thesaurus();
HWND word_main_window();

}  // namespace orthix
