/*
 * Plays the user for tests: finds windows by class, caption or control id, posts mouse and key
 * input, and reads back what controls show. The input functions queue their events and then call
 * pump, which runs the scheduler and dispatches messages until none are left, so a test can check
 * the result once the call returns. Points given with a window are client coordinates and are
 * turned into screen coordinates before posting.
 */
#include "testing/ui.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system.h"

namespace velm::testing::ui {

namespace {

using plat::user::MouseButton;

// A test whose windows never stop asking to be painted would pump for
// ever; past this many messages in a row the pump gives up.
constexpr int kMaxMessagesPerPump = 100000;
// The index of a character is the digit whose key types it with shift, so the order matters: '%'
// is at index 5 and becomes '5' with shift.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct Punctuation {
    char plain;
    char shifted;
    BYTE vk;
};
constexpr Punctuation kPunctuation[] = {
    {';', ':', 0xBA}, {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD}, {'.', '>', 0xBE}, {'/', '?', 0xBF},
    {'`', '~', 0xC0}, {'[', '{', 0xDB}, {'\\', '|', 0xDC}, {']', '}', 0xDD}, {'\'', '"', 0xDE},
};

// A scan code for a virtual key; the messages carry it, nothing decodes it.
BYTE scan_of(BYTE vk) { return static_cast<BYTE>(vk & 0x7F); }

POINT to_screen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

struct KeyStroke {
    BYTE vk = 0;
    bool shift = false;
};

// Finds the key and shift state that type `c`. Letters use their upper-case code as the key, so
// 'a' and 'A' both give 'A' and differ only in shift. On false, `stroke` is left untouched and
// type posts the character itself.
bool stroke_of(char c, KeyStroke* stroke) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
        *stroke = {static_cast<BYTE>(std::toupper(u)), std::isupper(u) != 0};
        return true;
    }
    if (std::isdigit(u)) {
        *stroke = {static_cast<BYTE>(u), false};
        return true;
    }
    // strchr also finds the terminating zero, at index 10, so '\0' must be ruled out or it would
    // pass for a shifted digit.
    if (const char* at = std::strchr(kShiftedDigits, c); at && c != '\0') {
        *stroke = {static_cast<BYTE>('0' + (at - kShiftedDigits)), true};
        return true;
    }
    switch (c) {
    case ' ': *stroke = {VK_SPACE, false}; return true;
    case '\r':
    case '\n': *stroke = {VK_RETURN, false}; return true;
    case '\t': *stroke = {VK_TAB, false}; return true;
    case '\b': *stroke = {VK_BACK, false}; return true;
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.plain == c) {
            *stroke = {p.vk, false};
            return true;
        }
        if (p.shifted == c) {
            *stroke = {p.vk, true};
            return true;
        }
    }
    return false;
}

}  // namespace

// Handling a message can wake another task, which can post more, so the pump ends only after a
// pass in which the scheduler went idle and the queue was empty. The count runs across passes, so
// tasks that keep feeding each other reach the limit too.
void pump() {
    plat::Scheduler& scheduler = plat::system().scheduler();
    for (int handled = 0; handled < kMaxMessagesPerPump;) {
        scheduler.run_until_idle();
        MSG msg;
        bool any = false;
        while (handled < kMaxMessagesPerPump && PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            any = true;
            ++handled;
            // WM_QUIT is counted but dropped, so a window that quits does not end the pump early.
            if (msg.message == WM_QUIT) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (!any) return;
    }
    ADD_FAILURE() << "the test task's messages never ran out";
}

namespace {

// Tests all of `roots` before going down, so a match at this level wins over one nested deeper.
// Below it the search is depth first: one root's whole subtree comes before the next root's
// children.
HWND find_in(const std::vector<HWND>& roots, const std::function<bool(HWND)>& match) {
    for (HWND hwnd : roots)
        if (match(hwnd)) return hwnd;
    for (HWND hwnd : roots) {
        std::vector<HWND> children;
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        if (HWND found = find_in(children, match)) return found;
    }
    return 0;
}

HWND find_anywhere(const std::function<bool(HWND)>& match) {
    std::vector<HWND> tops;
    for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT)) tops.push_back(top);
    return find_in(tops, match);
}

