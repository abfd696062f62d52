/*
 * A window's own rectangle is cut to the screen and to its ancestors' client areas, then loses the
 * siblings in front of it and of its ancestors, and last its own children when asked. Nothing is
 * cached, so a region holds only until the window tree changes.
 */
#include "visible.h"

#include "desktop.h"
#include "state.h"

namespace plat::user {

namespace {

void subtract_front_siblings(RectList& region, const Window& w) {
    const bool clip_siblings = !w.is_child() || (w.style & WS_CLIPSIBLINGS);
    if (!clip_siblings) return;
    for (HWND sibling : siblings_of(w)) {
        // The list runs front to back, so siblings after this one lie behind it.
        if (sibling == w.handle) break;
        if (Window* s = find_window(sibling); s && s->visible()) subtract(region, s->window_rect);
    }
}

}  // namespace

RectList visible_region(const Window& w, Area area, bool clip_children) {
    if (!really_visible(w)) return {};
    const HWND desktop = state().desktop;
    RectList region{area == Area::Client ? w.client_rect : w.window_rect};
    intersect(region, screen_rect());
    for (Window* parent = find_window(w.parent); parent && parent->handle != desktop; parent = find_window(parent->parent))
        intersect(region, parent->client_rect);
    for (const Window* at = &w; at && at->handle != desktop; at = find_window(at->parent)) {
        subtract_front_siblings(region, *at);
        if (region.empty()) return region;
    }
    // An icon shows no children, so they must not cut holes in it.
    if (clip_children && !w.iconic())
        for (HWND child : w.children)
            if (Window* c = find_window(child); c && c->visible()) subtract(region, c->window_rect);
    return region;
}

RectList desktop_visible_region() {
    RectList region{screen_rect()};
    if (Window* desktop = find_window(state().desktop))
        for (HWND top : desktop->children)
            if (Window* w = find_window(top); w && w->visible()) subtract(region, w->window_rect);
    return region;
}

}  // namespace plat::user
