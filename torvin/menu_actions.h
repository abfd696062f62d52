// The actions of the "MenuSelect" section: the highlighted item is
// remembered, and when one of the add-in's own items is chosen its action
// text goes to Word.
#pragma once

#include "win16/types.h"

namespace torvin {

inline constexpr const char* kActionsSection = "MenuSelect";

// WM_MENUSELECT: keeps the full text of a highlighted command item.
void remember_highlighted_item(UINT id, UINT flags, HMENU menu);
// WM_COMMAND: true when the command was the add-in's and its action went
// to Word, so that Word's window does not see it.
bool carry_out_action(HWND window, UINT id);

}  // namespace torvin
