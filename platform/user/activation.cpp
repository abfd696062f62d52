// Activation, focus, capture and enabling.
#include "messaging.h"
#include "platform/system.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

void tell_task_windows(HTASK task, BOOL activating, HTASK other) {
    if (task == 0) return;
    Window* desktop = find_window(state().desktop);
    // A copy of the list, because a WM_ACTIVATEAPP handler may create, destroy or reorder windows;
    // each handle is looked up again for the same reason.
    std::vector<HWND> tops = desktop->children;
    for (HWND top : tops)
        if (Window* w = find_window(top); w && w->task == task)
            SendMessage(top, WM_ACTIVATEAPP, static_cast<WPARAM>(activating), MAKELPARAM(other, 0));
}

bool can_activate(const Window& w) { return w.visible() && w.enabled() && !w.destroying; }

// The window that takes over from `going`: its owner, else the frontmost
// window that is not an icon, else the frontmost icon.
HWND successor_of(const Window* going) {
    if (Window* owner = going ? find_window(going->owner) : nullptr; owner && can_activate(*owner))
        return owner->handle;
    HWND icon = 0;
    for (HWND top : find_window(state().desktop)->children) {
        Window* candidate = find_window(top);
        if (candidate == going || !candidate || !can_activate(*candidate)) continue;
        if (!candidate->iconic()) return top;
        if (!icon) icon = top;
    }
    return icon;
}

void deactivate(HWND old, HWND next) {
    Window* w = find_window(old);
    if (!w) return;
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(next, IsIconic(old) ? 1 : 0));
}

}  // namespace

namespace plat::user {

// Moves the active state to the top-level window of `hwnd`. The old window and its task are told
// while ws.active still names the old window; the new task and window are told after it has
// changed. Each message runs window code that may destroy or activate windows, which is why the
// state is checked again between steps.
void activate(HWND hwnd, WPARAM how) {
    WindowSystem& ws = state();
    Window* top = top_level_of(find_window(hwnd));
    if (!top || top->handle == ws.active) return;
    const HWND next = top->handle;
    const HWND old = ws.active;
    const HTASK old_task = ws.active_task;
    const HTASK new_task = top->task;
    deactivate(old, next);
    // The old window's handlers may have destroyed `next`; ws.active has not been changed yet at
    // this point.
    if (!IsWindow(next)) return;
    if (old_task != new_task) tell_task_windows(old_task, FALSE, new_task);
    ws.active = next;
    ws.active_task = new_task;
    if (Window* owner = find_window(top->owner)) owner->last_active_popup = next;
    // Brings the window to the front unless it is there already. SWP_NOACTIVATE keeps SetWindowPos
    // from starting another activation.
    if (siblings_of(*top).empty() || siblings_of(*top).front() != next)
        SetWindowPos(next, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (old_task != new_task) tell_task_windows(new_task, TRUE, old_task);
    // A handler has activated another window meanwhile; going on would tell two windows that they
    // are active.
    if (ws.active != next) return;
    SendMessage(next, WM_NCACTIVATE, TRUE, 0);
    SendMessage(next, WM_ACTIVATE, how, MAKELPARAM(old, IsIconic(next) ? 1 : 0));
    focus_follows_activation(next);
}

void focus_follows_activation(HWND active) {
    WindowSystem& ws = state();
    Window* w = find_window(active);
    if (!w || ws.active != active) return;
    Window* focus = find_window(ws.focus);
    // An active icon has no focus: the keys go to it as system keys.
    if (w->iconic()) {
        if (focus) SetFocus(0);
        return;
    }
    // The window's WM_ACTIVATE put the focus where it belongs, or left it.
    if (!focus || !is_descendant(*focus, active)) SetFocus(active);
}

// Does nothing unless `going` is the active window. With no successor, `going` is still told that
// it is inactive before the active window and the focus are cleared.
void activate_next(HWND going) {
    WindowSystem& ws = state();
    if (ws.active != going) return;
    const HWND next = successor_of(find_window(going));
    if (next) {
        activate(next, WA_ACTIVE);
        return;
    }
    deactivate(going, 0);
    ws.active = 0;
    if (ws.focus != 0) SetFocus(0);
}

void release_window_state(Window& w) {
    WindowSystem& ws = state();
    // The capture is dropped without a message, also when a descendant of `w` holds it.
    if (Window* capture = find_window(ws.capture); capture && is_descendant(*capture, w.handle)) ws.capture = 0;
    if (Window* focus = find_window(ws.focus); focus && is_descendant(*focus, w.handle)) {
        Window* parent = w.is_child() ? find_window(w.parent) : nullptr;
        if (parent && !parent->destroying && parent->visible()) SetFocus(parent->handle);
        else SetFocus(0);
    }
    if (ws.active == w.handle) activate_next(w.handle);
    // activate returns early if the successor dies while the old window is being told, which
    // leaves `w` active; this clears it all the same.
    if (ws.active == w.handle) ws.active = 0;
}

}  // namespace plat::user

HWND SetActiveWindow(HWND hwnd) {
    WindowSystem& ws = state();
    const HWND old = ws.active;
    Window* w = find_window(hwnd);
    if (!w || w->is_child() || !can_activate(*w)) return old;
    activate(hwnd, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return state().active; }

HWND SetFocus(HWND hwnd) {
    WindowSystem& ws = state();
    const HWND old = ws.focus;
    if (hwnd == 0) {
        ws.focus = 0;
        if (IsWindow(old)) SendMessage(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    Window* w = find_window(hwnd);
    if (!w || hwnd == ws.desktop) return 0;
    // One disabled window anywhere up the parent chain refuses the focus. An iconic ancestor does
    // too, but the window itself may be an icon.
    for (Window* at = w; at && at->handle != ws.desktop; at = find_window(at->parent))
        if (!at->enabled() || (at != w && at->iconic())) return 0;
    if (hwnd == old) return old;
    Window* top = top_level_of(w);
    if (top && top->handle != ws.active) {
        activate(top->handle, WA_ACTIVE);
        // Activation may have set the focus already (DefWindowProc does).
        if (ws.focus == hwnd) return old;
    }
    // Read again, because activate may have moved the focus: the window that loses it now can
    // differ from `old`, which is still what the caller gets back.
    const HWND previous = ws.focus;
    if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
    ws.focus = hwnd;
    // The WM_KILLFOCUS handler may have destroyed either window.
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, IsWindow(previous) ? previous : 0, 0);
    return old;
}

HWND GetFocus() { return state().focus; }

HWND SetCapture(HWND hwnd) {
    WindowSystem& ws = state();
    const HWND old = ws.capture;
    if (hwnd != 0 && !IsWindow(hwnd)) return old;
    ws.capture = hwnd;
    return old;
}

void ReleaseCapture() { state().capture = 0; }

HWND GetCapture() { return state().capture; }

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w && w->enabled();
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    // Holds a shared reference, so the Window object outlives the messages sent below even if a
    // handler destroys the window.
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w) return FALSE;
    const BOOL was_disabled = !w->enabled();
    if (enable && was_disabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
        WindowSystem& ws = state();
        // Sent before the disabled style is set, so the window that holds the capture can end its
        // mouse work while still enabled.
        if (Window* capture = find_window(ws.capture); capture && is_descendant(*capture, hwnd))
            SendMessage(ws.capture, WM_CANCELMODE, 0, 0);
        w->style |= WS_DISABLED;
        if (Window* focus = find_window(ws.focus); focus && is_descendant(*focus, hwnd)) SetFocus(0);
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return was_disabled;
}
