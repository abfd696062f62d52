// The File Manager's status line (the file's name, date, time and size)
// and its information panel, for the file the name box names.
#pragma once

#include "win16/win16.h"

namespace velmfile {

// When the name box changed and information is read without asking.
void name_box_changed(HWND dialog);
// "Show Giblets": the same once, asked for, with the hourglass.
void show_giblets(HWND dialog);

}  // namespace velmfile
