// The items of the program manager's window: each program's icon with its
// title below, in a row from the top left, one of them selected.
#pragma once

#include <string>
#include <vector>

#include "win16/win16.h"

namespace velm::desktop {

struct ProgramItem {
    std::string title;
    std::string dos_path;  // empty for the Run... item
    HICON icon = 0;
};

// The cell of item `index` in a client area `width` pixels wide.
RECT item_cell(int index, int width);
// The item under a client point; -1 for none.
int item_at(const std::vector<ProgramItem>& items, POINT client, int width);
// Draws every item; the selected one's title is highlighted while the
// window has the focus.
void paint_items(HDC dc, const std::vector<ProgramItem>& items, int selected, bool focused, int width);

}  // namespace velm::desktop
