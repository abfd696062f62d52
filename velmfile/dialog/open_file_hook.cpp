// OPENFILEHOOK in the File Manager: the cubbyholes beside the system
// dialog's lists, the status line and information panel, titles in the
// file list, "Keep It Simple", the editors and the file operations.
#include "dialog/cubbyhole_list.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dialog/dialog_run.h"
#include "editors/editors.h"
#include "dialog/file_list_titles.h"
#include "addin/file_manager_state.h"
#include "operations/file_operations.h"
#include "dialog/simple_layout.h"
#include "dialog/status_line.h"
#include "dialog/type_list.h"
#include "saveas/save_as_hook.h"

namespace velmfile {

namespace {

// Posted after the user changed the directory or drive.
constexpr UINT kDirectoryChanged = 2024;

DialogState& dialog_state() { return state().dialog; }

// Has to run before the first drawing of the list. place_information_controls adds the shift to
// these remembered places, not to the current ones, so repeated shifts do not add up.
void measure_information_controls(HWND dialog) {
    DialogState& d = dialog_state();
    d.label_place = place_of(dialog, IDC_GIBLETS_LABEL);
    d.summary_place = place_of(dialog, IDC_SUMMARY_LINE);
    d.status_place = place_of(dialog, IDC_STATUS_LINE);
    RECT button{};
    GetClientRect(GetDlgItem(dialog, IDC_SHOW_GIBLETS), &button);
    // The low word of the base units is the average character width: a button 80 pixels wide and a
    // width of 8 give a shift of 88.
    d.shift_width = button.right - button.left + LOWORD(static_cast<DWORD>(GetDialogBaseUnits()));
}

// Order matters here: places are recorded while the dialog still stands as its template made it,
// and only then may the simple layout move anything. The list is subclassed before the type change
// posted at the end, so that a refill it causes is noticed.
BOOL initialise(HWND dialog) {
    DialogState& d = dialog_state();
    const FileManagerSettings& settings = state().settings;
    d.dialog = dialog;
    d.selection_message = RegisterWindowMessage(LBSELCHSTRING);
    measure_information_controls(dialog);
    SetFocus(GetDlgItem(dialog, IDC_FILE_NAME));
    record_layouts(dialog, d.layout);
    if (settings.keep_it_simple) apply_layout(dialog, d.layout, kSimpleLayout);
    CheckDlgButton(dialog, IDC_SHOW_TITLES, settings.show_titles);
    CheckDlgButton(dialog, IDC_KEEP_IT_SIMPLE, settings.keep_it_simple);
    subclass_file_list(dialog);
    show_control(dialog, IDC_SHOW_GIBLETS, false);
    // The label goes with a document's information, which is not read yet.
    show_control(dialog, IDC_GIBLETS_LABEL, false);
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    // Handling this click is what turns titles on.
    post_change(dialog, IDC_SHOW_TITLES, BN_CLICKED);
    let_messages_run(dialog);
    d.current_cubbyhole = select_cubbyhole_of_current_directory(dialog, IDC_CUBBYHOLE_LIST);
    post_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose the control.
    return FALSE;  // the focus is set
}

// Goes to the chosen cubbyhole and selects its file type. A double click reports LBN_SELCHANGE
// first and LBN_DBLCLK after it; the comparison with current_cubbyhole keeps the second report
// from navigating again.
void choose_cubbyhole(HWND dialog) {
    DialogState& d = dialog_state();
    // While this is set, command posts no kDirectoryChanged for the directory and drive lists, and
    // type_chosen does not let messages run. It must be cleared on every way out.
    d.navigating = true;
    const int chosen = selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST);
    if (chosen >= 0 && chosen != d.current_cubbyhole) {
        d.current_cubbyhole = chosen;
        go_to_cubbyhole(dialog, chosen);
        // A cubbyhole stores an index into the table of file types, but the type list leaves out
        // types without extensions, so the index has to be converted. With -1 the present type
        // stays selected.
        const int entry = type_list_entry_of(state().file_types, cubbyhole_at(state().cubbyholes, chosen)->file_type);
        if (entry >= 0) {
            SendDlgItemMessage(dialog, IDC_TYPE_LIST, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
            // CB_SETCURSEL sends no notification of its own, so the change has to be reported for
            // the dialog to act on it.
            report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
        }
    }
    d.navigating = false;
}

// Reached through a posted message, after the system dialog has dealt with the click, so the
// current directory is already the new one when the matching cubbyhole is looked for.
void directory_changed(HWND dialog) {
    dialog_state().current_cubbyhole = select_cubbyhole_of_current_directory(dialog, IDC_CUBBYHOLE_LIST);
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
}

void type_chosen(HWND dialog) {
    if (!dialog_state().navigating) let_messages_run(dialog);
    const LRESULT entry = SendDlgItemMessage(dialog, IDC_TYPE_LIST, CB_GETCURSEL, 0, 0);
    // CB_ERR is -1 and would become 65535 in a WORD, so no selection is kept as entry 0.
    // run_file_manager starts the next dialog from this value.
    state().settings.current_filter = static_cast<WORD>(entry < 0 ? 0 : entry);
}

// The type list again, after the file types changed.
void types_changed(HWND dialog) {
    build_type_list(state().file_types, dialog_state().type_list, kTypeListRoom);
    refill_type_list(GetDlgItem(dialog, IDC_TYPE_LIST), dialog_state().type_list);
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
}

void edit_cubbyholes(HWND dialog) {
    char directory[256] = "";
    if (!_getcwd(directory, sizeof directory)) directory[0] = '\0';
    const int drive = _getdrive();
    const bool changed_types = run_cubbyhole_editor(dialog);
    // Drive and directory are both put back: under DOS, _chdir to a path on another drive does not
    // make that drive current.
    _chdrive(drive);
    _chdir(directory);
    if (changed_types) types_changed(dialog);
    // The list is filled again even when no type changed, and the selection is worked out anew,
    // because an index from before the edit may now mean another cubbyhole.
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    dialog_state().current_cubbyhole = select_cubbyhole_of_current_directory(dialog, IDC_CUBBYHOLE_LIST);
}

// The setting follows the check box, while titles_enabled stays on after the first click.
// Repainting is enough to switch: titles already looked up stay in the item data and are not read
// again.
void show_titles_clicked(HWND dialog) {
    state().settings.show_titles = IsDlgButtonChecked(dialog, IDC_SHOW_TITLES) ? 1 : 0;
    dialog_state().titles_enabled = true;
    InvalidateRect(GetDlgItem(dialog, IDC_FILE_LIST), nullptr, TRUE);
}

void keep_it_simple_clicked(HWND dialog) {
    const bool simple = IsDlgButtonChecked(dialog, IDC_KEEP_IT_SIMPLE) != 0;
    state().settings.keep_it_simple = simple ? 1 : 0;
    apply_layout(dialog, dialog_state().layout, simple ? kSimpleLayout : kNormalLayout);
}

// TRUE ends the handling of the File Manager's added controls. The system dialog's own lists and
// name box answer FALSE, so that it still handles their notifications itself.
BOOL command(HWND dialog, WPARAM id, WORD code) {
    switch (id) {
    case IDC_CUBBYHOLE_LIST:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) choose_cubbyhole(dialog);
        return TRUE;
    case IDC_DIRECTORY_LIST:
        // Posted, not called: the system dialog changes directory only after this hook has
        // returned FALSE.
        if (code == LBN_DBLCLK && !dialog_state().navigating) PostMessage(dialog, kDirectoryChanged, 0, 0);
        return FALSE;
    case IDC_DRIVE_LIST:
        if (code == CBN_SELCHANGE && !dialog_state().navigating) PostMessage(dialog, kDirectoryChanged, 0, 0);
        return FALSE;
    case IDC_FILE_NAME:
        if (code == EN_CHANGE) name_box_changed(dialog);
        return FALSE;
    case IDC_SHOW_GIBLETS: show_giblets(dialog); return TRUE;
    case IDC_SHOW_TITLES: show_titles_clicked(dialog); return TRUE;
    case IDC_KEEP_IT_SIMPLE: keep_it_simple_clicked(dialog); return TRUE;
    case IDC_SET_CUBBYHOLES: edit_cubbyholes(dialog); return TRUE;
    case IDC_SET_TYPES:
        if (run_file_type_editor(dialog) == 1) types_changed(dialog);
        return TRUE;
    case IDC_HELP: WinHelp(dialog, state().help_path, HELP_CONTENTS, 0); return TRUE;
    case IDC_COPY:
    case IDC_MOVE: copy_or_move_file(dialog, static_cast<int>(id)); return TRUE;
    case IDC_DELETE: delete_file(dialog); return TRUE;
    case IDC_RENAME: rename_file(dialog); return TRUE;
    case IDC_ATTRIBUTES: change_attributes(dialog); return TRUE;
    case IDC_PRINT: print_file(dialog); return TRUE;
    case IDC_NEW_DIRECTORY: make_directory(dialog); return TRUE;
    }
    return FALSE;
}

}  // namespace

extern "C" UINT CALLBACK OPENFILEHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // One hook serves both dialogs, so the mode must be set before the dialog gets its first
    // message.
    if (dialog_state().mode == DialogMode::SaveAs) return save_as_hook(dialog, message, wParam, lParam);
    switch (message) {
    case WM_INITDIALOG: return initialise(dialog);
    // In 16-bit Windows the control's identifier is all of wParam and the notification code is the
    // high word of lParam.
    case WM_COMMAND: return command(dialog, wParam, HIWORD(static_cast<DWORD>(lParam)));
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item && item->CtlID == IDC_FILE_LIST ? draw_file_item(dialog, *item) : FALSE;
    }
    case kDirectoryChanged: directory_changed(dialog); return TRUE;
    }
    // The registered message has no constant number, so it cannot be a case above. A failed
    // registration gives 0, which must not match WM_NULL.
    if (message == dialog_state().selection_message && message != 0 && wParam == IDC_TYPE_LIST) type_chosen(dialog);
    return FALSE;
}

}  // namespace velmfile
