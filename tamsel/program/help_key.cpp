#include "help_key.h"

#include "win16/afxwin.h"

namespace {

// Bit 31 of a key message's lParam: set while the key goes up.
constexpr LPARAM kKeyUpBit = static_cast<LPARAM>(1) << 31;

// The one hook of the program; its procedure has no object to go by.
HHOOK g_hHelpHook = 0;
HWND g_hMainWindow = 0;

}  // namespace

CHelpKey::~CHelpKey() {
    if (m_hHook == 0) return;
    UnhookWindowsHookEx(m_hHook);
    g_hHelpHook = 0;
}

void CHelpKey::Install(HINSTANCE instance, HWND main_window) {
    if (m_hHook != 0) return;
    g_hMainWindow = main_window;
    m_hHook = SetWindowsHookEx(WH_KEYBOARD, KeyboardProc, instance, GetCurrentTask());
    g_hHelpHook = m_hHook;
}

// The active window when it is one of ours (a dialog), else the main window.
HWND CHelpKey::CommandTarget() {
    const HWND active = GetActiveWindow();
    if (active != 0 && GetWindowTask(active) == GetCurrentTask()) return active;
    return g_hMainWindow;
}

LRESULT CALLBACK CHelpKey::KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    // Only a press taken from the queue; a look without taking it does nothing.
    if (code == HC_ACTION && wParam == VK_F1 && (lParam & kKeyUpBit) == 0) {
        if (const HWND target = CommandTarget(); target != 0 && IsWindow(target)) {
            PostMessage(target, WM_COMMAND, ID_HELP, 0);
            return 1;  // the key itself goes no further
        }
    }
    return CallNextHookEx(g_hHelpHook, code, wParam, lParam);
}
