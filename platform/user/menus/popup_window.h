// The windows that show popup menus: top-level windows of the class
// "#32768" that never take the activation.
#pragma once

#include <optional>

#include "menu_metrics.h"

namespace plat::menus {

inline constexpr const char* kPopupClass = "#32768";

// Shows `menu` with its top left at `where` (screen), moved to stay on the
// screen; `avoid_left` is the left edge to flip to (the parent popup's)
// when the menu would run off the right side, or none.
HWND open_popup_window(HWND owner, HMENU menu, POINT where, std::optional<int> avoid_left = std::nullopt);
HMENU menu_of_popup(HWND popup);
// The size of the window that shows `menu`.
SIZE popup_window_size(HMENU menu);
// The item under a screen point: its position, -1 for none.
int popup_item_at(HWND popup, POINT screen);
// The item's rectangle in screen coordinates.
RECT popup_item_rect(HWND popup, int position);
void redraw_popup(HWND popup);

}  // namespace plat::menus
