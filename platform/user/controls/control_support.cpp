/*
 * Gives the controls their common drawing, measuring and parent notices, and keeps what must be
 * dropped when the platform shuts down. Fills, frames and edges all draw with brushes from one
 * cache, keyed by system colour index. The boot hook registers a shut-down step that empties this
 * cache and then runs the registered cleanups, such as those that empty the state tables.
 */
#include "control_support.h"

#include <map>

#include "platform/system.h"

namespace plat::controls {

namespace {

// A function-local static is built on first use, so other files can register work during their own
// static initialisation.
std::vector<std::function<void()>>& shut_down_work() {
    static std::vector<std::function<void()>> work;
    return work;
}

struct CachedBrush {
    COLORREF color = 0;
    HBRUSH brush = 0;
};

std::map<int, CachedBrush>& brush_cache() {
    static std::map<int, CachedBrush> cache;
    return cache;
}

BootHook clean_up_at_shut_down([](System& system) {
    system.at_shut_down([] {
        // The handle table goes with the system: the brushes need no deleting.
        brush_cache().clear();
        // The work stays in the list, since states() registers each table only once but needs it
        // cleared at every shut-down.
        for (const auto& work : shut_down_work()) work();
    });
});

}  // namespace

void at_each_shut_down(std::function<void()> cleanup) { shut_down_work().push_back(std::move(cleanup)); }

std::string window_text(HWND hwnd) {
    const int length = GetWindowTextLength(hwnd);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowText(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

void notify_parent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, control_id(control), MAKELPARAM(control, code));
}

HBRUSH system_brush(int color_index) {
    const COLORREF color = GetSysColor(color_index);
    CachedBrush& cached = brush_cache()[color_index];
    // The colour is compared on each request, so a changed system colour replaces its brush at the
    // next use. Callers must not delete the brush or keep it beyond the drawing.
    if (!cached.brush || cached.color != color) {
        if (cached.brush) DeleteObject(cached.brush);
        cached = {color, CreateSolidBrush(color)};
    }
    return cached.brush;
}

HBRUSH ask_colors(HWND control, HDC dc, WORD kind) {
    HWND parent = GetParent(control);
    if (parent) {
        const LRESULT brush = SendMessage(parent, WM_CTLCOLOR, dc, MAKELPARAM(control, kind));
        // A zero answer means no brush was given; the standard colours then overwrite whatever the
        // parent set on the DC.
        if (brush != 0) return static_cast<HBRUSH>(brush);
    }
    if (kind == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        return system_brush(COLOR_SCROLLBAR);
    }
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return system_brush(COLOR_WINDOW);
}

void fill(HDC dc, const RECT& r, int color_index) {
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, system_brush(color_index));
}

void frame(HDC dc, const RECT& r, int color_index) {
    if (r.right > r.left && r.bottom > r.top) FrameRect(dc, &r, system_brush(color_index));
}

void raised_edge(HDC dc, const RECT& r, int shadow_width) {
    for (int i = 0; i < shadow_width; ++i) {
        // Each further shadow line is one pixel shorter, which slants the corners. In a 10 by 10
        // box with width 2, row 9 runs from 0 to 10 and row 8 from 0 to 9; the highlight drawn
        // later covers the left end of row 8.
        fill(dc, {r.left, r.bottom - 1 - i, r.right - i, r.bottom - i}, COLOR_BTNSHADOW);
        fill(dc, {r.right - 1 - i, r.top + i, r.right - i, r.bottom - i}, COLOR_BTNSHADOW);
    }
    fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
    fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
}

void sunken_edge(HDC dc, const RECT& r) {
    fill(dc, {r.left, r.top, r.right, r.top + 1}, COLOR_BTNSHADOW);
    fill(dc, {r.left, r.top, r.left + 1, r.bottom}, COLOR_BTNSHADOW);
}

int line_height(HWND hwnd, HFONT font) {
    WindowDC dc(hwnd);
    if (!dc.dc()) return kFallbackLineHeight;
    SelectedObject selected(dc.dc(), font_or_system(font));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc.dc(), &metrics);
    return metrics.tmHeight > 0 ? metrics.tmHeight : kFallbackLineHeight;
}

}  // namespace plat::controls
