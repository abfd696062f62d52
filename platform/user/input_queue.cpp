// Routing the system queue: mouse events to the capture window or the
// window under the cursor, keys to the focus (else the active window).
// A task takes an event only when it is routed to one of its windows, so
// input keeps its order across tasks.
#include "input_queue.h"

#include <cstdlib>

#include "filters.h"
#include "frame.h"
#include "hook_chain.h"
#include "key_state.h"
#include "pointing.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

constexpr UINT kButtonDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kButtonUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
// Client and non-client mouse messages lie at these distances.
constexpr UINT kDoubleClickOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

bool is_mouse(const InputEvent& e) {
    return e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::MouseButton;
}

void route(InputEvent& e) {
    WindowSystem& ws = state();
    e.routed = true;
    if (is_mouse(e)) {
        if (find_window(ws.capture)) {
            e.target = ws.capture;
            e.hit = HTCLIENT;
            e.hit_tested = true;
        } else {
            // Over no window the desktop window takes the event, so that
            // the mouse hooks see input anywhere on the screen.
            const HWND under = window_under(e.point, e.transparent);
            e.target = under ? under : ws.desktop;
        }
        return;
    }
    if (find_window(ws.focus)) e.target = ws.focus;
    else if (find_window(ws.active)) e.target = ws.active;
    else e.target = 0;
}

UINT mouse_message(const InputEvent& e, const Window& w, bool* is_double) {
    UINT message = WM_MOUSEMOVE;
    if (e.kind == InputEvent::Kind::MouseButton) message = e.down ? kButtonDown[e.button] : kButtonUp[e.button];
    *is_double = false;
    if (e.kind == InputEvent::Kind::MouseButton && e.down) {
        const LastClick& last = state().last_click;
        const bool client = e.hit == HTCLIENT;
        const bool allowed = !client || (w.cls->style & CS_DBLCLKS);
        const int distance = frame_metrics().double_click_distance;
        *is_double = allowed && last.valid && last.window == w.handle && last.message == message &&
                     e.time - last.time < state().double_click_ms &&
                     std::abs(e.point.x - last.point.x) <= distance &&
                     std::abs(e.point.y - last.point.y) <= distance;
        if (*is_double) message += kDoubleClickOffset;
    }
    if (e.hit != HTCLIENT) message -= kNonClientOffset;
    return message;
}

void remember_click(const InputEvent& e, const Window& w, bool was_double) {
    LastClick& last = state().last_click;
    if (e.kind != InputEvent::Kind::MouseButton || !e.down) return;
    if (was_double) {
        last.valid = false;
        return;
    }
    last = LastClick{w.handle, kButtonDown[e.button], e.time, e.point, true};
}

UINT key_message(const InputEvent& e, bool to_active_only) {
    if (e.kind == InputEvent::Kind::Char) return WM_CHAR;
    const bool control = (state().async_keys[VK_CONTROL] & 0x80) != 0;
    const bool system_key = to_active_only || e.vk == VK_F10 || e.vk == VK_MENU || (e.alt && !control);
    if (system_key) return e.down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    return e.down ? WM_KEYDOWN : WM_KEYUP;
}

DWORD key_flags(const InputEvent& e) {
    DWORD flags = 1 | (static_cast<DWORD>(e.scan) << 16);
    if (e.extended) flags |= 1u << 24;
    if (e.alt) flags |= 1u << 29;
    if (e.was_down) flags |= 1u << 30;
    if (!e.down) flags |= 1u << 31;
    return flags;
}

MSG compose(const InputEvent& e, const Window& w, bool* is_double) {
    MSG msg{w.handle, 0, 0, 0, e.time, e.point};
    *is_double = false;
    if (is_mouse(e)) {
        msg.message = mouse_message(e, w, is_double);
        if (e.hit == HTCLIENT) {
            msg.wParam = e.mouse_keys;
            const int x = e.point.x - w.client_rect.left, y = e.point.y - w.client_rect.top;
            msg.lParam = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
        } else {
            msg.wParam = static_cast<WPARAM>(e.hit);
            msg.lParam = MAKELPARAM(static_cast<WORD>(e.point.x), static_cast<WORD>(e.point.y));
        }
        return msg;
    }
    const bool to_active_only = w.handle != state().focus;
    msg.message = key_message(e, to_active_only);
    msg.wParam = e.kind == InputEvent::Kind::Char ? e.character : e.vk;
    msg.lParam = static_cast<LPARAM>(key_flags(e));
    return msg;
}

