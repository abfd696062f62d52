// The menu bar of a top-level window: where it lies and how it is drawn.
#pragma once

#include "menu_metrics.h"

namespace plat::menus {

// The window's menu when it is a top-level window with a valid menu.
HMENU bar_menu_of(HWND window);
// The bar in screen coordinates with its item rectangles (also in screen
// coordinates); empty when the window shows no menu bar.
struct ScreenBar {
    HMENU menu = 0;
    RECT rect{};
    std::vector<RECT> items;
};
ScreenBar screen_bar(HWND window);
// Draws the bar again at once.
void redraw_bar(HWND window);

}  // namespace plat::menus
