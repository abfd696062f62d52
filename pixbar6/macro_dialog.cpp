/*
 * Runs a modal dialog in which the user picks a command type in one list and a command of that
 * type in the other. choose_macro keeps the dialog's state on its own stack and passes the address
 * through DialogBoxParam; WM_INITDIALOG stores it in the window, and later commands fetch it from
 * there. Accepting writes the caller's MacroChoice and ends with 1; cancelling, or failing to
 * build the command lists, ends with 0 and leaves the choice untouched.
 */
#include "macro_dialog.h"

#include "addin_state.h"
#include "command_lists.h"
#include "control_record.h"
#include "resource_ids.h"
#include "win16/win16.h"

namespace pixbar6 {

namespace {

constexpr const char* kCaption = "PixBar 6";
constexpr const char* kChooseACommand = "Please select a command from the right-hand listbox";
constexpr int kChoiceOffset = DWL_USER;

// `type` has to match the commands listed at the moment, because accept derives the category from
// it and not from the list.
struct MacroDialog {
    MacroChoice* choice;
    WORD type;
};

MacroDialog* dialog_state(HWND dialog) { return static_cast<MacroDialog*>(kept_pointer(dialog, kChoiceOffset)); }

void fill_names(HWND dialog, WORD type) {
    const HWND names = GetDlgItem(dialog, IDC_MACRO_NAMES);
    // Redrawing is off while the list is refilled, so that it does not repaint for each string; it
    // must be turned on again before the repaint is requested.
    SendMessage(names, WM_SETREDRAW, FALSE, 0);
    SendMessage(names, LB_RESETCONTENT, 0, 0);
    const CommandList list;
    // An entry of type 0 ends the table; without a table the list box stays empty.
    if (list.entries() != nullptr)
        for (const CommandEntry* entry = list.entries(); entry->type != 0; ++entry)
            if (entry->type == type) SendMessage(names, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry->name));
    SendMessage(names, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(names, nullptr, TRUE);
}

BOOL initialise(HWND dialog, MacroDialog& d) {
    if (!build_builtin_list() || !build_command_list()) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    const HWND types = GetDlgItem(dialog, IDC_MACRO_TYPES);
    // The type number is also the id of its text in the string table.
    for (WORD type = kFirstCommandType; type <= kLastCommandType; ++type) {
        char text[64] = "";
        LoadString(state().instance, type, text, sizeof text);
        SendMessage(types, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SendMessage(types, LB_SETCURSEL, 0, 0);
    d.type = kFirstCommandType;
    fill_names(dialog, d.type);
    SetFocus(types);
    // FALSE tells Windows that the focus was set here; TRUE would move it to the default control.
    return FALSE;
}

void choose_type(HWND dialog, MacroDialog& d) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_MACRO_TYPES, LB_GETCURSEL, 0, 0);
    if (index < 0) return;
    // The six texts sort in the order of their numbers.
    d.type = static_cast<WORD>(kFirstCommandType + index);
    fill_names(dialog, d.type);
}

void accept(HWND dialog, MacroDialog& d) {
    const HWND names = GetDlgItem(dialog, IDC_MACRO_NAMES);
    const LRESULT index = SendMessage(names, LB_GETCURSEL, 0, 0);
    // With nothing selected the index is negative, and the dialog stays open after the message.
    if (index < 0) {
        MessageBox(dialog, kChooseACommand, kCaption, MB_OK);
        return;
    }
    char name[256] = "";
    // LB_GETTEXT takes no buffer size, so the length is asked first; 255 characters and the
    // terminator just fit.
    if (SendMessage(names, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) < static_cast<LRESULT>(sizeof name))
        SendMessage(names, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    lstrcpyn(d.choice->name, name, sizeof d.choice->name);
    d.choice->category = static_cast<BYTE>(category_of(d.type));
    EndDialog(dialog, 1);
}

}  // namespace

bool choose_macro(HWND owner, MacroChoice& choice) {
    MacroDialog d{&choice, kFirstCommandType};
    // DialogBoxParam answers -1 when the dialog cannot be made, so the test is for 1 and not for
    // non-zero.
    return DialogBoxParam(state().instance, "NEWMACRO", owner, NEWMACRODLGPROC, reinterpret_cast<LPARAM>(&d)) == 1;
}

}  // namespace pixbar6

extern "C" BOOL CALLBACK NEWMACRODLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace pixbar6;
    if (message == WM_INITDIALOG) {
        keep_pointer(dialog, kChoiceOffset, reinterpret_cast<void*>(lparam));
        return initialise(dialog, *dialog_state(dialog));
    }
    MacroDialog* d = dialog_state(dialog);
    // A command needs the pointer that WM_INITDIALOG stored; without one it goes to the default
    // handling.
    if (message != WM_COMMAND || d == nullptr) return FALSE;
    // In 16-bit Windows wparam is the control's id, and the high word of lparam is the
    // notification.
    const WORD notification = HIWORD(static_cast<DWORD>(lparam));
    switch (wparam) {
    case IDC_MACRO_TYPES:
        if (notification == LBN_SELCHANGE) choose_type(dialog, *d);
        return TRUE;
    case IDC_MACRO_NAMES:
        if (notification == LBN_DBLCLK) accept(dialog, *d);
        return TRUE;
    case IDOK: accept(dialog, *d); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    }
    return FALSE;
}
