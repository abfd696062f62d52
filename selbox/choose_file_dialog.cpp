// The file dialog "ChooseFile": a name box with the files that match the
// filter, a directory list, a drive list and the path display.
#include "current_place.h"
#include "dialog_buffers.h"
#include "dialog_ids.h"
#include "dialog_results.h"
#include "dialogs.h"
#include "dir_lists.h"
#include "drive_choice.h"
#include "file_start.h"
#include "metzx_look.h"
#include "name_box_action.h"
#include "win16/user.h"

namespace selbox {

namespace {

constexpr char kTemplate[] = "ChooseFile";
constexpr NameBoxControls kControls{IDC_FILES, IDC_DIRECTORIES, IDC_PATH};

BOOL on_init(HWND dialog, DialogBuffers& buffers) {
    metzx_look().dialog_started(dialog);
    // Limits typing only; text the program puts into the box is not held to it.
    SendDlgItemMessage(dialog, IDC_FILES, CB_LIMITTEXT, SELBOX_LONGEST_TEXT, 0);
    // Comes before the lists are filled, because they show the current drive and directory.
    const StartPlace start = go_to_start_path(buffers.start_path.view());
    list_directories(dialog, IDC_DIRECTORIES, IDC_PATH);
    list_drives(dialog, IDC_DRIVES, drive_letter(start.drive));
    refill_files(dialog, buffers, IDC_FILES);
    // Follows the refill, since a file can only be picked from a filled list.
    preselect_file(dialog, IDC_FILES, start.file, buffers.filter.view());
    SetDlgItemText(dialog, IDC_ACTION, buffers.first_text.c_str());
    SetDlgItemText(dialog, IDC_GROUP, buffers.second_text.c_str());
    SetWindowText(dialog, buffers.caption.c_str());
    SetFocus(GetDlgItem(dialog, IDC_FILES));
    return FALSE;  // the focus is set
}

void on_directory_double_click(HWND dialog, DialogBuffers& buffers) {
    ExchangeBuffer& selection = buffers.selection;
    if (!take_directory_selection(dialog, IDC_DIRECTORIES, selection)) return;
    // Files are listed again only when the directory list was, so both lists keep showing the same
    // directory.
    if (list_directories(dialog, IDC_DIRECTORIES, IDC_PATH, selection.view())) refill_files(dialog, buffers, IDC_FILES);
}

void on_drive_change(HWND dialog, const DialogBuffers& buffers) {
    // Without an accepted choice the lists stay as they are.
    if (!take_drive_choice(dialog, IDC_DRIVES, current_drive_number())) return;
    list_directories(dialog, IDC_DIRECTORIES, IDC_PATH);
    refill_files(dialog, buffers, IDC_FILES);
}

// The current directory and the name box's text, as Help and a taken name hand them back.
void end_with(HWND dialog, DialogBuffers& buffers, int result) {
    take_result_directory(buffers.result_directory);
    // Copied straight into the exchange buffer; the size passed keeps a longer text from running
    // past its end.
    GetDlgItemText(dialog, IDC_FILES, buffers.file_name.data(), static_cast<int>(ExchangeBuffer::kRoom));
    EndDialog(dialog, result);
}

void on_action(HWND dialog, DialogBuffers& buffers) {
    // While the box names no file the dialog stays open and no result is written.
    if (name_box_names_a_file(dialog, buffers, kControls, Asker::ChooseFile)) end_with(dialog, buffers, kChosen);
}

BOOL on_command(HWND dialog, DialogBuffers& buffers, WPARAM id, WORD code) {
    switch (id) {
    case IDC_DIRECTORIES:
        if (code == LBN_DBLCLK) on_directory_double_click(dialog, buffers);
        return TRUE;
    case IDC_DRIVES:
        if (code == CBN_SELCHANGE) on_drive_change(dialog, buffers);
        return TRUE;
    case IDC_FILES:
        if (code == CBN_SELCHANGE) take_selected_file(dialog, buffers, IDC_FILES);
        // A double click on a file acts like choosing it with the button.
        if (code == CBN_DBLCLK) on_action(dialog, buffers);
        return TRUE;
    case IDOK:
    case IDC_ACTION:
        on_action(dialog, buffers);
        return TRUE;
    case IDC_HELP:
        // Help returns the same fields as a chosen file, but without checking the name first.
        end_with(dialog, buffers, kHelp);
        return TRUE;
    case IDCANCEL:
    case IDC_CANCEL:
        // Cancel fills in no result directory or file name, so the caller has to look at the
        // result code before using them.
        EndDialog(dialog, kCancelled);
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK choose_file_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogBuffers* buffers = bind_buffers(dialog, message, lParam);
    // Messages can reach a dialog procedure before WM_INITDIALOG; without buffers they are left to
    // the default handling.
    if (buffers == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog, *buffers);
    // In 16-bit Windows wParam holds just the control's id, and the notification code is the high
    // word of lParam.
    case WM_COMMAND: return on_command(dialog, *buffers, wParam, HIWORD(lParam));
    case WM_DESTROY: metzx_look().dialog_destroyed(); return FALSE;
    }
    return FALSE;
}

}  // namespace

// The buffers bring the arguments in and carry the results out, so they must outlive the dialog.
int run_choose_file(HINSTANCE library, HWND owner, DialogBuffers& buffers) {
    return run_dialog(library, kTemplate, owner, choose_file_proc, buffers);
}

}  // namespace selbox
