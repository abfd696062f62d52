#include "help_key.h"

#include "win16/afxwin.h"

namespace {

// Bit 31 of a key message's lParam: set while the key goes up; bit 30: set
// when the key was down already (a press repeated while it is held).
constexpr LPARAM kKeyUpBit = static_cast<LPARAM>(1) << 31;
constexpr LPARAM kWasDownBit = static_cast<LPARAM>(1) << 30;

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

LRESULT CALLBACK CHelpKey::KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    // Only a first press taken from the queue; a look without taking it, and
    // the repeats of a held key, do nothing.
    if (code == HC_ACTION && wParam == VK_F1 && (lParam & (kKeyUpBit | kWasDownBit)) == 0) {
        // Posted to the main window, which outlives every dialog; its commands
        // reach the application as a dialog's do. The key goes on as well, so
        // that it still counts as a press (the splash goes).
        if (IsWindow(g_hMainWindow)) PostMessage(g_hMainWindow, WM_COMMAND, ID_HELP, 0);
    }
    return CallNextHookEx(g_hHelpHook, code, wParam, lParam);
}
