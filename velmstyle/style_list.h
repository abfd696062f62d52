// The list of styles in the style window: the refresh pass that follows
// Word, the refill that rebuilds the list, and applying the chosen style.
#pragma once

#include "win16/types.h"

namespace velmstyle {

// The style window that a refresh pass may touch now: that of Word's
// active main window, while it is shown and the user is not working in it;
// 0 otherwise.
HWND style_window_to_refresh();

// One refresh pass: a rebuild when Word's styles changed or a macro window
// is active, else the selection follows the style at the insertion point.
// Nothing happens unless style_window_to_refresh() names a window.
void refresh_pass();

// Rebuilds the list of `window` from Word for the library's choice of
// styles and selects the style at the insertion point.
void refill(HWND window);

// Sends the selected entry to Word as the style of its selection; false,
// having sent nothing, when no entry is selected.
bool apply_selected_style(HWND window);

}  // namespace velmstyle
