// Drawing menu items in the system menu font and colours.
#pragma once

#include "menu_metrics.h"

namespace plat::menus {

void draw_bar_item(HDC dc, const MenuItem& item, const RECT& r);
void draw_popup_item(HDC dc, const MenuItem& item, const RECT& r, const PopupColumn& column);
void fill_with(HDC dc, const RECT& r, int color_index);

}  // namespace plat::menus
