/*
 * Creates, measures, fills and copies GDI bitmaps. Drawing goes through BitmapDC, which keeps a
 * bitmap selected in a memory context for one scope. Functions that create a bitmap return 0 on
 * failure, and otherwise the caller owns the handle.
 */
#include "bitmap_tools.h"

namespace pixbar6 {

// previous_ is initialised from dc_, so the class must declare dc_ first.
BitmapDC::BitmapDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(0)), previous_(SelectObject(dc_, bitmap)) {}

BitmapDC::~BitmapDC() {
    // The bitmap must be selected out before the context goes, or it could not be deleted later.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
}

BitmapSize bitmap_size(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == 0 || GetObject(bitmap, sizeof info, &info) == 0) return {};
    return {info.bmWidth, info.bmHeight};
}

HBITMAP new_bitmap(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    // A new memory context would give a monochrome bitmap, so the screen's is used.
    ScreenDC screen;
    return CreateCompatibleBitmap(screen.get(), width, height);
}

HBITMAP new_filled_bitmap(int width, int height, COLORREF colour) {
    const HBITMAP bitmap = new_bitmap(width, height);
    if (bitmap != 0) fill_bitmap(bitmap, colour);
    return bitmap;
}

HBITMAP copy_of(HBITMAP bitmap) {
    const BitmapSize size = bitmap_size(bitmap);
    const HBITMAP copy = new_bitmap(size.width, size.height);
    if (copy != 0) copy_area(copy, 0, 0, bitmap, 0, 0, size.width, size.height);
    return copy;
}

void fill_area(HDC dc, int x, int y, int width, int height, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    // FillRect leaves out the right and bottom edges: x 2 with width 3 fills columns 2 to 4.
    const RECT area{x, y, x + width, y + height};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void fill_bitmap(HBITMAP bitmap, COLORREF colour) {
    const BitmapSize size = bitmap_size(bitmap);
    BitmapDC dc(bitmap);
    fill_area(dc.get(), 0, 0, size.width, size.height, colour);
}

void copy_area(HBITMAP to, int tx, int ty, HBITMAP from, int fx, int fy, int width, int height) {
    // GDI selects a bitmap into one context at a time, so source and target must differ.
    BitmapDC target(to);
    BitmapDC source(from);
    BitBlt(target.get(), tx, ty, width, height, source.get(), fx, fy, SRCCOPY);
}

COLORREF displayed_colour(COLORREF colour) {
    ScreenDC screen;
    return GetNearestColor(screen.get(), colour);
}

// LineTo omits the end point: from 0 to 5 it draws 0 to 4.
void line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

}  // namespace pixbar6
