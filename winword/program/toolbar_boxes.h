// The boxes a toolbar holds, each made for the built-in command it stands
// for: the font box and the size box. A box lists its choices, shows the
// value at the insertion point and applies what the user picks or types.
#pragma once

#include <string>

#include "model/toolbars.h"
#include "win16/types.h"

namespace winword {

class WordApp;

// The box window for `item`, a child of the toolbar window with that id;
// 0 when it cannot be made.
HWND create_box(HWND toolbar, int id, const ToolbarItem& item, const RECT& place, WordApp& app);
// Shows the value at the insertion point.
void show_current_value(HWND box, const ToolbarItem& item, WordApp& app);
// A notice from the box (CBN_...): applies a choice when the user made one;
// false when there was none or the box does not take it.
bool box_notice(HWND box, const ToolbarItem& item, int notice, WordApp& app);

}  // namespace winword
