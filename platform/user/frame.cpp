/*
 * Computes the geometry of the non-client area from a window's styles and the system metrics,
 * which are read afresh on each call. The frame width is the base: client_for insets the window
 * rectangle by it and then takes off caption and scroll bars, and caption_layout places the bar
 * and its boxes inside it. hit_test tries these same areas in turn, so a change to one layout must
 * be matched in the others. The icon slots at the end are separate and share only the metrics.
 */
#include "frame.h"

#include <algorithm>

#include "desktop.h"
#include "menus/nonclient.h"
#include "win16/gdi.h"

namespace plat::user {

namespace {
// How far along an edge of a sizing frame the corner codes reach.
int corner_reach() { return frame_metrics().caption_box; }
}  // namespace

FrameMetrics frame_metrics() {
    FrameMetrics m;
    m.border = GetSystemMetrics(SM_CXBORDER);
    m.thick_frame = GetSystemMetrics(SM_CXFRAME);
    m.dialog_frame = GetSystemMetrics(SM_CXDLGFRAME);
    m.caption = GetSystemMetrics(SM_CYCAPTION);
    m.caption_box = GetSystemMetrics(SM_CXSIZE);
    m.scroll_bar = GetSystemMetrics(SM_CXVSCROLL);
    m.icon = GetSystemMetrics(SM_CXICON);
    // Spacing is never less than the icon itself, so the margin that centres an icon in its slot
    // cannot be negative.
    m.icon_spacing = std::max(GetSystemMetrics(SM_CXICONSPACING), m.icon);
    m.min_track_width = GetSystemMetrics(SM_CXMINTRACK);
    m.min_track_height = GetSystemMetrics(SM_CYMINTRACK);
    m.double_click_distance = GetSystemMetrics(SM_CXDOUBLECLK);
    return m;
}

bool has_caption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int frame_width(DWORD style, DWORD ex_style) {
    const FrameMetrics m = frame_metrics();
    if (style & WS_THICKFRAME) return m.thick_frame;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together. The comparison therefore holds only for
    // WS_DLGFRAME alone; a plain captioned window has both bits and falls through to the thin
    // border.
    if ((ex_style & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) return m.dialog_frame;
    if (style & WS_BORDER) return m.border;
    return 0;
}

RECT client_for(const RECT& window_rect, DWORD style, DWORD ex_style) {
    const FrameMetrics m = frame_metrics();
    if (style & WS_MINIMIZE) return window_rect;
    const int frame = frame_width(style, ex_style);
    RECT client{window_rect.left + frame, window_rect.top + frame, window_rect.right - frame,
                window_rect.bottom - frame};
    // The caption metric counts the line below the bar, so one border is taken off, as in
    // caption_layout. With a caption of 20 and a border of 1 the client starts 19 below the frame.
    if (has_caption(style)) client.top += m.caption - m.border;
    if (style & WS_VSCROLL) client.right -= m.scroll_bar - m.border;
    if (style & WS_HSCROLL) client.bottom -= m.scroll_bar - m.border;
    // A window too small for its parts gets an empty client rectangle, not one turned inside out.
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    return client;
}

CaptionLayout caption_layout(const Window& w) {
    const FrameMetrics m = frame_metrics();
    CaptionLayout layout;
    if (!has_caption(w.style) || w.iconic()) return layout;
    const int frame = frame_width(w.style, w.ex_style);
    const RECT& r = w.window_rect;
    layout.bar = {r.left + frame, r.top + frame, r.right - frame, r.top + frame + m.caption - m.border};
    layout.title = layout.bar;
    const int box_height = height(layout.bar);
    if (w.style & WS_SYSMENU) {
        layout.system_box = {layout.bar.left, layout.bar.top, layout.bar.left + m.caption_box + 1,
                             layout.bar.top + box_height};
        layout.title.left = layout.system_box.right;
    }
    // The boxes are set from the right edge inwards, and `right` is where the next one ends.
    // Without a maximize box the minimize box takes its place, and the title gets whatever
    // remains.
    int right = layout.bar.right;
    if (w.style & WS_MAXIMIZEBOX) {
        layout.maximize_box = {right - m.caption_box - 1, layout.bar.top, right, layout.bar.top + box_height};
        right = layout.maximize_box.left;
    }
    if (w.style & WS_MINIMIZEBOX) {
        layout.minimize_box = {right - m.caption_box - 1, layout.bar.top, right, layout.bar.top + box_height};
        right = layout.minimize_box.left;
    }
    layout.title.right = right;
    return layout;
}

int hit_test(const Window& w, POINT p) {
    const RECT& r = w.window_rect;
    if (!contains(r, p)) return HTNOWHERE;
    if (w.iconic()) return HTCAPTION;
    if (contains(w.client_rect, p)) return HTCLIENT;
    if (w.style & WS_THICKFRAME) {
        const int frame = frame_metrics().thick_frame;
        const int reach = corner_reach();
        const bool left = p.x < r.left + frame, right = p.x >= r.right - frame;
        const bool top = p.y < r.top + frame, bottom = p.y >= r.bottom - frame;
        // A corner reaches further along the edge than the frame is thick. With a frame of 4 and a
        // reach of 18, a point 2 below the top is HTTOPLEFT when 10 from the left, but HTTOP when
        // 30 from it. Corners must be tested before the plain edges.
        const bool near_left = p.x < r.left + reach, near_right = p.x >= r.right - reach;
        const bool near_top = p.y < r.top + reach, near_bottom = p.y >= r.bottom - reach;
        if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
        if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
        if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
        if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    CaptionLayout caption = caption_layout(w);
    if (contains(caption.bar, p)) {
        if (contains(caption.system_box, p)) return HTSYSMENU;
        if (contains(caption.minimize_box, p)) return HTMINBUTTON;
        if (contains(caption.maximize_box, p)) return HTMAXBUTTON;
        return HTCAPTION;
    }
    if (menus::menu_bar_hit_test(w.handle, p) == HTMENU) return HTMENU;
    if ((w.style & WS_VSCROLL) && p.x >= w.client_rect.right && p.y >= w.client_rect.top &&
        p.y < w.client_rect.bottom)
        return HTVSCROLL;
    if ((w.style & WS_HSCROLL) && p.y >= w.client_rect.bottom && p.x >= w.client_rect.left &&
        p.x < w.client_rect.right)
        return HTHSCROLL;
    // What remains is frame that cannot be sized, and the square where two scroll bars meet, which
    // neither test above accepts.
    return HTBORDER;
}

// An icon stands this far below the top of its slot; the rest of the slot
// below it is its title's.
constexpr int kIconSlotTop = 2;

// Slots count from 0, left to right, in rows that stack upwards from the bottom. With a width of
// 640, spacing 75 and icon 32 there are 8 to a row, so slot 9 is column 1, row 1: x is left + 75 +
// 21 and y is bottom - 150 + 2.
RECT icon_slot(int n, const RECT& area) {
    const FrameMetrics m = frame_metrics();
    // An area narrower than one slot still gets one column; zero would make the division below
    // fail.
    const int per_row = std::max(1, width(area) / m.icon_spacing);
    const int column = n % per_row, row = n / per_row;
    const int x = area.left + column * m.icon_spacing + (m.icon_spacing - m.icon) / 2;
    const int y = area.bottom - (row + 1) * m.icon_spacing + kIconSlotTop;
    return {x, y, x + m.icon, y + m.icon};
}

RECT icon_slot(int n) { return icon_slot(n, screen_rect()); }


}  // namespace plat::user
