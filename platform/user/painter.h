// A few drawing steps the window system paints with, in system colours.
#pragma once

#include "win16/gdi.h"
#include "win16/types.h"

namespace plat::user {

void fill(HDC dc, const RECT& r, int color_index);
// A one-pixel outline inside `r`.
void outline(HDC dc, const RECT& r, int color_index);
// A raised box: highlight on the top and left, shadow on the bottom and right.
void raised_box(HDC dc, const RECT& r);
void text_centred(HDC dc, const char* text, RECT r, int color_index, UINT extra_format = 0);
// A filled triangle pointing up (or down) centred in `r`.
void triangle(HDC dc, const RECT& r, bool up, int size);

}  // namespace plat::user
