// The window class "Colors": 16 fixed colours in 8 columns of 2, picked
// with the left button as the left colour and with the right button as
// the right colour, and an indicator of both.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK COLOR_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

inline constexpr const char* kPaletteClass = "Colors";

enum PaletteNotice : WORD {
    kPaletteLeftColour = 4000,
    kPaletteRightColour = 4001,
    kPaletteMouseMoved = 4002,
};

struct PaletteRecord {
    COLORREF left_colour;
    COLORREF right_colour;
};

}  // namespace pixbar6
