// Drawing the items of the dialogs' owner-drawn lists: the name, indented
// by its level in the directory list, after the picture of a folder or a
// drive.
#pragma once

#include "win16/win16.h"

namespace plat::commdlg {

// Joined to the level of a directory list item whose folder is open (the
// path down to the current directory).
inline constexpr ITEMDATA kOpenFolderData = 0x8000;

// The list offers a height that fits its font; it is kept.
BOOL measure_item(HWND dialog, MEASUREITEMSTRUCT* measure);
BOOL draw_item(const DRAWITEMSTRUCT& item);

}  // namespace plat::commdlg