std::string class_of(HWND hwnd) {
    char name[256] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

std::string caption_of(HWND hwnd) {
    char text[512] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool same_text(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

HWND find_by_class(const std::string& class_name) {
    return find_anywhere([&](HWND hwnd) { return same_text(class_of(hwnd), class_name); });
}

HWND find_by_caption(const std::string& caption) {
    return find_anywhere([&](HWND hwnd) { return caption_of(hwnd) == caption; });
}

// Looks through nested children too, not just the direct ones. The style is checked because only
// in a child window does the GWW_ID word hold an id; elsewhere it is the menu.
HWND find_control(HWND parent, int id) {
    std::vector<HWND> roots{parent};
    return find_in(roots, [&](HWND hwnd) {
        return hwnd != parent && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) && GetWindowWord(hwnd, GWW_ID) == id;
    });
}

void move_to(HWND window, POINT client) {
    plat::user::post_mouse_move(to_screen(window, client));
    pump();
}

void click_screen(POINT screen, MouseButton button) {
    plat::user::post_mouse_move(screen);
    plat::user::post_mouse_button(button, true, screen);
    plat::user::post_mouse_button(button, false, screen);
    pump();
}

void click(HWND window, POINT client, MouseButton button) { click_screen(to_screen(window, client), button); }

void right_click(HWND window, POINT client) { click(window, client, MouseButton::Right); }

void double_click(HWND window, POINT client) {
    const POINT screen = to_screen(window, client);
    plat::user::post_mouse_move(screen);
    for (int i = 0; i < 2; ++i) {
        plat::user::post_mouse_button(MouseButton::Left, true, screen);
        plat::user::post_mouse_button(MouseButton::Left, false, screen);
    }
    pump();
}

void drag_screen(POINT from, POINT to) {
    // Everything is queued before the first message is handled: a press
    // may start a loop of its own (moving a window) that reads the rest.
    constexpr int kSteps = 4;
    plat::user::post_mouse_move(from);
    plat::user::post_mouse_button(MouseButton::Left, true, from);
    // Multiplying before dividing makes the last step land exactly on `to`: from 10 to 20 the
    // moves go to 12, 15, 17 and 20.
    for (int step = 1; step <= kSteps; ++step)
        plat::user::post_mouse_move({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    plat::user::post_mouse_button(MouseButton::Left, false, to);
    pump();
}

// Both points are converted before the drag begins, so a window that moves with the pointer does
// not shift the target.
void drag(HWND window, POINT from, POINT to) { drag_screen(to_screen(window, from), to_screen(window, to)); }

void key_down(BYTE vk) {
    plat::user::post_key(vk, scan_of(vk), true);
    pump();
}

void key_up(BYTE vk) {
    plat::user::post_key(vk, scan_of(vk), false);
    pump();
}

// Modifiers go down before the key and come up after it in reverse order, all queued before the
// pump.
void press(BYTE vk, bool shift, bool control, bool alt) {
    if (shift) plat::user::post_key(VK_SHIFT, scan_of(VK_SHIFT), true);
    if (control) plat::user::post_key(VK_CONTROL, scan_of(VK_CONTROL), true);
    if (alt) plat::user::post_key(VK_MENU, scan_of(VK_MENU), true);
    plat::user::post_key(vk, scan_of(vk), true);
    plat::user::post_key(vk, scan_of(vk), false);
    if (alt) plat::user::post_key(VK_MENU, scan_of(VK_MENU), false);
    if (control) plat::user::post_key(VK_CONTROL, scan_of(VK_CONTROL), false);
    if (shift) plat::user::post_key(VK_SHIFT, scan_of(VK_SHIFT), false);
    pump();
}

// Each character is pumped before the next is posted, so a key that moves the focus has done so by
// then.
void type(const std::string& text) {
    for (char c : text) {
        KeyStroke stroke;
        if (stroke_of(c, &stroke)) {
            press(stroke.vk, stroke.shift);
        } else {
            plat::user::post_char(static_cast<BYTE>(c));
            pump();
        }
    }
}

std::string control_text(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

namespace {

// A control that answers the count with an error, which is negative, gives an empty list.
std::vector<std::string> items_of(HWND control, UINT count_message, UINT text_message) {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessage(control, count_message, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = {};
        SendMessage(control, text_message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

}  // namespace

std::vector<std::string> list_items(HWND list) { return items_of(list, LB_GETCOUNT, LB_GETTEXT); }

std::vector<std::string> combo_items(HWND combo) { return items_of(combo, CB_GETCOUNT, CB_GETLBTEXT); }

}  // namespace velm::testing::ui
