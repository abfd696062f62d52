// Small tools for display-compatible bitmaps and device contexts, released
// when they go out of scope.
#pragma once

#include "win16/win16.h"

namespace pixbar6 {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);  // the face of a blank button
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);

// A memory device context with `bitmap` selected into it.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap);
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;
    ~BitmapDC();
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// The screen's device context, as GetDC(0) gives it.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(0)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() { ReleaseDC(0, dc_); }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// An object selected into a context until the end of the scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

struct BitmapSize {
    int width = 0;
    int height = 0;
};
BitmapSize bitmap_size(HBITMAP bitmap);

// A bitmap in the display's format; 0 when it cannot be made.
HBITMAP new_bitmap(int width, int height);
HBITMAP new_filled_bitmap(int width, int height, COLORREF colour);
HBITMAP copy_of(HBITMAP bitmap);
void fill_bitmap(HBITMAP bitmap, COLORREF colour);
void fill_area(HDC dc, int x, int y, int width, int height, COLORREF colour);
// Copies a `width` x `height` area of `from` at (fx, fy) to `to` at (tx, ty).
void copy_area(HBITMAP to, int tx, int ty, HBITMAP from, int fx, int fy, int width, int height);

// The colour a display pixel takes when it is painted `colour`, so that
// pixels read back compare with it on every depth.
COLORREF displayed_colour(COLORREF colour);

// A one-pixel line from (x0, y0) up to, not including, (x1, y1).
void line(HDC dc, int x0, int y0, int x1, int y1);

}  // namespace pixbar6
