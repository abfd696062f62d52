// The window tree: parents, owners, siblings and enumeration.
#include <algorithm>

#include "names.h"
#include "platform/window_system.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

// Enumerations work on a copy of the list, so that the callback may
// create or destroy windows.
BOOL enumerate(const std::vector<HWND>& windows, WNDENUMPROC proc, LPARAM lParam) {
    // The callback may have destroyed windows further down the copy, so each handle is checked
    // just before its call. A callback result of 0 stops the walk and makes the whole enumeration
    // return FALSE.
    for (HWND hwnd : windows)
        if (IsWindow(hwnd) && !proc(hwnd, lParam)) return FALSE;
    return TRUE;
}

// Appends each child ahead of its own descendants, front to back.
void collect_descendants(const Window& w, std::vector<HWND>& out) {
    for (HWND child : w.children) {
        out.push_back(child);
        if (Window* c = find_window(child)) collect_descendants(*c, out);
    }
}

// The live list of the desktop's children, front to back. Code that calls out while walking it
// must copy it first.
const std::vector<HWND>& top_windows() { return find_window(state().desktop)->children; }

}  // namespace

BOOL IsWindow(HWND hwnd) { return find_window(hwnd) != nullptr; }

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w && really_visible(*w);
}

HWND GetDesktopWindow() { return state().desktop; }

HTASK GetWindowTask(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? w->task : 0;
}

// A child window reports its parent and any other window its owner, so an unowned top-level window
// gives 0 and not the desktop.
HWND GetParent(HWND hwnd) {
    Window* w = find_window(hwnd);
    if (!w || hwnd == state().desktop) return 0;
    return w->is_child() ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND new_parent) {
    // Holding a share keeps the window object alive through the repositioning and repainting
    // below.
    std::shared_ptr<Window> w = share_window(child);
    if (!w || child == state().desktop) return 0;
    if (new_parent == 0) new_parent = state().desktop;
    Window* parent = find_window(new_parent);
    // A window put below its own descendant would form a loop, and walks up or down the tree would
    // not end.
    if (!parent || is_descendant(*parent, child)) return 0;
    const HWND old = w->parent;
    if (old == new_parent) return old;
    // Both values describe the old place and have to be read before the links and rectangles
    // change.
    const bool was_visible = really_visible(*w);
    const RECT old_rect = w->window_rect;
    // Keep the position relative to the parent's client area.
    Window* old_parent = find_window(old);
    // The shift is the distance between the two client areas: from a parent at 0 to one at 300, dx
    // is 300 and a child at 10 lands at 310.
    const int dx = parent->client_rect.left - (old_parent ? old_parent->client_rect.left : 0);
    const int dy = parent->client_rect.top - (old_parent ? old_parent->client_rect.top : 0);
    if (old_parent) std::erase(old_parent->children, child);
    w->parent = new_parent;
    // The front of the list is the front of the Z-order, so the window arrives ahead of its new
    // siblings.
    parent->children.insert(parent->children.begin(), child);
    // Only a child window moves with its parent's client area; any other window keeps its place on
    // the screen.
    if (w->is_child()) set_window_rects(*w, offset(w->window_rect, dx, dy), offset(w->client_rect, dx, dy));
    if (was_visible) expose(old_rect, 0);
    if (really_visible(*w)) invalidate_whole(*w);
    return old;
}

// Climbs until it meets the parent or a window that is not a child. A control inside a popup is
// therefore no child of the popup's owner.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = find_window(hwnd);
    if (!w || parent == hwnd) return FALSE;
    while (w && w->is_child()) {
        if (w->parent == parent) return TRUE;
        w = find_window(w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    // This and the owner are answered before the desktop is turned away below: the desktop has
    // children but no siblings.
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->is_child() ? 0 : w->owner;
    if (hwnd == state().desktop) return 0;
    const std::vector<HWND>& list = siblings_of(*w);
    if (list.empty()) return 0;
    // The window may be absent from the list, so the next and previous cases test for the end
    // before they step.
    auto at = std::find(list.begin(), list.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return at == list.end() || at + 1 == list.end() ? 0 : *(at + 1);
    case GW_HWNDPREV: return at == list.begin() || at == list.end() ? 0 : *(at - 1);
    }
    return 0;
}

HWND GetNextWindow(HWND hwnd, UINT direction) {
    if (direction != GW_HWNDNEXT && direction != GW_HWNDPREV) return 0;
    return GetWindow(hwnd, direction);
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : state().desktop, GW_CHILD); }

HWND GetLastActivePopup(HWND owner) {
    Window* w = find_window(owner);
    if (!w) return 0;
    Window* popup = find_window(w->last_active_popup);
    // The remembered handle can be out of date, so the popup counts only while it exists, still
    // has this owner and is visible. Otherwise the owner stands for itself.
    if (popup && popup->owner == owner && popup->visible()) return popup->handle;
    return owner;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // Copied because the callback may create or destroy top-level windows and so change the live
    // list.
    std::vector<HWND> windows = top_windows();
    return enumerate(windows, proc, lParam);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* w = find_window(parent);
    if (!w || !proc) return FALSE;
    std::vector<HWND> windows;
    collect_descendants(*w, windows);
    return enumerate(windows, proc, lParam);
}

BOOL EnumTaskWindows(HTASK task, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    std::vector<HWND> windows;
    // Looks at top-level windows only, and gathers them all before the first callback runs.
    for (HWND top : top_windows())
        if (Window* w = find_window(top); w && w->task == task) windows.push_back(top);
    return enumerate(windows, proc, lParam);
}

// Returns the frontmost match. An empty class key matches every class, and a null title matches
// every title.
HWND FindWindow(LPCSTR class_name, LPCSTR title) {
    const std::string class_key = name_key(class_name);
    for (HWND top : top_windows()) {
        Window* w = find_window(top);
        if (!w) continue;
        if (!class_key.empty()) {
            // A class can also be asked for by its atom, whose key is written as a number: atom
            // 49200 matches "#49200".
            const std::string atom_key = "#" + std::to_string(w->cls->atom);
            if (!same_name(w->cls->name, class_key) && class_key != atom_key) continue;
        }
        // The title must match exactly, including case. A value that is an integer and not a
        // string is ignored.
        if (title && !IS_INTRESOURCE(title) && w->text != title) continue;
        return top;
    }
    return 0;
}

void plat::user::set_system_menu_provider(SystemMenuProvider provider) { state().system_menu = std::move(provider); }

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    WindowSystem& ws = state();
    // Until a provider has been set, every window reports no system menu.
    if (!IsWindow(hwnd) || !ws.system_menu) return 0;
    return ws.system_menu(hwnd, revert);
}
