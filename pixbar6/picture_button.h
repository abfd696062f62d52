// The window class "PicButton": a push button that shows an icon. Its window
// text names the icon, the icon shown while pressed (empty: the same) and a
// label, separated by commas ("ROTC,,"). An owner-drawn inner button does
// the work; its clicks reach the parent as the picture button's own.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK PICBUTTONWNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

inline constexpr const char* kPictureButtonClass = "PicButton";

struct PictureButtonRecord {
    HICON icon;
    HICON pressed_icon;
    HFONT font;
    HWND inner;
    WORD label_offset;  // where the label starts in the window text
    WORD swallow_command;
};
static_assert(sizeof(PictureButtonRecord) == 12);

}  // namespace pixbar6
