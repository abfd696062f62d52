// What the window system calls: the menu bar's place in the frame, its
// painting and hit testing, the system commands and keys that open
// menus, and the system menu.
#pragma once

#include <string>

#include "win16/user.h"

namespace plat::menus {

// Plugs the system menus into GetSystemMenu (at boot).
void install_system_menus();

// The menu a top-level window of a class with a menu name starts with; 0
// when the class has none or it cannot be loaded.
HMENU class_menu(HINSTANCE instance, const std::string& menu_name);
// A window that goes takes its menu bar and its own system menu along.
void destroy_window_menus(HWND window);

// Moves the top of `client` (as WM_NCCALCSIZE computes it) below the
// window's menu bar.
void reserve_menu_bar(HWND window, RECT& client);
// HTMENU for a screen point on the window's menu bar, else HTNOWHERE.
int menu_bar_hit_test(HWND window, POINT screen);
// Paints the menu bar with a DC whose origin is the window's top left.
void paint_menu_bar(HDC dc, HWND window);

// WM_SYSCOMMAND with SC_KEYMENU or SC_MOUSEMENU.
void track_system_command(HWND window, WPARAM command, LPARAM lParam);
// WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR as DefWindowProc sees them:
// Alt or F10 alone, and Alt with a letter, open the menus.
void menu_key(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat::menus
