// The window procedure of the dialog class: the dialog procedure first,
// then the dialog manager's own answers.
#include "dialog_create.h"
#include "dialog_state.h"
#include "navigation.h"

using namespace plat::user;

namespace {

// Asks the dialog for a brush through WM_CTLCOLOR and uses COLOR_WINDOW when the answer is 0. A
// brush received that way is not deleted here, as it belongs to whoever answered; the fallback
// brush is made and deleted on each erase.
LRESULT on_erase_background(HWND dialog, HDC dc) {
    const auto asked = static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELPARAM(dialog, CTLCOLOR_DLG)));
    RECT client{};
    GetClientRect(dialog, &client);
    if (asked) {
        FillRect(dc, &client, asked);
        return TRUE;
    }
    HBRUSH window_colour = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(dc, &client, window_colour);
    DeleteObject(window_colour);
    return TRUE;
}

// The id goes in the low word and DC_HASDEFID in the high word, so a caller can tell a real answer
// from 0, which means no default button.
LRESULT on_get_default_id(HWND dialog) {
    const WORD id = default_button_id(dialog);
    return id ? MAKELPARAM(id, DC_HASDEFID) : 0;
}

LRESULT on_set_default_id(HWND dialog, WPARAM id) {
    auto info = dialog_info(dialog);
    if (!info) return FALSE;
    // Read before default_id is overwritten, so that it still names the button that has been the
    // default until now.
    const WORD old = default_button_id(dialog);
    info->default_id = id;
    const HWND focus = GetFocus();
    const bool push_has_focus = IsChild(dialog, focus) && is_push_button(dialog_code_of(focus));
    // While a push button inside the dialog has the focus, just the id is recorded and the button
    // styles stay as they are.
    if (!push_has_focus) {
        // Skipped when old and new are the same button, which would otherwise be redrawn as plain
        // and then as default again.
        if (HWND old_button = GetDlgItem(dialog, old); old_button && old != id)
            SendMessage(old_button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        if (HWND new_button = GetDlgItem(dialog, id); new_button && is_push_button(dialog_code_of(new_button)))
            SendMessage(new_button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    return TRUE;
}

// The low word of lParam chooses the meaning of wParam: nonzero makes it the handle of the control
// to focus, zero makes it a direction, where nonzero means the previous tab stop. A handle from
// outside the dialog is ignored.
LRESULT on_next_control(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = 0;
    if (LOWORD(static_cast<DWORD>(lParam))) {
        target = static_cast<HWND>(wParam);
        if (!IsChild(dialog, target)) return 0;
    } else {
        target = GetNextDlgTabItem(dialog, dialog_child_of(dialog, GetFocus()), wParam != 0);
    }
    focus_dialog_control(dialog, target);
    return 0;
}

// When the focus is not within the dialog, the control saved earlier is kept.
void save_focus(HWND dialog) {
    if (auto info = dialog_info(dialog))
        if (HWND control = dialog_child_of(dialog, GetFocus())) info->saved_focus = control;
}

// The focus leaves with the dialog's activation (or as it becomes an icon,
// which has none) and comes back to the same control.
LRESULT on_activate(HWND dialog, WPARAM wParam, LPARAM lParam) {
    auto info = dialog_info(dialog);
    if (!info) return DefWindowProc(dialog, WM_ACTIVATE, wParam, lParam);
    if (wParam == WA_INACTIVE) {
        save_focus(dialog);
        return 0;
    }
    // An icon takes no focus; saved_focus stays untouched until the dialog is activated in its
    // restored form.
    if (IsIconic(dialog)) return 0;
    HWND target = info->saved_focus;
    // The saved control may have been destroyed, or be one that cannot be reached now; the first
    // tab stop then takes its place.
    if (!IsChild(dialog, target) || !reachable(target)) target = GetNextDlgTabItem(dialog, 0, FALSE);
    if (target) focus_dialog_control(dialog, target);
    else DefWindowProc(dialog, WM_ACTIVATE, wParam, lParam);
    return 0;
}

// The dialog hands the focus on to a control by the same choice as on_activate. With no control to
// take it, the focus stays on the dialog.
LRESULT on_set_focus(HWND dialog) {
    auto info = dialog_info(dialog);
    HWND target = info ? info->saved_focus : 0;
    if (!IsChild(dialog, target) || !reachable(target)) target = GetNextDlgTabItem(dialog, 0, FALSE);
    if (target) focus_dialog_control(dialog, target);
    return 0;
}

// Turns closing into a click on Cancel, so the dialog procedure decides what happens. The message
// is posted even if there is no Cancel button, with 0 as the control handle; a disabled Cancel
// refuses the close with a beep.
LRESULT on_close(HWND dialog) {
    const HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
    return 0;
}

LRESULT on_nc_destroy(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if (auto info = dialog_info(dialog)) {
        // Deletes owned_font alone, which create_dialog sets. A font that came through WM_SETFONT
        // is stored in `font` and remains the sender's to delete.
        if (info->owned_font) DeleteObject(info->owned_font);
        info->owned_font = 0;
        info->font = 0;
        // Marks the record as ended for code that still holds it after forget_dialog.
        info->ended = true;
    }
    forget_dialog(dialog);
    return DefWindowProc(dialog, WM_NCDESTROY, wParam, lParam);
}

LRESULT on_set_font(HWND dialog, WPARAM font) {
    if (auto info = dialog_info(dialog)) info->font = static_cast<HFONT>(font);
    return 0;
}

LRESULT on_get_font(HWND dialog) {
    auto info = dialog_info(dialog);
    return info ? info->font : 0;
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (call_dialog_procedure(dialog, message, wParam, lParam, &answer)) return answer;
    // The dialog procedure may have destroyed the dialog while handling the message, and then the
    // default handling must not touch it.
    if (!IsWindow(dialog)) return 0;
    switch (message) {
    // Hands back `answer` even though the procedure did not claim the message, since start_dialog
    // reads it to decide on the focus.
    case WM_INITDIALOG: return answer;
    case WM_ERASEBKGND: return on_erase_background(dialog, static_cast<HDC>(wParam));
    case DM_GETDEFID: return on_get_default_id(dialog);
    case DM_SETDEFID: return on_set_default_id(dialog, wParam);
    case WM_NEXTDLGCTL: return on_next_control(dialog, wParam, lParam);
    case WM_ACTIVATE: return on_activate(dialog, wParam, lParam);
    case WM_SIZE:
        // The focus is saved here because on_activate does not restore it while the dialog is an
        // icon; the message still goes on to DefWindowProc.
        if (wParam == SIZE_MINIMIZED) save_focus(dialog);
        break;
    case WM_SETFOCUS: return on_set_focus(dialog);
    case WM_CLOSE: return on_close(dialog);
    case WM_NCDESTROY: return on_nc_destroy(dialog, wParam, lParam);
    case WM_SETFONT: return on_set_font(dialog, wParam);
    case WM_GETFONT: return on_get_font(dialog);
    // Zero means no brush, which leads on_erase_background to its own colour.
    case WM_CTLCOLOR: return 0;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}
