// Feeding the system queue, from a task or from any other thread.
#include <algorithm>

#include "input_queue.h"
#include "key_state.h"
#include "platform/input.h"
#include "platform/system.h"

using namespace plat;
using namespace plat::user;

namespace {

// Runs `queue_it` now on a task, else at the next task switch.
template <class Fn>
void on_processor(Fn queue_it) {
    // Input that arrives before the system exists is dropped.
    System* booted = System::get();
    if (!booted) return;
    if (booted->scheduler().current() != nullptr) {
        queue_it();
        return;
    }
    booted->scheduler().post_external(std::move(queue_it));
}

POINT clip_cursor(POINT p) {
    WindowSystem& ws = state();
    if (ws.cursor_clipped) {
        // The right and bottom edges are exclusive: a clip from 0 to 640 keeps x within 0..639.
        p.x = std::clamp(p.x, ws.cursor_clip.left, ws.cursor_clip.right - 1);
        p.y = std::clamp(p.y, ws.cursor_clip.top, ws.cursor_clip.bottom - 1);
    }
    return p;
}

InputEvent stamped(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    // Taken when the queued function runs, so input from another thread bears the time it reached
    // the queue.
    e.time = system().clock().ticks();
    return e;
}

void queue_mouse(InputEvent e) {
    WindowSystem& ws = state();
    e.point = clip_cursor(e.point);
    ws.cursor_pos = e.point;
    // The button is pressed before the flags are read, so a left-down event carries MK_LBUTTON and
    // the matching left-up does not.
    if (e.kind == InputEvent::Kind::MouseButton) press(ws.async_keys, button_key(e.button), e.down);
    e.mouse_keys = mouse_key_flags();
    queue_input(std::move(e));
}

}  // namespace

namespace plat::user {

void post_mouse_move(POINT screen) {
    // Captures by value, because the function may run after the poster has returned.
    on_processor([screen] {
        InputEvent e = stamped(InputEvent::Kind::MouseMove);
        e.point = screen;
        queue_mouse(std::move(e));
    });
}

void post_mouse_button(MouseButton button, bool down, POINT screen) {
    on_processor([button, down, screen] {
        InputEvent e = stamped(InputEvent::Kind::MouseButton);
        e.point = screen;
        // The number later indexes tables ordered left, right, middle, so the enumerators must
        // keep that order.
        e.button = static_cast<int>(button);
        e.down = down;
        queue_mouse(std::move(e));
    });
}

void post_key(BYTE vk, BYTE scan, bool down, bool extended) {
    on_processor([vk, scan, down, extended] {
        WindowSystem& ws = state();
        InputEvent e = stamped(InputEvent::Kind::Key);
        e.vk = vk;
        e.scan = scan;
        e.down = down;
        e.extended = extended;
        e.point = ws.cursor_pos;
        // Read before press overwrites it; it is true when the key repeats while held.
        e.was_down = (ws.async_keys[vk] & kKeyDown) != 0;
        press(ws.async_keys, vk, down);
        // Read after press, so Alt's own press counts as alt and its release does not.
        e.alt = (ws.async_keys[VK_MENU] & kKeyDown) != 0;
        queue_input(std::move(e));
    });
}

void post_char(BYTE character) {
    on_processor([character] {
        InputEvent e = stamped(InputEvent::Kind::Char);
        // Leaves the key tables alone: the character is delivered as WM_CHAR without passing
        // through TranslateMessage.
        e.character = character;
        e.point = state().cursor_pos;
        queue_input(std::move(e));
    });
}

// Counts events for all tasks together; a run of mouse moves may count as one, since queue_input
// merges them.
std::size_t pending_input() { return has_state() ? state().system_queue.size() : 0; }

}  // namespace plat::user
