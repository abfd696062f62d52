/*
 * Keeps a per-boot table from dialog windows to their DialogInfo and calls dialog procedures. The
 * records are shared pointers, so a holder such as the modal loop can still read one after its
 * dialog is forgotten. The procedure itself is stored as a handle in the window's extra bytes and
 * turned back into a pointer for each message.
 */
#include "dialog_state.h"

#include <map>

#include "per_boot.h"

namespace plat::user {

namespace {

using DialogProcedure = std::remove_pointer_t<DLGPROC>;

struct DialogTable {
    std::map<HWND, std::shared_ptr<DialogInfo>> dialogs;
    bool class_registered = false;
};

DialogTable& table() { return per_boot<DialogTable>(); }

// Messages whose answer is the procedure's own return value rather than
// what it left in DWL_MSGRESULT.
bool answers_directly(UINT message) {
    switch (message) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<DialogInfo> dialog_info(HWND dialog) {
    auto& dialogs = table().dialogs;
    auto it = dialogs.find(dialog);
    if (it == dialogs.end()) return nullptr;
    // An entry can outlive its window; it is dropped at the next lookup, so callers never get a
    // record for a dead window.
    if (!IsWindow(dialog)) {
        dialogs.erase(it);
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<DialogInfo> make_dialog_info(HWND dialog) {
    auto info = std::make_shared<DialogInfo>();
    info->dialog = dialog;
    table().dialogs[dialog] = info;
    return info;
}

void forget_dialog(HWND dialog) { table().dialogs.erase(dialog); }

void ensure_dialog_class() {
    DialogTable& t = table();
    if (t.class_registered) return;
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DefDlgProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kDialogClass;
    // A failed registration leaves the flag false, and the next call tries again.
    t.class_registered = RegisterClass(&wc) != 0;
}

void set_dialog_procedure(HWND dialog, DLGPROC proc) {
    const FARPROC handle = proc ? MakeProcInstance(proc, 0) : 0;
    SetWindowLong(dialog, DWL_DLGPROC, static_cast<LONG>(handle));
}

bool call_dialog_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    const auto handle = static_cast<FARPROC>(GetWindowLong(dialog, DWL_DLGPROC));
    auto* proc = handle ? ProcPointerAs<DialogProcedure>(handle) : nullptr;
    if (proc == nullptr) return false;
    // Cleared first, so that a procedure that sets no result answers 0 and not the value left by
    // an earlier message.
    if (!answers_directly(message)) SetWindowLong(dialog, DWL_MSGRESULT, 0);
    const BOOL handled = proc(dialog, message, wParam, lParam);
    if (answers_directly(message)) {
        *answer = handled;
        // WM_INITDIALOG counts as handled even when the procedure returns 0, because there 0 is an
        // answer. For the others 0 means not handled.
        return message == WM_INITDIALOG || handled != 0;
    }
    if (!handled) return false;
    *answer = IsWindow(dialog) ? GetWindowLong(dialog, DWL_MSGRESULT) : 0;
    return true;
}

}  // namespace plat::user
