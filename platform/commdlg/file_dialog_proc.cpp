// The dialog procedure of the file dialogs: the hook sees each message
// first and a nonzero answer ends its handling; WM_INITDIALOG reaches the
// hook after the dialog has filled its controls, with the caller's record.
#include <cstring>
#include <map>

#include "file_dialog.h"
#include "item_drawing.h"
#include "path_text.h"

namespace plat::commdlg {

namespace {

// The dialogs that are up, by window: file dialogs nest (a hook may open another).
std::map<HWND, FileDialog*>& open_dialogs() {
    // Built on first use and shared by all runs; initialize adds an entry and the destructor
    // removes it.
    static std::map<HWND, FileDialog*> dialogs;
    return dialogs;
}

constexpr int kMaxItemText = 1024;

}  // namespace

// The system hands out these message numbers at run time, the same for everyone who registers the
// same string. That is how a hook or owner recognises them, and why they are members and not
// constants.
FileDialog::FileDialog(OPENFILENAME& record, DialogKind kind)
    : record_(record),
      kind_(kind),
      file_ok_message_(RegisterWindowMessage(FILEOKSTRING)),
      selection_message_(RegisterWindowMessage(LBSELCHSTRING)),
      share_message_(RegisterWindowMessage(SHAREVISTRING)),
      help_message_(RegisterWindowMessage(HELPMSGSTRING)) {}

// The entry goes with the object and not with the window, so messages that arrive while the dialog
// closes still reach handle. dialog_ is 0 if WM_INITDIALOG never came.
FileDialog::~FileDialog() {
    if (dialog_) open_dialogs().erase(dialog_);
}

FileDialog* FileDialog::of(HWND dialog) {
    auto found = open_dialogs().find(dialog);
    return found == open_dialogs().end() ? nullptr : found->second;
}

BOOL CALLBACK FileDialog::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // show passes the run as the dialog's parameter; once initialize has stored it, later
        // messages find it by window.
        auto* run = reinterpret_cast<FileDialog*>(lParam);
        if (!run) return FALSE;
        return run->initialize(dialog, wParam);
    }
    if (FileDialog* run = of(dialog)) return run->handle(message, wParam, lParam);
    // Before WM_INITDIALOG only the owner-drawn lists ask for their height.
    if (message == WM_MEASUREITEM) return measure_item(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    return FALSE;
}

BOOL FileDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    UINT answer = 0;
    if (call_hook(message, wParam, lParam, &answer) && answer) return static_cast<BOOL>(answer);
    switch (message) {
    // The control's id is in wParam and the notification code in the high word of lParam.
    case WM_COMMAND: return command(wParam, HIWORD(static_cast<DWORD>(lParam)));
    case WM_MEASUREITEM: return measure_item(dialog_, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM: return draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    }
    return FALSE;
}

BOOL FileDialog::command(WORD id, WORD code) {
    switch (id) {
    case IDOK: press_ok(); return TRUE;
    case IDCANCEL: end(false, 0); return TRUE;
    case pshHelp: show_help(); return TRUE;
    case lst1:
        if (code == LBN_SELCHANGE) file_selection_changed();
        // The first click has already sent LBN_SELCHANGE, so the name is in the box when press_ok
        // runs.
        if (code == LBN_DBLCLK) press_ok();
        return TRUE;
    case lst2:
        if (code == LBN_SELCHANGE)
            notify_selection(lst2, static_cast<int>(SendDlgItemMessage(dialog_, lst2, LB_GETCURSEL, 0, 0)),
                             CD_LBSELCHANGE);
        if (code == LBN_DBLCLK) open_directory_entry(static_cast<int>(SendDlgItemMessage(dialog_, lst2, LB_GETCURSEL, 0, 0)));
        return TRUE;
    case cmb1:
        if (code == CBN_SELCHANGE) type_changed();
        return TRUE;
    case cmb2:
        if (code == CBN_SELCHANGE) drive_changed();
        return TRUE;
    }
    return FALSE;
}

// Tells whether a hook ran. Without one, answer keeps the caller's starting value: 0 in handle,
// TRUE in initialize.
bool FileDialog::call_hook(UINT message, WPARAM wParam, LPARAM lParam, UINT* answer) const {
    if (!flag(OFN_ENABLEHOOK) || !record_.lpfnHook) return false;
    *answer = record_.lpfnHook(dialog_, message, wParam, lParam);
    return true;
}

void FileDialog::show_help() {
    if (record_.hwndOwner)
        SendMessage(record_.hwndOwner, help_message_, dialog_, reinterpret_cast<LPARAM>(&record_));
}

// run_file_dialog reads accepted_ and error_ after the dialog has closed; from the dialog's own
// result it needs just the -1 that means failure.
void FileDialog::end(bool accepted, DWORD error) {
    accepted_ = accepted;
    error_ = error;
    EndDialog(dialog_, accepted ? IDOK : IDCANCEL);
}

std::string FileDialog::item_text(int id) const {
    char text[kMaxItemText] = {};
    GetDlgItemText(dialog_, id, text, sizeof text);
    return text;
}

void FileDialog::set_item_text(int id, const std::string& text) const {
    // A caller's template may lack the control.
    if (item(id)) SetDlgItemText(dialog_, id, text.c_str());
}

BOOL FileDialog::initialize(HWND dialog, WPARAM focus) {
    // The handle and the map entry come before any control is touched: item needs dialog_, and
    // messages caused by the calls below find the run through the map.
    dialog_ = dialog;
    open_dialogs()[dialog] = this;
    if (record_.lpstrTitle) SetWindowText(dialog, record_.lpstrTitle);
    if (HWND read_only = item(chx1)) {
        CheckDlgButton(dialog, chx1, flag(OFN_READONLY) ? 1 : 0);
        if (flag(OFN_HIDEREADONLY)) ShowWindow(read_only, SW_HIDE);
    }
    if (HWND help = item(pshHelp); help && !flag(OFN_SHOWHELP)) ShowWindow(help, SW_HIDE);
    // Several names may need more room than one path, so multiple selection gets no limit here.
    if (!flag(OFN_ALLOWMULTISELECT))
        SendDlgItemMessage(dialog, edt1, EM_LIMITTEXT, static_cast<WPARAM>(kMaxPathText - 1), 0);
    // Goes before the lists are filled, because they show the current directory.
    if (record_.lpstrInitialDir && *record_.lpstrInitialDir) {
        WORD ignored = 0;
        change_directory(std::string(record_.lpstrInitialDir, strnlen(record_.lpstrInitialDir, kMaxPathText)),
                         &ignored);
    }
    const std::string first_name = trimmed(std::string(record_.lpstrFile, strnlen(record_.lpstrFile, record_.nMaxFile)));
    fill_type_list();
    // Must follow fill_type_list, whose choice of pattern it replaces, and precede refresh_places,
    // which lists files by pattern_.
    if (has_wildcards(first_name)) apply_pattern(first_name);
    refresh_places();
    // With "*.txt" or an empty lpstrFile the box shows the pattern; with "a.txt" it shows that
    // name.
    set_item_text(edt1, first_name.empty() || has_wildcards(first_name) ? pattern_ : first_name);

    // TRUE lets the dialog manager set the focus; a hook that has set it itself answers FALSE.
    UINT answer = TRUE;
    if (call_hook(WM_INITDIALOG, focus, reinterpret_cast<LPARAM>(&record_), &answer)) return static_cast<BOOL>(answer);
    return TRUE;
}

}  // namespace plat::commdlg
