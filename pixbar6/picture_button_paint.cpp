/*
 * Draws an owner-drawn button from back to front: the grey face, the black outline, an extra frame
 * for a default button, two bevel rings, the icon, and the label with its focus rectangle. Outline
 * and rings are measured outwards from one face rectangle, whose right and bottom are its last
 * column and row. The grey pens, the brush and the icon size sit in one counted record, so
 * share_button_pens has to run before the first drawing, and each call needs its
 * release_button_pens.
 */
#include "picture_button_paint.h"

#include <algorithm>

#include "bitmap_tools.h"

namespace pixbar6 {

namespace {

constexpr int kShrinkLeftTop = 3;
// One more than at the left and top, because the item's right and bottom lie just outside it: an
// item from 0 to 32 gives a face from 3 to 28, and the outline 3 pixels out falls on columns 0 and
// 31.
constexpr int kShrinkRightBottom = 4;
constexpr int kOutline = 3;           // the black outline, outside the face
constexpr int kDefaultFrame = 2;      // a default button's extra black frame
constexpr int kLabelIconIndent = 4;
constexpr int kPressedOffset = 2;
constexpr POINT kPlainIconOffset{3, 4};  // where the icon of a button without a label sits
constexpr int kLowScreenHeight = 350;

struct SharedPens {
    int users = 0;
    HPEN light_grey = 0;
    HPEN dark_grey = 0;
    HBRUSH face = 0;
    int icon_width = 0;
    int icon_height = 0;
};

SharedPens& shared() {
    static SharedPens pens;
    return pens;
}

// Pixel rows and columns, both ends included.
void horizontal(HDC dc, int x0, int x1, int y) { line(dc, x0, y, x1 + 1, y); }
// A GDI line leaves out its end point, so rows 2 to 5 need a line from 2 to 6.
void vertical(HDC dc, int x, int y0, int y1) { line(dc, x, y0, x, y1 + 1); }

// The lines `k` pixels outside `r` (whose right and bottom are the
// coordinates of its last column and row): the top and left in one pen,
// the bottom and right in another.
void ring(HDC dc, const RECT& r, int k, HPEN top_left, HPEN bottom_right) {
    {
        const Selected pen(dc, top_left);
        horizontal(dc, r.left - k, r.right + k, r.top - k);
        vertical(dc, r.left - k, r.top - k, r.bottom + k);
    }
    // Drawn second, this pen takes the top right and bottom left corners, which both pairs of
    // lines cover.
    const Selected pen(dc, bottom_right);
    horizontal(dc, r.left - k, r.right + k, r.bottom + k);
    vertical(dc, r.right + k, r.top - k, r.bottom + k);
}

// The outline leaves out its four corner pixels.
void outline(HDC dc, const RECT& r, int k) {
    const Selected pen(dc, GetStockObject(BLACK_PEN));
    horizontal(dc, r.left - k + 1, r.right + k - 1, r.top - k);
    horizontal(dc, r.left - k + 1, r.right + k - 1, r.bottom + k);
    vertical(dc, r.left - k, r.top - k + 1, r.bottom + k - 1);
    vertical(dc, r.right + k, r.top - k + 1, r.bottom + k - 1);
}

// On a display with one bit per pixel, or one 350 lines high, the bevel uses black instead of the
// greys.
bool coarse_display(HDC dc) {
    return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) == 1 ||
           GetSystemMetrics(SM_CYSCREEN) == kLowScreenHeight;
}

// The low four bits of the style hold the button kind, which is a number and not a set of flags,
// hence the mask and the comparison.
bool is_default_button(HWND window) { return (GetWindowLong(window, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON; }

void draw_label(HWND window, const PictureButtonRecord& b, const DRAWITEMSTRUCT& item, const RECT& face) {
    char text[257] = "";
    GetWindowText(window, text, sizeof text);
    // The offset was stored when the text was last read; the limit keeps the pointer inside the
    // text fetched now.
    const char* label = text + std::min<int>(b.label_offset, lstrlen(text));
    // DrawText wants a right and bottom just outside the area, hence the added 1.
    RECT area{face.left, face.top, face.right + 1, face.bottom + 1};
    const Selected font(item.hDC, b.font);
    SetBkMode(item.hDC, TRANSPARENT);
    DrawText(item.hDC, label, -1, &area, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    if (!(item.itemState & ODS_FOCUS)) return;
    // DT_CALCRECT changes the rectangle instead of drawing, so it gets a copy; its width then
    // places the focus rectangle against the right edge, where the label is.
    RECT measured = area;
    DrawText(item.hDC, label, -1, &measured, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_CALCRECT);
    const int width = measured.right - measured.left;
    RECT focus{area.right - width - 1, area.top, area.right + 1, area.bottom};
    DrawFocusRect(item.hDC, &focus);
}

}  // namespace

void share_button_pens() {
    SharedPens& s = shared();
    if (s.users++ > 0) return;
    s.light_grey = CreatePen(PS_SOLID, 1, kLightGrey);
    s.dark_grey = CreatePen(PS_SOLID, 1, kDarkGrey);
    s.face = CreateSolidBrush(kLightGrey);
    s.icon_width = GetSystemMetrics(SM_CXICON);
    s.icon_height = GetSystemMetrics(SM_CYICON);
}

void release_button_pens() {
    SharedPens& s = shared();
    // Nothing is deleted while another button still counts as a user, and a release without a user
    // does nothing.
    if (s.users == 0 || --s.users > 0) return;
    DeleteObject(s.light_grey);
    DeleteObject(s.dark_grey);
    DeleteObject(s.face);
    // Clearing the handles and the count lets the next first button make everything anew.
    s = SharedPens{};
}

LRESULT draw_picture_button(HWND window, const PictureButtonRecord& b, const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_BUTTON) return FALSE;
    const SharedPens& s = shared();
    const HDC dc = item.hDC;
    const RECT& whole = item.rcItem;
    FillRect(dc, &whole, s.face);
    RECT face{whole.left + kShrinkLeftTop, whole.top + kShrinkLeftTop, whole.right - kShrinkRightBottom,
              whole.bottom - kShrinkRightBottom};
    outline(dc, face, kOutline);
    if (is_default_button(window)) {
        const HPEN black = static_cast<HPEN>(GetStockObject(BLACK_PEN));
        ring(dc, face, kDefaultFrame, black, black);
        // The smaller face makes room for the frame: the frame was drawn 2 pixels outside the old
        // face, which is 3 outside the new one, so the bevel rings at 1 and 2 do not cover it.
        face = RECT{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    const bool coarse = coarse_display(dc);
    const HPEN dark = coarse ? static_cast<HPEN>(GetStockObject(BLACK_PEN)) : s.dark_grey;
    const HPEN light = coarse ? static_cast<HPEN>(GetStockObject(BLACK_PEN)) : s.light_grey;
    const HPEN white = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // Swapping the light and dark sides makes the button look sunk while it is pressed.
    ring(dc, face, 1, pressed ? dark : white, pressed ? light : dark);
    ring(dc, face, 2, pressed ? dark : white, pressed ? white : dark);
    const HICON icon = pressed ? b.pressed_icon : b.icon;
    const int shift = pressed ? kPressedOffset : 0;
    char text[257] = "";
    GetWindowText(window, text, sizeof text);
    const bool has_label = b.label_offset < lstrlen(text);
    if (!has_label) {
        // Placed from the whole item and not from the face, so a default button's smaller face
        // does not move the icon.
        DrawIcon(dc, whole.left + kPlainIconOffset.x + shift, whole.top + kPlainIconOffset.y + shift, icon);
        return TRUE;
    }
    // With an icon 32 high, 7 * 32 / 12 is 18; a face difference of 30 leaves 12, and the icon
    // starts 6 below the face's top. A lower face gives a negative room, and the icon then starts
    // at the top.
    const int room = (face.bottom - face.top) - 7 * s.icon_height / 12;
    int y = face.top + std::max(0, room / 2);
    if (GetSystemMetrics(SM_CYSCREEN) == kLowScreenHeight) --y;
    DrawIcon(dc, face.left + kLabelIconIndent + shift, y + shift, icon);
    draw_label(window, b, item, face);
    return TRUE;
}

}  // namespace pixbar6
