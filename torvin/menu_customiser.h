// What the add-in does to a menu of Word's main window as it drops down:
// for each item the definitions file names, grey or enable it, check or
// uncheck it, show a picture in its check-mark place, or turn it into a
// submenu built from a section of the file.
#pragma once

#include "win16/types.h"

namespace torvin {

inline constexpr const char* kDefinitionsSection = "Torvin";

// `position` is the menu's position in its parent menu. Nothing happens
// while the add-in is not active for the window.
void customise_menu(HWND window, HMENU menu, WORD position);

}  // namespace torvin
