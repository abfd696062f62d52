// The directory dialog "ChooseDir": a directory list, a drive list and the
// path display, ended by Choose, Help or Cancel.
#include <string>

#include "current_place.h"
#include "dialog_buffers.h"
#include "dialog_ids.h"
#include "dialog_results.h"
#include "dialogs.h"
#include "dir_lists.h"
#include "drive_choice.h"
#include "metzx_look.h"
#include "path_parts.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace selbox {

namespace {

constexpr char kTemplate[] = "ChooseDir";

// Opens on the start directory: its drive first, then the directory. A
// drive that cannot be used leaves the dialog where the caller is.
void go_to_start(const ExchangeBuffer& start) {
    const PathParts parts = split_path(start.view());
    if (!parts.drive.empty() && !enter_usable_drive(parts.drive[0])) return;
    if (!start.empty()) _chdir(start.c_str());
}

BOOL on_init(HWND dialog, DialogBuffers& buffers) {
    metzx_look().dialog_started(dialog);
    go_to_start(buffers.start_directory);
    list_directories(dialog, IDC_DIRECTORIES, IDC_PATH);
    list_drives(dialog, IDC_DRIVES, drive_letter(current_drive_number()));
    SetWindowText(dialog, buffers.caption.c_str());
    SetDlgItemText(dialog, IDC_FIRST_LINE, buffers.first_text.c_str());
    SetDlgItemText(dialog, IDC_SECOND_LINE, buffers.second_text.c_str());
    SendDlgItemMessage(dialog, IDC_DIRECTORIES, LB_SETCURSEL, 0, 0);
    SetFocus(GetDlgItem(dialog, IDC_DIRECTORIES));
    return FALSE;  // the focus is set
}

void on_directory_double_click(HWND dialog, DialogBuffers& buffers) {
    ExchangeBuffer& selection = buffers.selection;
    if (take_directory_selection(dialog, IDC_DIRECTORIES, selection))
        list_directories(dialog, IDC_DIRECTORIES, IDC_PATH, selection.view());
}

void on_drive_change(HWND dialog) {
    if (take_drive_choice(dialog, IDC_DRIVES, current_drive_number()))
        list_directories(dialog, IDC_DIRECTORIES, IDC_PATH);
}

// The path display's text, or nothing when it is too long for 80 bytes: a
// cut path would name another directory.
void take_shown_path(HWND dialog, ExchangeBuffer& shown) {
    char text[OFS_MAXPATHNAME] = {};
    const int length = GetDlgItemText(dialog, IDC_PATH, text, sizeof text);
    if (length > SELBOX_LONGEST_TEXT)
        shown.clear();
    else
        shown.assign(text);
}

// Choose and Help hand back the same: the current directory and the path shown.
void end_with(HWND dialog, DialogBuffers& buffers, int result) {
    take_result_directory(buffers.result_directory);
    take_shown_path(dialog, buffers.shown_path);
    EndDialog(dialog, result);
}

BOOL on_command(HWND dialog, DialogBuffers& buffers, WPARAM id, WORD code) {
    switch (id) {
    case IDC_DIRECTORIES:
        if (code == LBN_DBLCLK) on_directory_double_click(dialog, buffers);
        return TRUE;
    case IDC_DRIVES:
        if (code == CBN_SELCHANGE) on_drive_change(dialog);
        return TRUE;
    case IDOK:
    case IDC_ACTION:
        end_with(dialog, buffers, kChosen);
        return TRUE;
    case IDC_HELP:
        end_with(dialog, buffers, kHelp);
        return TRUE;
    case IDCANCEL:
    case IDC_CANCEL:
        EndDialog(dialog, kCancelled);
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK choose_directory_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogBuffers* buffers = bind_buffers(dialog, message, lParam);
    if (buffers == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog, *buffers);
    case WM_COMMAND: return on_command(dialog, *buffers, wParam, HIWORD(lParam));
    case WM_DESTROY: metzx_look().dialog_destroyed(); return FALSE;
    }
    return FALSE;
}

}  // namespace

int run_choose_directory(HINSTANCE library, HWND owner, DialogBuffers& buffers) {
    return run_dialog(library, kTemplate, owner, choose_directory_proc, buffers);
}

}  // namespace selbox
