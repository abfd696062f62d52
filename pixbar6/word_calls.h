// The word processor's functions the add-in calls, each one call through
// the command buffer with options 2. Word's answers are not examined unless
// a value is wanted.
#pragma once

#include <initializer_list>
#include <string>

#include "win16/types.h"

namespace pixbar6 {

// Names and commands come back in buffers of this size, then cut to fit.
constexpr WORD kWordNameRoom = 255;
constexpr WORD kToolbarNameRoom = 64;

HWND word_main_window();

// Toolbars, named by their text; positions count from 1.
short toolbar_count();
std::string toolbar_name(short number);
short toolbar_positions(LPCSTR toolbar);
std::string button_command(LPCSTR toolbar, short position, WORD buffer_size = kWordNameRoom);
void copy_button_image(LPCSTR toolbar, short position);
void paste_button_image(LPCSTR toolbar, short position);
void insert_toolbar_button(LPCSTR toolbar, short position, short category, LPCSTR command);
void remove_toolbar_button(LPCSTR toolbar, short position);

// The lists the macro assignment dialog offers.
short command_count(std::initializer_list<short> arguments);
std::string command_name(std::initializer_list<short> arguments);
std::string macro_description(LPCSTR macro);
short font_count();
std::string font_name(short number);
short style_count();
std::string style_name(short number);
short autotext_count();
std::string autotext_name(short number);

}  // namespace pixbar6
