// The About box ("ABOUT") of the Save As dialog: the add-in's name,
// version and icon.
#pragma once

#include "win16/win16.h"

namespace velmfile {

void show_about_box(HWND owner);

extern "C" BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace velmfile
