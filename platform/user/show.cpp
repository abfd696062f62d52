// Showing, hiding, minimizing to an icon, maximizing and restoring.
#include <algorithm>

#include "frame.h"
#include "messaging.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

// Keep leaves the style bits and the rectangle as they are.
enum class Shape { Keep, Normal, Minimized, Maximized };

struct ShowCommand {
    bool visible;
    Shape shape;
    bool activate;
};

// SW_MINIMIZE and SW_SHOWMINNOACTIVE decode alike; ShowWindow looks at the command itself to hand
// activation on for the first alone. An unknown command keeps the present visibility and shape.
ShowCommand decode(int command, const Window& w) {
    switch (command) {
    case SW_HIDE: return {false, Shape::Keep, false};
    case SW_SHOWNORMAL: return {true, Shape::Normal, true};
    case SW_SHOWMINIMIZED: return {true, Shape::Minimized, true};
    case SW_SHOWMAXIMIZED: return {true, Shape::Maximized, true};
    case SW_SHOWNOACTIVATE: return {true, Shape::Normal, false};
    case SW_SHOW: return {true, Shape::Keep, true};
    case SW_MINIMIZE: return {true, Shape::Minimized, false};
    case SW_SHOWMINNOACTIVE: return {true, Shape::Minimized, false};
    case SW_SHOWNA: return {true, Shape::Keep, false};
    case SW_RESTORE: return {true, Shape::Normal, true};
    }
    return {w.visible(), Shape::Keep, false};
}

// Any overlap counts, so an icon dragged between two slots blocks both. Visibility is not asked,
// so hidden icons hold their places too.
bool slot_taken(const RECT& slot, HWND except) {
    Window* desktop = find_window(state().desktop);
    for (HWND top : desktop->children) {
        Window* w = find_window(top);
        if (w && top != except && w->iconic() && !is_empty(intersect(w->window_rect, slot))) return true;
    }
    return false;
}

RECT free_icon_slot(const Window& w) {
    for (int n = 0;; ++n) {
        RECT slot = icon_slot(n);
        // The window itself is excepted because reshape has already marked it minimized while its
        // window_rect is still the full-size one, which would block the slots beneath it.
        if (!slot_taken(slot, w.handle)) return slot;
    }
}

