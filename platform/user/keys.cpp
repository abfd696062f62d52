// Key state and the translation of keys into characters.
#include <cstring>

#include "key_state.h"
#include "messaging.h"

using namespace plat;
using namespace plat::user;

namespace {

// Both the system's key table and each task's are changed by press, so they share one format and
// one toggle rule. TranslateMessage reads the task's table, which reflects the input that task has
// taken so far, so a character matches the Shift or Ctrl that preceded it in the queue even if the
// key has since been released. The mouse flags and GetAsyncKeyState read the system's table
// instead.
constexpr BYTE kCodeCtrlA = 1;  // Ctrl+A..Ctrl+Z give the codes 1..26
// Indexed by the digit, so it starts with the sign above 0: Shift+2 gives '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct OemKey {
    BYTE vk;
    char plain;
    char shifted;
};
// The punctuation keys of a US keyboard.
constexpr OemKey kOemKeys[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'},
    {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'},
    {0xDE, '\'', '"'},
};

bool down_in(const std::array<BYTE, 256>& keys, int vk) { return (keys[static_cast<BYTE>(vk)] & kKeyDown) != 0; }

// The character a key gives with the task's key state; 0 for none.
int character_of(BYTE vk, const std::array<BYTE, 256>& keys) {
    const bool shift = down_in(keys, VK_SHIFT);
    const bool control = down_in(keys, VK_CONTROL);
    const bool caps = (keys[VK_CAPITAL] & kKeyToggled) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl wins over Shift and Caps Lock: Ctrl+C gives 1 + 2 = 3.
        if (control) return kCodeCtrlA + (vk - 'A');
        // Shift and Caps Lock cancel each other, so with both on a letter is lower case.
        return (shift != caps) ? vk : vk - 'A' + 'a';
    }
    // Must stand before the cases below, so that Ctrl with a digit, Enter or Space gives no
    // character.
    if (control) return 0;
    if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    }
    for (const OemKey& key : kOemKeys)
        if (key.vk == vk) return shift ? key.shifted : key.plain;
    return 0;
}

int as_key_state(BYTE value) {
    int result = value & kKeyToggled;
    // Fills bits 7 to 15, so the 16-bit value is negative while the key is down: 0x81 becomes
    // 0xFF81, that is -127, while 0x01 stays 1.
    if (value & kKeyDown) result |= 0xFF80;
    return static_cast<std::int16_t>(result);
}

}  // namespace

namespace plat::user {

void press(std::array<BYTE, 256>& keys, BYTE vk, bool down) {
    BYTE& key = keys[vk];
    if (down) {
        // Flips only on the change from up to down, so a repeating key does not toggle again. From
        // 0x00, a press gives 0x81, the release 0x01, the next press 0x80 and its release 0x00.
        if (!(key & kKeyDown)) key ^= kKeyToggled;
        key |= kKeyDown;
    } else {
        key &= static_cast<BYTE>(~kKeyDown);
    }
}

BYTE button_key(int button) {
    constexpr BYTE kButtons[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    // There is no range check: `button` must be 0, 1 or 2.
    return kButtons[button];
}

void apply_to_task_keys(TaskQueue& queue, const InputEvent& e) {
    // Char events match neither test and change no key.
    if (e.kind == InputEvent::Kind::Key) press(queue.keys, e.vk, e.down);
    if (e.kind == InputEvent::Kind::MouseButton) press(queue.keys, button_key(e.button), e.down);
}

WPARAM mouse_key_flags() {
    const auto& keys = state().async_keys;
    WPARAM flags = 0;
    if (down_in(keys, VK_LBUTTON)) flags |= MK_LBUTTON;
    if (down_in(keys, VK_RBUTTON)) flags |= MK_RBUTTON;
    if (down_in(keys, VK_MBUTTON)) flags |= MK_MBUTTON;
    if (down_in(keys, VK_SHIFT)) flags |= MK_SHIFT;
    if (down_in(keys, VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

}  // namespace plat::user

int GetKeyState(int vk) {
    TaskQueue* queue = current_queue();
    return queue ? as_key_state(queue->keys[static_cast<BYTE>(vk)]) : 0;
}

int GetAsyncKeyState(int vk) {
    // Only the down bit: the toggle is a property of the queue's state.
    return as_key_state(static_cast<BYTE>(state().async_keys[static_cast<BYTE>(vk)] & kKeyDown));
}

void GetKeyboardState(BYTE* keys) {
    TaskQueue* queue = current_queue();
    if (!keys || !queue) return;
    // Copies the whole table, so the caller's buffer must hold 256 bytes.
    std::memcpy(keys, queue->keys.data(), queue->keys.size());
}

void SetKeyboardState(const BYTE* keys) {
    TaskQueue* queue = current_queue();
    if (!keys || !queue) return;
    // Replaces the state of the current task only; later TranslateMessage and GetKeyState calls
    // use it, while the system's table stays as it was.
    std::memcpy(queue->keys.data(), keys, queue->keys.size());
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    TaskQueue* queue = current_queue();
    if (!queue) return FALSE;
    const int character = character_of(static_cast<BYTE>(msg->wParam), queue->keys);
    // Keys such as Shift or the arrows give no character, and nothing is posted for them.
    if (character == 0) return FALSE;
    const UINT message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // The character comes next, ahead of what was posted before.
    queue->posted.push_front(MSG{msg->hwnd, message, static_cast<WPARAM>(character), msg->lParam, msg->time, msg->pt});
    return TRUE;
}

UINT GetDoubleClickTime() { return state().double_click_ms; }

void SetDoubleClickTime(UINT ms) {
    constexpr UINT kDefaultDoubleClickMs = 500;
    // Zero restores the default instead of making double clicks impossible, as mouse_message needs
    // the elapsed time to be below this value.
    state().double_click_ms = ms == 0 ? kDefaultDoubleClickMs : ms;
}
