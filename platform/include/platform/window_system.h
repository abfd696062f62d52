// What the window system offers the other parts of the platform.
#pragma once

#include <functional>
#include <string>

#include "win16/types.h"

namespace plat::user {

// Removes every hook whose procedure lives in `module` (the loader calls it
// before a module is unloaded).
void remove_hooks_of_module(HMODULE module);

// Where the menu code plugs in the system menu of a window; until it is
// set, GetSystemMenu answers 0.
using SystemMenuProvider = std::function<HMENU(HWND window, BOOL revert)>;
void set_system_menu_provider(SystemMenuProvider provider);

// Has the session ended (ExitWindows agreed on, or end_session_unasked)?
// The desktop program stops when it has.
bool session_ended();
// Ends the session where nobody can be asked (the host stops the desktop):
// every top-level window hears WM_ENDSESSION with TRUE, without a query.
void end_session_unasked();

// The window that shows the task list: it is posted WM_SYSCOMMAND with
// SC_TASKLIST when the user asks for the list (Ctrl+Esc, a double click on
// the desktop, the system menu's Switch To). 0 when there is none.
void set_task_list_window(HWND window);
HWND task_list_window();

// The text of the open message box `box`; empty when it is none, so that
// tests can read what a box says.
std::string message_box_text(HWND box);

// The menu that the popup menu window `popup` shows; 0 when it is none, so
// that a script can read what an open menu offers.
HMENU menu_of_popup_window(HWND popup);

}  // namespace plat::user

namespace plat::user {

// The screen changed its size (set_screen_mode): the desktop follows and
// repaints.
void screen_changed();

// What the display needs to draw the mouse pointer over the screen.
struct CursorView {
    POINT position{0, 0};
    HCURSOR cursor = 0;  // 0: no pointer
    bool shown = true;   // ShowCursor's count is 0 or more
};
CursorView cursor_view();

}  // namespace plat::user