// Changes the shape and rectangles; SetWindowPos then tells the window.
void reshape(Window& w, Shape shape, UINT& swp, RECT& target) {
    const bool child = w.is_child();
    const DWORD before = w.style;
    if (shape == Shape::Minimized && !w.iconic()) {
        // The normal rectangle is saved just when leaving the normal shape. A window at {20, 20,
        // 320, 220} that is maximized and then minimized still has that rectangle to restore to,
        // not the maximized one.
        if (!w.zoomed()) w.normal_rect = w.window_rect;
        w.style = (w.style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        target = child ? RECT{w.window_rect.left, w.window_rect.top, w.window_rect.left + frame_metrics().icon,
                              w.window_rect.top + frame_metrics().icon}
                       : free_icon_slot(w);
    } else if (shape == Shape::Maximized && !w.zoomed()) {
        // Coming from an icon, window_rect is the icon's, so the normal rectangle saved earlier is
        // kept.
        if (!w.iconic()) w.normal_rect = w.window_rect;
        MINMAXINFO info = ask_min_max(w);
        w.style = (w.style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        // Position and size become edges: position (0, 0) with size 640 by 480 gives {0, 0, 640,
        // 480}.
        target = {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                  info.ptMaxPosition.y + info.ptMaxSize.y};
    } else if (shape == Shape::Normal && (w.iconic() || w.zoomed())) {
        w.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        target = w.normal_rect;
    } else {
        // The window has the shape already, or Keep was asked. The flags and target stay
        // untouched, so the caller's SetWindowPos neither moves nor sizes it.
        return;
    }
    if (before != w.style) {
        // Callers start with both flags set; clearing them lets the new target take effect. The
        // frame is worked out again because the style bits it depends on have changed.
        swp &= ~(SWP_NOMOVE | SWP_NOSIZE);
        swp |= SWP_FRAMECHANGED;
    }
}

// Popups go away while their owner is an icon and come back with it.
void show_owned_popups(HWND owner, bool show) {
    // The handles are gathered first, since the messages sent below run window procedures that may
    // change the desktop's list.
    std::vector<HWND> owned;
    for (HWND top : find_window(state().desktop)->children)
        if (Window* w = find_window(top); w && w->owner == owner && !w->is_child()) owned.push_back(top);
    for (HWND hwnd : owned) {
        Window* w = find_window(hwnd);
        if (!w) continue;
        if (!show && w->visible()) {
            SendMessage(hwnd, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
            // The procedure may have destroyed the popup, which would leave the plain pointer w
            // dangling, so the handle is checked before w is used again.
            if (!IsWindow(hwnd)) continue;
            // This marks the popups hidden here. One that was hidden already gets no mark and so
            // stays hidden when the owner opens.
            w->hidden_with_owner = true;
            SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (show && w->hidden_with_owner) {
            w->hidden_with_owner = false;
            SendMessage(hwnd, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
            if (!IsWindow(hwnd)) continue;
            SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

WPARAM size_type(const Window& w) {
    if (w.iconic()) return SIZE_MINIMIZED;
    if (w.zoomed()) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

}  // namespace

namespace plat::user {

WPARAM size_type_of(const Window& w) { return size_type(w); }

// Applies a minimized or maximized style without showing or activating the window. The shape comes
// in by the style argument because reshape does nothing for a window that is already in it.
// Minimized wins if both bits are given.
void shape_hidden_window(HWND hwnd, DWORD style) {
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w) return;
    UINT swp = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    RECT target = w->window_rect;
    reshape(*w, (style & WS_MINIMIZE) ? Shape::Minimized : Shape::Maximized, swp, target);
    const POINT origin = parent_origin(*w);
    SetWindowPos(hwnd, 0, target.left - origin.x, target.top - origin.y, width(target), height(target), swp);
}

}  // namespace plat::user

BOOL ShowWindow(HWND hwnd, int command) {
    // The shared pointer keeps the Window object readable even if a procedure destroys the window
    // during one of the calls below; the IsWindow checks tell whether it still counts as one.
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    const bool was_visible = w->visible();
    ShowCommand show = decode(command, *w);
    // An icon may refuse to open by answering 0. The question comes before any change, so a
    // refusal leaves everything as it was.
    if (show.shape == Shape::Normal && w->iconic() && !SendMessage(hwnd, WM_QUERYOPEN, 0, 0)) return was_visible;
    if (!IsWindow(hwnd)) return FALSE;
    if (show.visible != was_visible) SendMessage(hwnd, WM_SHOWWINDOW, show.visible ? TRUE : FALSE, 0);
    if (!IsWindow(hwnd)) return FALSE;

    UINT swp = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    // Activating a top-level window also brings it to the front: without SWP_NOZORDER, the
    // HWND_TOP passed below takes effect.
    if (!show.activate || w->is_child()) swp |= SWP_NOACTIVATE;
    else swp &= ~SWP_NOZORDER;
    swp |= show.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    RECT target = w->window_rect;
    // Read before reshape changes the style, so that the two later tests can tell a window that
    // became an icon from one that opened.
    const bool was_iconic = w->iconic();
    reshape(*w, show.shape, swp, target);
    // Popups go before the owner shrinks and, further down, return after it has opened.
    if (!w->is_child() && !was_iconic && w->iconic()) show_owned_popups(hwnd, false);
    // Read now, since SetWindowPos may itself change the active window.
    const bool was_active = state().active == hwnd;
    const POINT origin = parent_origin(*w);
    SetWindowPos(hwnd, HWND_TOP, target.left - origin.x, target.top - origin.y, width(target), height(target), swp);
    if (!IsWindow(hwnd)) return was_visible;
    if (!w->is_child() && was_iconic && !w->iconic()) {
        show_owned_popups(hwnd, true);
        // The active icon opened: it hears of its activation again, so that
        // the focus goes back where it was (a dialog's control).
        if (was_active && show.activate && state().active == hwnd) {
            SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
            focus_follows_activation(hwnd);
        }
    }
    // Minimizing without activation hands activation on.
    if (command == SW_MINIMIZE && state().active == hwnd) activate_next(hwnd);
    // An icon holds no focus, so a focus left on something inside the window is dropped.
    if (w->iconic() && state().focus != 0 && is_descendant(*find_window(state().focus), hwnd)) SetFocus(0);
    return was_visible;
}

UINT ArrangeIconicWindows(HWND parent) {
    Window* holder = find_window(parent);
    if (!holder) return 0;
    // In the order they stand: row by row from the bottom, left to right.
    std::vector<HWND> icons;
    for (HWND child : holder->children)
        if (Window* w = find_window(child); w && w->visible() && w->iconic()) icons.push_back(child);
    // Larger tops come first: icons at (90, 440), (10, 360) and (10, 440) sort to (10, 440), (90,
    // 440), (10, 360).
    std::stable_sort(icons.begin(), icons.end(), [](HWND a, HWND b) {
        const RECT& ra = find_window(a)->window_rect;
        const RECT& rb = find_window(b)->window_rect;
        return ra.top != rb.top ? ra.top > rb.top : ra.left < rb.left;
    });
    const RECT area = holder->client_rect;
    for (std::size_t n = 0; n < icons.size(); ++n) {
        Window* w = find_window(icons[n]);
        // Moving an earlier icon runs window procedures, which may have destroyed this one.
        if (!w) continue;
        const RECT slot = icon_slot(static_cast<int>(n), area);
        const POINT origin = parent_origin(*w);
        SetWindowPos(icons[n], 0, slot.left - origin.x, slot.top - origin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return icons.empty() ? 0 : static_cast<UINT>(frame_metrics().icon_spacing);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w && w->iconic();
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w && w->zoomed();
}

BOOL OpenIcon(HWND hwnd) {
    if (!IsIconic(hwnd)) return FALSE;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // The window may have refused WM_QUERYOPEN, so the answer is taken from its shape afterwards.
    return !IsIconic(hwnd);
}

// Minimizes the window and does not destroy it; child windows are left alone.
void CloseWindow(HWND hwnd) {
    Window* w = find_window(hwnd);
    if (!w || w->is_child()) return;
    ShowWindow(hwnd, SW_MINIMIZE);
}
