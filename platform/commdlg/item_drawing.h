// Drawing the items of the dialogs' owner-drawn lists: the name, indented
// by its level in the directory list.
#pragma once

#include "win16/win16.h"

namespace plat::commdlg {

// The list offers a height that fits its font; it is kept.
BOOL measure_item(HWND dialog, MEASUREITEMSTRUCT* measure);
BOOL draw_item(const DRAWITEMSTRUCT& item);

}  // namespace plat::commdlg
