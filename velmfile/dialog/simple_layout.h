// "Keep It Simple": the File Manager without its directory, drive and type
// lists, its file list and cubbyholes sharing the room.
#pragma once

#include "dialog/dialog_state.h"

namespace velmfile {

// Records the eleven controls of the layout table from the dialog as it
// stands (the normal layout) and works out the simple layout: the lists
// and their labels hidden; with G half the gap between the file and
// directory lists and M the middle of the directory list, the name box and
// file list end at M - G and the cubbyholes start at M + G.
void record_layouts(HWND dialog, LayoutRecord (&layout)[kLayoutRecords]);
// Shows, hides and places the controls as the layout has them.
void apply_layout(HWND dialog, const LayoutRecord (&layout)[kLayoutRecords], LayoutKind kind);

}  // namespace velmfile
