/*
 * Draws simple window parts into a caller's device context, looking up each colour by its system
 * colour index at the moment of drawing. Boxes and triangles are put together from calls to fill,
 * so they create and delete a brush for each strip they draw.
 */
#include "painter.h"

#include "rects.h"

namespace plat::user {

void fill(HDC dc, const RECT& r, int color_index) {
    if (is_empty(r)) return;
    HBRUSH brush = CreateSolidBrush(GetSysColor(color_index));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void outline(HDC dc, const RECT& r, int color_index) {
    if (is_empty(r)) return;
    HBRUSH brush = CreateSolidBrush(GetSysColor(color_index));
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

void raised_box(HDC dc, const RECT& r) {
    fill(dc, r, COLOR_BTNFACE);
    // The highlight strips stop one pixel short, and the full-length shadow strips come last, so
    // the top-right and bottom-left corners are shadow.
    fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
    fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
    fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, COLOR_BTNSHADOW);
    fill(dc, {r.right - 1, r.top, r.right, r.bottom}, COLOR_BTNSHADOW);
}

void text_centred(HDC dc, const char* text, RECT r, int color_index, UINT extra_format) {
    HGDIOBJ old_font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(color_index));
    UINT format = DT_CENTER | DT_NOPREFIX | extra_format;
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text starts at the top of the
    // rectangle instead.
    if (!(extra_format & DT_WORDBREAK)) format |= DT_VCENTER | DT_SINGLELINE;
    DrawText(dc, text, -1, &r, format);
    SelectObject(dc, old_font);
}

void triangle(HDC dc, const RECT& r, bool up, int size) {
    const int cx = (r.left + r.right) / 2;
    const int top = (r.top + r.bottom - size) / 2;
    for (int row = 0; row < size; ++row) {
        // With size 4 pointing up, half runs 0, 1, 2, 3 and the rows are 1, 3, 5 and 7 pixels
        // wide.
        const int half = up ? row : size - 1 - row;
        fill(dc, {cx - half, top + row, cx + half + 1, top + row + 1}, COLOR_BTNTEXT);
    }
}

}  // namespace plat::user
