// The BUTTON class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.
#pragma once

#include "control_support.h"

namespace plat::controls {

struct ButtonState {
    HWND hwnd = 0;
    UINT check = 0;         // 0, 1, or 2 for the grey state of 3-state boxes
    bool pushed = false;    // drawn pressed in
    bool focused = false;
    bool tracking = false;  // the mouse button went down on it
    bool space_down = false;
    HFONT font = 0;
};

enum class ButtonKind { Push, CheckBox, Radio, GroupBox, OwnerDraw };

inline DWORD button_type(DWORD style) { return style & kKindMask; }
ButtonKind button_kind(DWORD style);

void paint_button(HWND hwnd, HDC dc, const ButtonState& state, UINT owner_draw_action);

LRESULT CALLBACK button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat::controls