// A hook answering non-zero throws the event away.
bool hooks_discard(const InputEvent& e, const MSG& msg, bool remove) {
    const int code = remove ? HC_ACTION : HC_NOREMOVE;
    if (is_mouse(e)) {
        if (!hooks_installed(WH_MOUSE)) return false;
        MOUSEHOOKSTRUCT info{e.point, msg.hwnd, static_cast<UINT>(e.hit), 0};
        return call_hooks(WH_MOUSE, code, static_cast<WPARAM>(msg.message), reinterpret_cast<LPARAM>(&info)) != 0 &&
               remove;
    }
    if (!hooks_installed(WH_KEYBOARD)) return false;
    return call_hooks(WH_KEYBOARD, code, msg.wParam, msg.lParam) != 0 && remove;
}

// A click in an inactive window activates it unless it says otherwise;
// false when the click is eaten.
bool activate_on_click(const InputEvent& e, Window& w, const MSG& msg) {
    if (e.kind != InputEvent::Kind::MouseButton || !e.down || state().capture != 0) return true;
    Window* top = top_level_of(&w);
    if (!top || top->handle == state().active) return true;
    const LRESULT answer = SendMessage(w.handle, WM_MOUSEACTIVATE, top->handle,
                                       MAKELPARAM(static_cast<WORD>(e.hit), static_cast<WORD>(msg.message)));
    if (answer == MA_NOACTIVATE) return true;
    if (IsWindow(top->handle)) activate(top->handle, WA_CLICKACTIVE);
    return answer != MA_ACTIVATEANDEAT;
}

// A click in a child tells its parents, unless a window on the way asks
// not to be told.
void notify_parents_of_click(const InputEvent& e, const Window& w, const MSG& msg) {
    if (e.kind != InputEvent::Kind::MouseButton || !e.down || e.hit != HTCLIENT) return;
    const Window* child = &w;
    while (child->is_child() && !(child->ex_style & WS_EX_NOPARENTNOTIFY)) {
        Window* parent = find_window(child->parent);
        if (!parent) return;
        const POINT p{e.point.x - parent->client_rect.left, e.point.y - parent->client_rect.top};
        const UINT button_down = msg.message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : msg.message;
        SendMessage(parent->handle, WM_PARENTNOTIFY, static_cast<WPARAM>(button_down),
                    MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        if (!IsWindow(parent->handle)) return;
        child = parent;
    }
}

void activate_last_popup(const Window& owner) {
    const HWND popup = GetLastActivePopup(owner.handle);
    if (popup != owner.handle && IsWindowEnabled(popup) && IsWindowVisible(popup)) activate(popup, WA_CLICKACTIVE);
}

void set_cursor_for(const InputEvent& e, const Window& w, const MSG& msg) {
    if (!is_mouse(e) || state().capture != 0) return;
    const UINT mouse = e.hit == HTCLIENT ? msg.message : msg.message + kNonClientOffset;
    SendMessage(w.handle, WM_SETCURSOR, w.handle, MAKELPARAM(static_cast<WORD>(e.hit), static_cast<WORD>(mouse)));
}

// Hit-tests a routed mouse event on the task of its window; false when
// the window is transparent there and the event must be routed again.
bool hit_test_event(InputEvent& e) {
    if (e.hit_tested) return true;
    const LRESULT hit = SendMessage(e.target, WM_NCHITTEST, 0,
                                    MAKELPARAM(static_cast<WORD>(e.point.x), static_cast<WORD>(e.point.y)));
    if (static_cast<int>(static_cast<std::int16_t>(hit)) == HTTRANSPARENT) {
        e.transparent.push_back(e.target);
        e.routed = false;
        return false;
    }
    e.hit = static_cast<std::int16_t>(hit);
    e.hit_tested = true;
    return true;
}

// Ctrl+Esc asks for the task list rather than being a key of the window;
// Ctrl is down as of the keys the task took before this one.
bool asks_for_task_list(const InputEvent& e, const TaskQueue& queue) {
    return e.kind == InputEvent::Kind::Key && e.down && e.vk == VK_ESCAPE && !e.alt &&
           (queue.keys[VK_CONTROL] & 0x80) != 0;
}

// A task takes the input of its own windows, and any task that asks first
// takes the input of a window of no task (the desktop).
bool takes(const Task& task, const Window& w) { return w.task == task.handle || w.task == 0; }

}  // namespace

