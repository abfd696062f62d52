// Loading and removing add-ins while the program runs.
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr int kPathRoom = 144;

WordApp* g_app = nullptr;  // the copy whose dialog runs

// Remove takes out the add-in chosen in the list, so it is grey while none is.
void update_remove(HWND dialog) {
    // LB_GETCURSEL gives a negative value when no row is chosen, so row 0 still counts as a
    // choice.
    const bool chosen = SendDlgItemMessage(dialog, IDC_ADDIN_LIST, LB_GETCURSEL, 0, 0) >= 0;
    enable_item(dialog, IDC_ADDIN_REMOVE, chosen);
}

void fill_list(HWND dialog) {
    // Emptying the list also drops its selection, so the refresh of Remove must come after the
    // refill.
    SendDlgItemMessage(dialog, IDC_ADDIN_LIST, LB_RESETCONTENT, 0, 0);
    for (const LoadedAddin& addin : g_app->addins())
        SendDlgItemMessage(dialog, IDC_ADDIN_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(addin.dos_path.c_str()));
    update_remove(dialog);
}

void add(HWND dialog) {
    char file[kPathRoom] = "";
    OPENFILENAME choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = dialog;
    // Pairs of label and pattern, each ended by a null. The written final null and the literal's
    // own make the double null that ends the list.
    choice.lpstrFilter = "Word Add-ins (*.WLL)\0*.WLL\0All Files (*.*)\0*.*\0";
    choice.nFilterIndex = 1;
    choice.lpstrFile = file;
    choice.nMaxFile = sizeof file;
    choice.lpstrTitle = "Add Template";
    choice.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (!GetOpenFileName(&choice)) return;
    if (!g_app->load_addin(file))
        MessageBox(dialog, "The add-in could not be loaded.", "Templates and Add-ins", MB_OK | MB_ICONEXCLAMATION);
    fill_list(dialog);
}

void remove(HWND dialog) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_ADDIN_LIST, LB_GETCURSEL, 0, 0);
    if (index < 0) return;
    // The row number serves as the index into addins(), so the list must keep the order in which
    // fill_list added the names.
    g_app->remove_addin(static_cast<std::size_t>(index));
    fill_list(dialog);
}

BOOL CALLBACK addin_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: fill_list(dialog); return TRUE;
    case WM_COMMAND:
        switch (wparam) {
        case IDC_ADDIN_LIST:
            // In a 16-bit WM_COMMAND the control id is in wparam and the notification code in the
            // high word of lparam.
            if (HIWORD(static_cast<DWORD>(lparam)) == LBN_SELCHANGE) update_remove(dialog);
            return TRUE;
        case IDC_ADDIN_ADD: add(dialog); return TRUE;
        case IDC_ADDIN_REMOVE: remove(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

void WordApp::manage_addins() {
    // The dialog procedure reaches its program only through g_app, so a second dialog is refused
    // while one is open. DialogBox returns only once the dialog has closed, and only then is the
    // pointer cleared.
    if (g_app != nullptr) return;
    g_app = this;
    DialogBox(instance_, "ADDINS", main_window_, addin_procedure);
    g_app = nullptr;
}

}  // namespace winword
