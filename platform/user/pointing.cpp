/*
 * Finds the window at a screen point by walking the desktop's children front to back and then
 * descending level by level. The first match on a level is final: the search doesn't come back to
 * try its siblings.
 */
#include "pointing.h"

#include <algorithm>

#include "state.h"

namespace plat::user {

namespace {

bool skipped(HWND hwnd, const std::vector<HWND>& skip) {
    return std::find(skip.begin(), skip.end(), hwnd) != skip.end();
}

bool under(const Window& w, POINT p) { return w.visible() && contains(w.window_rect, p); }

HWND descend(const Window& parent, POINT p, const std::vector<HWND>& skip) {
    // An icon, or a point on the frame outside the client area, belongs to this window without a
    // look at its children.
    if (parent.iconic() || !contains(parent.client_rect, p)) return parent.handle;
    for (HWND child : parent.children) {
        Window* c = find_window(child);
        if (!c || !under(*c, p) || skipped(child, skip)) continue;
        if (!c->enabled()) continue;
        return descend(*c, p, skip);
    }
    return parent.handle;
}

}  // namespace

HWND window_under(POINT p, const std::vector<HWND>& skip) {
    Window* desktop = find_window(state().desktop);
    if (!desktop) return 0;
    for (HWND top : desktop->children) {
        Window* w = find_window(top);
        if (!w || !under(*w, p) || skipped(top, skip)) continue;
        // A disabled top-level window is returned itself, whereas descend passes over a disabled
        // child.
        return w->enabled() ? descend(*w, p, skip) : top;
    }
    return 0;
}

}  // namespace plat::user
