// Sizes of menus: the check mark, the rows of a menu bar and the columns
// of a popup, measured in the system font.
#pragma once

#include <vector>

#include "menu.h"

namespace plat::menus {

SIZE check_mark_size();
// The height of one row of a menu bar.
int bar_row_height();

// Item rectangles relative to the top left of the bar.
struct BarLayout {
    std::vector<RECT> items;
    int height = 0;
};
BarLayout layout_bar(const Menu& menu, int width);

// Where the parts of a popup item lie inside its rectangle.
struct PopupColumn {
    int text_left = 0;     // the label starts here
    int accelerator_right = 0;  // accelerator texts end here
};
// Item rectangles relative to the popup's client area.
struct PopupLayout {
    std::vector<RECT> items;
    std::vector<PopupColumn> columns;  // one for each item
    std::vector<RECT> column_lines;    // the lines of MF_MENUBARBREAK
    SIZE size{0, 0};
};
PopupLayout layout_popup(const Menu& menu);

// The size of a text in the menu font, '&' prefixes taken out.
SIZE text_size(const std::string& text);
SIZE bitmap_size(HBITMAP bitmap);
// Asks `owner` for the size of every owner-drawn item of `menu`.
void measure_owner_drawn(HWND owner, HMENU menu);

}  // namespace plat::menus