namespace plat::user {

void queue_input(InputEvent event) {
    auto& queue = state().system_queue;
    event.serial = state().next_input_serial++;
    if (event.kind == InputEvent::Kind::MouseMove && !queue.empty() &&
        queue.back().kind == InputEvent::Kind::MouseMove && !queue.back().hit_tested) {
        queue.back() = std::move(event);
        return;
    }
    queue.push_back(std::move(event));
}

bool has_input_for(const Task& task) {
    auto& queue = state().system_queue;
    while (!queue.empty()) {
        InputEvent& e = queue.front();
        // Capture and focus may have changed since it was last routed.
        if (!e.hit_tested) route(e);
        Window* w = find_window(e.target);
        if (w) return takes(task, *w);
        queue.pop_front();
    }
    return false;
}

bool take_input(Task& task, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    auto& queue = state().system_queue;
    auto still_first = [&queue](const InputEvent& e) { return !queue.empty() && queue.front().serial == e.serial; };
    while (!queue.empty()) {
        if (!queue.front().hit_tested) route(queue.front());
        std::shared_ptr<Window> w = share_window(queue.front().target);
        if (!w) {
            queue.pop_front();
            continue;
        }
        if (!takes(task, *w)) return false;
        // The procedures called from here may take input themselves: each
        // step works on a copy and goes on only while the event is first.
        InputEvent e = queue.front();
        if (is_mouse(e) && !e.hit_tested) {
            const bool answered = hit_test_event(e);
            if (!still_first(e)) continue;
            queue.front() = e;
            if (!answered || !IsWindow(w->handle)) continue;
        }
        if (e.kind == InputEvent::Kind::MouseButton && !w->enabled()) {
            // A disabled window swallows clicks; one that a popup disabled
            // (a dialog box) hands activation to that popup.
            queue.pop_front();
            if (e.down && !w->is_child()) activate_last_popup(*w);
            continue;
        }
        bool is_double = false;
        MSG msg = compose(e, *w, &is_double);
        if (!matches_window(filter, msg.hwnd) || !matches_range(msg.message, first, last)) return false;
        const bool discard = hooks_discard(e, msg, remove);
        if (!still_first(e)) continue;
        if (discard) {
            apply_to_task_keys(queue_of(task), e);
            queue.pop_front();
            continue;
        }
        if (remove && asks_for_task_list(e, queue_of(task))) {
            queue.pop_front();
            apply_to_task_keys(queue_of(task), e);
            if (Window* top = top_level_of(w.get())) PostMessage(top->handle, WM_SYSCOMMAND, SC_TASKLIST, 0);
            continue;
        }
        if (!remove) {
            *out = msg;
            return true;
        }
        queue.pop_front();
        apply_to_task_keys(queue_of(task), e);
        remember_click(e, *w, is_double);
        if (!activate_on_click(e, *w, msg)) continue;
        if (!IsWindow(w->handle)) continue;
        notify_parents_of_click(e, *w, msg);
        if (!IsWindow(w->handle)) continue;
        set_cursor_for(e, *w, msg);
        *out = msg;
        return true;
    }
    return false;
}

}  // namespace plat::user
