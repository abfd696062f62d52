/*
 * Paints single menu items into rectangles the caller has laid out, for the menu bar and for
 * popups. Both item functions take their colours from the item's flags, fill the background and
 * put a picture or text over it; a popup item also gets a check place at the left, an accelerator
 * and, for a submenu, an arrow. Pictures are copied with their own colours, so a highlighted
 * bitmap item is marked by inverting its rectangle afterwards. Each brush and memory DC made here
 * is deleted in the function that made it.
 */
#include "menu_draw.h"

#include <algorithm>

#include "win16/gdi.h"

namespace plat::menus {

namespace {

constexpr int kArrowSize = 4;
// Arrow and margin take the last 8 pixels of the item. layout_popup keeps 20 free to the right of
// the accelerators in a column with submenus, so these sizes have to stay below that.
constexpr int kArrowRightMargin = 4;
// The system's check mark, a tick of 7 by 7 pixels.
constexpr const char* kTick[] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};
constexpr int kTickSize = 7;

struct Colors {
    int background;
    int text;
};

Colors colors_of(const MenuItem& item) {
    const bool lit = (item.flags & MF_HILITE) != 0;
    Colors c{lit ? COLOR_HIGHLIGHT : COLOR_MENU, lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT};
    // Comes last so that gray wins: an item both highlighted and grayed has gray text on the
    // highlight background.
    if (item.flags & MF_GRAYED) c.text = COLOR_GRAYTEXT;
    return c;
}

void draw_text(HDC dc, const std::string& text, RECT r, int color, UINT format) {
    if (text.empty()) return;
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(color));
    // DT_VCENTER works only together with DT_SINGLELINE. `r` is the function's own copy, so the
    // caller's rectangle stays as it was.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_SINGLELINE | DT_VCENTER);
    SelectObject(dc, old);
}

// A picture centred in `area`, cut to it.
void draw_picture(HDC dc, HBITMAP picture, const RECT& area, DWORD rop) {
    const SIZE size = bitmap_size(picture);
    // bitmap_size answers 0 by 0 for a missing or unusable bitmap; nothing is drawn then.
    if (size.cx <= 0 || size.cy <= 0) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    const int w = std::min(static_cast<int>(size.cx), area.right - area.left);
    const int h = std::min(static_cast<int>(size.cy), area.bottom - area.top);
    const int x = area.left + (area.right - area.left - w) / 2;
    const int y = area.top + (area.bottom - area.top - h) / 2;
    // A picture that is too large shows its middle: 40 pixels wide in an area of 20, it is copied
    // from source x 10 with a width of 20. One that fits is copied from 0.
    BitBlt(dc, x, y, w, h, source, (size.cx - w) / 2, (size.cy - h) / 2, rop);
    // A bitmap can be selected into just one DC at a time, so the picture is released before its
    // DC goes.
    SelectObject(source, old);
    DeleteDC(source);
}

// Drawn dot by dot so that the tick takes the item's text colour. In a check place 18 wide it
// starts (18 - 7) / 2 = 5 pixels from the left.
void draw_tick(HDC dc, const RECT& area, int color) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(color));
    const int left = area.left + (area.right - area.left - kTickSize) / 2;
    const int top = area.top + (area.bottom - area.top - kTickSize) / 2;
    for (int row = 0; row < kTickSize; ++row)
        for (int col = 0; col < kTickSize; ++col)
            if (kTick[row][col] == '#') {
                const RECT dot{left + col, top + row, left + col + 1, top + row + 1};
                FillRect(dc, &dot, brush);
            }
    DeleteObject(brush);
}

void draw_arrow(HDC dc, const RECT& r, int color) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(color));
    const int right = r.right - kArrowRightMargin;
    const int middle = (r.top + r.bottom) / 2;
    for (int col = 0; col < kArrowSize; ++col) {
        // The half height shrinks from 3 to 0, so the columns are 7, 5, 3 and 1 pixels high and
        // the tip points right.
        const int half = kArrowSize - 1 - col;
        const RECT slice{right - kArrowSize + col, middle - half, right - kArrowSize + col + 1, middle + half + 1};
        FillRect(dc, &slice, brush);
    }
    DeleteObject(brush);
}

void draw_check_place(HDC dc, const MenuItem& item, const RECT& r, const PopupColumn& column, int color) {
    const RECT area{r.left, r.top, r.left + column.text_left, r.bottom};
    const bool checked = (item.flags & MF_CHECKED) != 0;
    // A picture of the item's own replaces the tick. An unchecked item without a picture leaves
    // the place blank.
    const HBITMAP picture = checked ? item.checked_picture : item.unchecked_picture;
    if (picture) draw_picture(dc, picture, area, SRCCOPY);
    else if (checked) draw_tick(dc, area, color);
}

}  // namespace

void fill_with(HDC dc, const RECT& r, int color_index) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH brush = CreateSolidBrush(GetSysColor(color_index));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void draw_bar_item(HDC dc, const MenuItem& item, const RECT& r) {
    const Colors c = colors_of(item);
    fill_with(dc, r, c.background);
    if (item.flags & MF_BITMAP) {
        draw_picture(dc, item.bitmap, r, SRCCOPY);
        // SRCCOPY has covered the highlight background, so the inversion must come after the
        // picture.
        if (item.flags & MF_HILITE) InvertRect(dc, &r);
        return;
    }
    draw_text(dc, label_of(item), r, c.text, DT_CENTER);
}

void draw_popup_item(HDC dc, const MenuItem& item, const RECT& r, const PopupColumn& column) {
    // Separators are done before the colours are chosen, so MF_HILITE has no effect on them. The
    // line is one pixel high: between top 40 and bottom 48 it lies at 44.
    if (item.is_separator()) {
        fill_with(dc, r, COLOR_MENU);
        const int middle = (r.top + r.bottom) / 2;
        fill_with(dc, {r.left, middle, r.right, middle + 1}, COLOR_MENUTEXT);
        return;
    }
    const Colors c = colors_of(item);
    fill_with(dc, r, c.background);
    draw_check_place(dc, item, r, column, c.text);
    if (item.flags & MF_BITMAP) {
        const RECT area{r.left + column.text_left, r.top, r.right, r.bottom};
        draw_picture(dc, item.bitmap, area, SRCCOPY);
        if (item.flags & MF_HILITE) InvertRect(dc, &r);
    } else {
        draw_text(dc, label_of(item), {r.left + column.text_left, r.top, r.right, r.bottom}, c.text, DT_LEFT);
        // Shares the row with the label but is set against accelerator_right, so the accelerators
        // of a column line up at their right ends. DT_NOPREFIX prints an '&' here as it stands,
        // whereas in the label it marks the mnemonic.
        draw_text(dc, accelerator_of(item), {r.left + column.text_left, r.top, r.left + column.accelerator_right, r.bottom},
                  c.text, DT_RIGHT | DT_NOPREFIX);
    }
    if (item.is_popup()) draw_arrow(dc, r, c.text);
}

}  // namespace plat::menus
