// The dialog manager's keyboard interface.
#include "dialog_create.h"
#include "dialog_state.h"
#include "navigation.h"

using namespace plat::user;

namespace {

bool shift_down() { return GetKeyState(VK_SHIFT) < 0; }

// A null target leaves the focus where it is; that is what GetNextDlgTabItem gives for a dialog
// without controls.
void move_focus(HWND dialog, HWND target) {
    if (target) focus_dialog_control(dialog, target);
}

bool on_tab(HWND dialog, HWND focus) {
    move_focus(dialog, GetNextDlgTabItem(dialog, focus, shift_down()));
    return true;
}

// Left and Up go back, Right and Down go forward, inside the focus control's group. The target
// equals the focus when no other control of the group is reachable, and is null when the focus is
// in no control of the dialog. The key is used up in both cases.
bool on_arrow(HWND dialog, HWND focus, WPARAM key) {
    const bool previous = key == VK_LEFT || key == VK_UP;
    const HWND target = GetNextDlgGroupItem(dialog, focus, previous);
    if (!target || target == focus) return true;
    move_focus(dialog, target);
    // Arriving at a radio button also chooses it, so the dialog gets a BN_CLICKED for an arrow
    // key.
    if (dialog_code_of(target) & DLGC_RADIOBUTTON) press_button(dialog, target);
    return true;
}

// The command goes out even when no control has the id, with 0 in place of the button. Escape
// therefore reaches a dialog without a Cancel button as IDCANCEL. A disabled button blocks the
// command and beeps.
void send_command(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(button, BN_CLICKED));
}

bool on_enter(HWND dialog, HWND focus) {
    if (focus && IsChild(dialog, focus) && is_push_button(dialog_code_of(focus))) {
        send_command(dialog, GetDlgCtrlID(focus));
        return true;
    }
    const LRESULT answer = SendMessage(dialog, DM_GETDEFID, 0, 0);
    // The low word of the answer is an id only when the high word is DC_HASDEFID; otherwise Enter
    // means IDOK.
    const bool has_default = HIWORD(static_cast<DWORD>(answer)) == DC_HASDEFID;
    send_command(dialog, has_default ? LOWORD(static_cast<DWORD>(answer)) : IDOK);
    return true;
}

// False sends the key on to the focus window through IsDialogMessage. The control's dialog code is
// asked per key, so an edit can keep the arrows and still let Tab move on.
bool on_key_down(HWND dialog, HWND focus, LRESULT code, const MSG& msg) {
    switch (msg.wParam) {
    case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
        return on_tab(dialog, focus);
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) return false;
        return on_arrow(dialog, focus, msg.wParam);
    case VK_RETURN:
        if (code & DLGC_WANTALLKEYS) return false;
        return on_enter(dialog, focus);
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS) return false;
        send_command(dialog, IDCANCEL);
        return true;
    }
    return false;
}

bool on_mnemonic(HWND dialog, HWND focus, WPARAM character) {
    const std::vector<HWND> controls = controls_with_mnemonic(dialog, focus, static_cast<char>(character));
    if (controls.empty()) return false;
    // The list starts after the focus, so the front is the nearest match going forward, and
    // repeated presses walk through controls that share a letter.
    choose_by_mnemonic(dialog, controls.front(), controls.size() > 1);
    return true;
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog)) return FALSE;
    // Messages for other windows are refused, and the caller has to dispatch them itself.
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    const HWND focus = GetFocus();
    // The focus window answers for its keys; moving starts from its control.
    const HWND target = dialog_child_of(dialog, focus);
    const LRESULT code = target ? dialog_code_of(focus, msg) : 0;
    const bool keyboard = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    if (keyboard && !(code & DLGC_WANTMESSAGE)) {
        switch (msg->message) {
        case WM_KEYDOWN:
            if (on_key_down(dialog, target, code, *msg)) return TRUE;
            break;
        case WM_CHAR:
            if (code & DLGC_WANTCHARS) break;
            // Plain letters choose controls when the focus takes no text.
            if (msg->wParam > ' ' && on_mnemonic(dialog, target, msg->wParam)) return TRUE;
            // Tab, Enter and Escape characters stop here, so a control that wants no characters
            // never gets them.
            if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B) return TRUE;
            break;
        case WM_SYSCHAR:
            if (on_mnemonic(dialog, target, msg->wParam)) return TRUE;
            break;
        }
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
