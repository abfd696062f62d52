// The system menu: one default for every window, and a copy of its own
// for a window that asks for one with GetSystemMenu.
#pragma once

#include "menu.h"

namespace plat::menus {

// The menu the window's system menu box opens.
HMENU system_menu_of(HWND window);
// Greys the commands that the window's state does not allow.
void refresh_system_menu(HWND window, HMENU menu);

}  // namespace plat::menus
