// Window operations the API files share: placing, activating, exposing.
#pragma once

#include "window.h"

namespace plat::user {

// The screen point of the client origin of a window's parent.
POINT parent_origin(const Window& w);
// Asks the window for its client area (WM_NCCALCSIZE) for a window rectangle.
RECT ask_client_rect(Window& w, const RECT& window_rect);
MINMAXINFO ask_min_max(Window& w);
// Sets the rectangles of a window, carrying its descendants along.
void set_window_rects(Window& w, const RECT& window_rect, const RECT& client_rect);
// Puts `w` in its parent's list behind `after` (HWND_TOP, HWND_BOTTOM,
// HWND_TOPMOST, HWND_NOTOPMOST or a sibling).
void place_in_z_order(Window& w, HWND after);

// Makes the top-level window holding `window` the active one.
void activate(HWND window, WPARAM how);
// After activation: the focus goes into the active window (to the window
// itself when its WM_ACTIVATE put it nowhere there), or nowhere while the
// active window is an icon.
void focus_follows_activation(HWND active);
// Activates the next window when `going` is active and goes away or hides.
void activate_next(HWND going);
// Gives a window created hidden with WS_MINIMIZE or WS_MAXIMIZE that shape
// without showing or activating it.
void shape_hidden_window(HWND window, DWORD style);
// Takes focus, capture and activation away from a window and its
// descendants that go away.
void release_window_state(Window& w);

// The whole window (frame and client) needs painting.
void invalidate_whole(Window& w);
// An area of the screen came to light: what lies there now repaints.
void expose(const RECT& screen, HWND except);
// Paints the frame at once.
void paint_frame_now(Window& w);

}  // namespace plat::user
