// The parts of a message box: its buttons, its layout from the text, and
// its painting.
#pragma once

#include <string>
#include <vector>

#include "win16/win16.h"

namespace plat::user {

struct BoxButton {
    int id = 0;
    const char* label = "";
};

// The buttons of an MB_ type, left to right; empty for an unknown type.
std::vector<BoxButton> buttons_of(UINT type);
// The system icon of an MB_ICON value; 0 for none.
HICON icon_of(UINT type);

struct BoxLayout {
    SIZE client{};
    RECT icon{};  // empty without an icon
    RECT text{};
    std::vector<RECT> buttons;
};

BoxLayout lay_out_box(const std::string& text, const std::string& caption, bool has_icon,
                      const std::vector<BoxButton>& buttons);
// Draws the icon and the text in a message box's client area.
void paint_box(HDC dc, const BoxLayout& layout, HICON icon, const std::string& text);
// The DrawText format of the box text.
inline constexpr UINT kBoxTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

}  // namespace plat::user
