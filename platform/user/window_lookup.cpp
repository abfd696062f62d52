/*
 * Windows refer to each other by handle, and the walks here look up each parent through the handle
 * table, so a link to a destroyed window ends a walk instead of dangling.
 */
#include "state.h"
#include "window.h"

namespace plat::user {

Window* find_window(HWND handle) {
    return handles().find<Window>(handle, ObjectKind::Window);
}

std::shared_ptr<Window> share_window(HWND handle) {
    if (handles().kind(handle) != ObjectKind::Window) return nullptr;
    return std::static_pointer_cast<Window>(handles().share(handle));
}

bool really_visible(const Window& w) {
    const Window* at = &w;
    while (at) {
        if (!at->visible()) return false;
        // An icon is itself on the screen, but nothing inside it is, so only ancestors are tested
        // for being minimized.
        if (at->handle != w.handle && at->iconic()) return false;
        if (at->parent == 0) return true;
        at = find_window(at->parent);
    }
    return false;
}

bool is_descendant(const Window& w, HWND ancestor) {
    const Window* at = &w;
    while (at) {
        if (at->handle == ancestor) return true;
        at = at->parent ? find_window(at->parent) : nullptr;
    }
    return false;
}

Window* top_level_of(Window* w) {
    const HWND desktop = state().desktop;
    while (w && w->parent != desktop && w->parent != 0) w = find_window(w->parent);
    // The desktop itself gives null, as does a broken parent chain.
    return w && w->handle != desktop ? w : nullptr;
}

const std::vector<HWND>& siblings_of(const Window& w) {
    static const std::vector<HWND> none;
    Window* parent = find_window(w.parent);
    return parent ? parent->children : none;
}

}  // namespace plat::user
