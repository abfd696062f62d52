// Pieces of the default window procedure that live in files of their own.
#pragma once

#include "window.h"

namespace plat::user {

// Moves or sizes a window until the user settles it: `hit` is the part
// grabbed (HTCAPTION moves, the frame codes size; 0 sizes from the keyboard
// by the side the first arrow picks). With the mouse, from `start` until
// the button comes up; from the keyboard, the arrows and the mouse move it
// until Enter or a click. True when the window moved or changed size.
bool move_or_size(HWND window, int hit, POINT start, bool by_mouse);
bool track_move_size(HWND window, int hit, POINT start);
// The system command of WM_SYSCOMMAND without its low bits.
constexpr WPARAM system_command(WPARAM wParam) { return wParam & 0xFFF0; }

LRESULT erase_background(Window& w, HDC dc);
LRESULT erase_icon_background(Window& w, HDC dc);
void paint_icon(Window& w);
// DefWindowProc's answer to WM_SETCURSOR.
LRESULT set_cursor_for_hit(Window& w, int hit, UINT mouse_message);
WPARAM size_type_of(const Window& w);

}  // namespace plat::user
