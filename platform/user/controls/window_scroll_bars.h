// The scroll bars of windows with WS_HSCROLL or WS_VSCROLL, drawn in the
// non-client area. The frame painter and the default window procedure of
// the window system hand them to these two functions.
#pragma once

#include "win16/user.h"

namespace plat::controls {

// Draws the window's scroll bars on a device context of the whole window.
void paint_window_scroll_bars(HWND window, HDC window_dc);
// Follows a press on a window scroll bar until the button comes up,
// sending WM_VSCROLL or WM_HSCROLL to the window.
void track_window_scroll_bar(HWND window, bool vertical, POINT screen);

}  // namespace plat::controls
