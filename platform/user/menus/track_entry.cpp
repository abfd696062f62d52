// Where tracking starts: the system commands SC_MOUSEMENU and SC_KEYMENU,
// the Alt and F10 keys, and TrackPopupMenu.
#include <cctype>

#include "../dialogs/per_boot.h"
#include "../rects.h"
#include "menu_bar.h"
#include "nonclient.h"
#include "popup_window.h"
#include "tracker.h"

using namespace plat;
using namespace plat::menus;

namespace {

// Bits of a key message's lParam.
constexpr LPARAM kAltDown = 1 << 29;
// Set when the key was already down before this message, which is how menu_key tells auto-repeat
// from a fresh press.
constexpr LPARAM kWasDown = 1 << 30;
// The low four bits of a system command's wParam belong to the system, so 0xF093 has to compare
// equal to 0xF090.
constexpr WPARAM kCommandMask = 0xFFF0;

// Kept between messages: alt_alone has to last from the press of Alt to its release, and tracking
// bars a second modal loop while one runs.
struct KeyMenuState {
    bool alt_alone = false;  // Alt went down and nothing else since
    bool tracking = false;
};
KeyMenuState& key_state() { return user::per_boot<KeyMenuState>(); }

// Climbs out of WS_CHILD windows, so a command that reaches a control acts on the window around
// it. The result is 0 when the parents run out.
HWND top_level_of(HWND window) {
    while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

void run(const TrackRequest& request) {
    KeyMenuState& state = key_state();
    // The owner's handlers run during tracking and may ask for a menu again; such a nested request
    // is dropped here.
    if (state.tracking) return;
    state.tracking = true;
    const TrackResult result = track(request);
    state.tracking = false;
    // The owner may have been destroyed while the loop ran. The command is posted, not sent, so
    // the owner handles it after the menus are closed and the flag is cleared.
    if (result.chosen && IsWindow(request.owner))
        PostMessage(request.owner, result.system ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(result.command), 0);
}

int entry_at(const std::vector<BarEntry>& entries, POINT p) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (user::contains(entries[i].rect, p)) return static_cast<int>(i);
    return -1;
}

// Tries the labels first and asks the owner by WM_MENUCHAR if none matches. The result indexes
// entries, not the bar: with a system box in front, bar item 0 is entry 1. A result of -1 means no
// match.
int entry_with_mnemonic(HWND window, const std::vector<BarEntry>& entries, char c) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].system()) {
            if (c == ' ') return static_cast<int>(i);
            continue;
        }
        const Menu* bar = find_menu(entries[i].menu);
        if (bar && mnemonic_of(label_of(bar->items[static_cast<std::size_t>(entries[i].position)])) == wanted)
            return static_cast<int>(i);
    }
    // The owner may know the item the character stands for.
    const HMENU bar = bar_menu_of(window);
    const LRESULT answer = SendMessage(window, WM_MENUCHAR, static_cast<BYTE>(c), MAKELPARAM(0, bar));
    if (HIWORD(static_cast<DWORD>(answer)) != MNC_EXECUTE) return -1;
    const int position = LOWORD(static_cast<DWORD>(answer));
    // The system box has position -1, which a 16-bit word taken from the answer cannot equal, so
    // the owner can pick bar items but not the box.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].position == position) return static_cast<int>(i);
    return -1;
}

void track_by_mouse(HWND window, POINT p) {
    const std::vector<BarEntry> entries = bar_entries(window);
    const int entry = entry_at(entries, p);
    if (entry < 0) return;
    run({.owner = window, .bar = true, .start_entry = entry, .open_start = true, .by_mouse = true});
}

void track_by_key(HWND window, char c) {
    const std::vector<BarEntry> entries = bar_entries(window);
    if (entries.empty()) return;
    if (c == 0) {
        // Alt alone selects the first menu of the bar, or the system box.
        const int entry = entries.size() > 1 && entries.front().system() ? 1 : 0;
        // The entry is selected but its popup stays shut; the arrow keys, Enter or a mnemonic go
        // on from there.
        run({.owner = window, .bar = true, .start_entry = entry});
        return;
    }
    const int entry = entry_with_mnemonic(window, entries, c);
    if (entry < 0) {
        MessageBeep(0);
        return;
    }
    // With both flags set, Tracker::run passes the entry to act_on_entry, so a bar item that is a
    // plain command is chosen at once without a popup.
    run({.owner = window, .bar = true, .start_entry = entry, .open_start = true, .select_first = true});
}

}  // namespace

namespace plat::menus {

void track_system_command(HWND window, WPARAM command, LPARAM lParam) {
    const HWND top = top_level_of(window);
    if (!top || !IsWindowVisible(top)) return;
    if ((command & kCommandMask) == SC_MOUSEMENU) {
        const DWORD packed = static_cast<DWORD>(lParam);
        // The coordinates are signed 16-bit values: a click at x = -10 arrives as 0xFFF6 and would
        // turn into 65526 without the cast.
        track_by_mouse(top, {static_cast<std::int16_t>(LOWORD(packed)), static_cast<std::int16_t>(HIWORD(packed))});
        return;
    }
    track_by_key(top, static_cast<char>(LOWORD(static_cast<DWORD>(lParam))));
}

void menu_key(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    KeyMenuState& state = key_state();
    switch (message) {
    case WM_SYSKEYDOWN:
        if (wParam == VK_MENU) {
            // Auto-repeat must not arm the flag again: after Alt, F and more repeats of Alt, the
            // release of Alt would otherwise select the bar.
            if (!(lParam & kWasDown)) state.alt_alone = true;
        } else {
            state.alt_alone = false;
        }
        return;
    case WM_SYSKEYUP:
        if ((wParam == VK_MENU && state.alt_alone) || wParam == VK_F10) {
            state.alt_alone = false;
            SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
        } else if (wParam != VK_MENU) {
            // Another key went up with Alt down, though its press went to a
            // program's shortcut rather than here.
            state.alt_alone = false;
        }
        return;
    case WM_SYSCHAR:
        state.alt_alone = false;
        if ((lParam & kAltDown) && wParam != VK_TAB && wParam != VK_ESCAPE)
            SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return;
    }
}

}  // namespace plat::menus

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu) || !IsWindow(owner) || key_state().tracking) return FALSE;
    const SIZE size = popup_window_size(menu);
    if (flags & TPM_RIGHTALIGN) x -= size.cx;
    else if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
    // Tracking runs to its end inside this call. TRUE therefore says that the menu was tracked,
    // not that an item was chosen; the choice reaches the owner as a posted WM_COMMAND.
    run({.owner = owner, .by_mouse = true, .popup = menu, .popup_at = {x, y}, .right_button = (flags & TPM_RIGHTBUTTON) != 0});
    return TRUE;
}
