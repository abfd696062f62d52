#include "icon_title.h"

#include <algorithm>

#include "desktop.h"
#include "frame.h"
#include "painter.h"
#include "update_region.h"
#include "win16/gdi.h"
#include "windowing.h"

namespace plat::user {

namespace {

constexpr int kGapBelowIcon = 2;
constexpr int kTextMargin = 1;

HGDIOBJ title_font() { return GetStockObject(ANSI_VAR_FONT); }

// The size of the wrapped text, at most as wide as the icon spacing.
SIZE text_size(const std::string& text) {
    const int widest = frame_metrics().icon_spacing - 2 * kTextMargin;
    RECT r{0, 0, widest, 0};
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, title_font());
    DrawText(dc, text.c_str(), -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    return {std::min(width(r), widest), height(r)};
}

}  // namespace

RECT icon_title_rect(const Window& w) {
    if (w.text.empty()) return {0, 0, 0, 0};
    const SIZE text = text_size(w.text);
    const int box_width = text.cx + 2 * kTextMargin, box_height = text.cy + 2 * kTextMargin;
    const RECT& icon = w.window_rect;
    RECT box{(icon.left + icon.right - box_width) / 2, icon.bottom + kGapBelowIcon, 0, 0};
    box.right = box.left + box_width;
    box.bottom = box.top + box_height;
    // Kept on the screen: moved in from the sides, and up from the bottom.
    const RECT screen = screen_rect();
    const int dx = std::max(screen.left - box.left, 0) - std::max(box.right - screen.right, 0);
    const int dy = -std::max(box.bottom - screen.bottom, 0);
    return offset(box, dx, dy);
}

void paint_icon_title(HDC dc, Window& w) {
    const RECT box = icon_title_rect(w);
    w.title_shown = box;
    if (is_empty(box)) return;
    // The caption's own state, so that a title is highlighted with its icon only.
    const bool active = w.active_caption;
    if (active) fill(dc, box, COLOR_ACTIVECAPTION);
    HGDIOBJ old = SelectObject(dc, title_font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    RECT text{box.left + kTextMargin, box.top + kTextMargin, box.right - kTextMargin, box.bottom - kTextMargin};
    DrawText(dc, w.text.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
}

void forget_icon_title(Window& w) {
    const RECT shown = w.title_shown;
    w.title_shown = {0, 0, 0, 0};
    if (!is_empty(shown)) expose(shown, 0);
}

}  // namespace plat::user
