// The cubbyhole editor: on the system's Open dialog (its directory and
// drive lists choose a cubbyhole's directory), the cubbyholes with their
// file type, save-as type and extension, added, removed and changed.
#include <cstring>
#include <string>

#include "dialog/cubbyhole_list.h"
#include "dialog/dialog_data.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dialog/dialog_run.h"
#include "editors/editors.h"
#include "addin/file_manager_state.h"
#include "addin/load_text.h"
#include "addin/string_ids.h"
#include "saveas/extension_list.h"

namespace velmfile {

namespace {

// Posted by the hook's code to its own dialog to put work off; wParam tells the first fill from a
// selection change.
constexpr UINT kEditorMessage = 2024;
constexpr WPARAM kFirstFill = 0;
constexpr UINT kHelpContext = 3;

// State of one run, kept on the stack of run_cubbyhole_editor and reached by the hook through the
// dialog data.
struct EditorRun {
    bool types_changed = false;
    // The list index last handled by cubbyhole_selected; -1 is none yet.
    LRESULT last_selection = -1;
};

LRESULT combo_message(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, id, message, wParam, lParam);
}

void add_string(HWND dialog, int id, LPCSTR text) { combo_message(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }

// The built-in names come from consecutive string ids, and the converters follow in table order.
void fill_save_as_types(HWND dialog) {
    combo_message(dialog, IDC_SAVE_AS_TYPE, CB_RESETCONTENT);
    for (int i = 0; i < kBuiltInSaveAsTypes; ++i) add_string(dialog, IDC_SAVE_AS_TYPE, LoadText(kTextFirstSaveAsType + i));
    const ConverterTable& converters = state().converters;
    for (int i = 0; i < converters.count; ++i) add_string(dialog, IDC_SAVE_AS_TYPE, converters.records[i].name);
}

int chosen_type(HWND dialog) { return static_cast<int>(combo_message(dialog, IDC_CUBBYHOLE_TYPE, CB_GETCURSEL)); }

HWND extension_list(HWND dialog) { return GetDlgItem(dialog, IDC_SAVE_AS_EXTENSION); }

void fill_extensions(HWND dialog) {
    fill_extension_list(extension_list(dialog), file_type_at(state().file_types, chosen_type(dialog)));
}

short chosen_extension(HWND dialog) {
    return chosen_save_as_extension(extension_list(dialog), file_type_at(state().file_types, chosen_type(dialog)));
}

// Works on the list as already filled, so fill_extensions has to run first for the same type.
void show_extension_of(HWND dialog, const Cubbyhole& c) {
    select_save_as_extension(extension_list(dialog), file_type_at(state().file_types, c.file_type), c.save_as_extension);
}

// Setting a selection by message sends no notification, so the change is reported by hand.
// Resetting last_selection first makes sure that entry 0 is loaded even if an earlier message had
// already recorded it.
void first_fill(HWND dialog, EditorRun& run) {
    let_messages_run(dialog);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    fill_file_type_names(GetDlgItem(dialog, IDC_CUBBYHOLE_TYPE));
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    SendDlgItemMessage(dialog, IDC_CUBBYHOLE_LIST, LB_SETCURSEL, 0, 0);
    run.last_selection = -1;
    report_change(dialog, IDC_CUBBYHOLE_LIST, LBN_SELCHANGE);
}

// Loads the chosen cubbyhole into the controls. A repeated report for the same index returns early
// and so leaves edits in the fields alone.
void cubbyhole_selected(HWND dialog, EditorRun& run) {
    const LRESULT selection = SendDlgItemMessage(dialog, IDC_CUBBYHOLE_LIST, LB_GETCURSEL, 0, 0);
    if (selection == run.last_selection) return;
    run.last_selection = selection;
    const int index = selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST);
    const Cubbyhole* c = cubbyhole_at(state().cubbyholes, index);
    if (!c) return;
    // A copy, so the fields used below do not depend on the table staying unchanged during the
    // calls between.
    const Cubbyhole shown = *c;
    go_to_cubbyhole(dialog, index);
    combo_message(dialog, IDC_CUBBYHOLE_TYPE, CB_SETCURSEL, static_cast<WPARAM>(shown.file_type));
    SetDlgItemText(dialog, IDC_CUBBYHOLE_NAME, shown.name);
    combo_message(dialog, IDC_SAVE_AS_TYPE, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                  reinterpret_cast<LPARAM>(shown.save_as_converter));
    // Fills the extension list for the type just set; the next line can only select in a list that
    // is already filled.
    report_change(dialog, IDC_CUBBYHOLE_TYPE, CBN_SELCHANGE);
    show_extension_of(dialog, shown);
}

std::string current_directory() {
    char directory[kPathRoom] = "";
    return _getcwd(directory, sizeof directory) ? directory : "";
}

// Cut to leave a place for the terminator in a name field of kNameRoom, so that lookup and storing
// use the same text.
std::string typed_name(HWND dialog) {
    std::string name = control_text(dialog, IDC_CUBBYHOLE_NAME);
    if (name.size() > kNameRoom - 1) name.resize(kNameRoom - 1);
    return name;
}

// Stores the fields as a new cubbyhole with the current directory. A name already in the table is
// refused before anything changes; a type drop-down without a selection, index -1, is passed on as
// type 0.
void add(HWND dialog) {
    const std::string name = typed_name(dialog);
    std::string converter = control_text(dialog, IDC_SAVE_AS_TYPE);
    if (converter.size() > kNameRoom - 1) converter.resize(kNameRoom - 1);
    if (find_cubbyhole(state().cubbyholes, name.c_str()) >= 0) {
        stop_message(dialog, LoadText(kTextCubbyholeExists));
        return;
    }
    // An empty name, or a full table, takes nothing.
    if (name.find_first_not_of(' ') == std::string::npos ||
        add_cubbyhole(state().cubbyholes, name.c_str(), current_directory().c_str(), converter.c_str(),
                      static_cast<short>(std::max(chosen_type(dialog), 0)), chosen_extension(dialog)) < 0)
        MessageBeep(0);
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
}

void remove(HWND dialog) {
    remove_cubbyhole(state().cubbyholes, selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST));
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
}

void change(HWND dialog) {
    const int index = selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST);
    if (!cubbyhole_at(state().cubbyholes, index)) return;
    const std::string name = typed_name(dialog);
    // Cubbyholes are found by their names: of two with one name the second
    // could never be chosen, and the next start would drop it.
    const int holder = find_cubbyhole(state().cubbyholes, name.c_str());
    // The entry may keep its own name: changing cubbyhole 2 under its name finds holder 2 and
    // passes, while a name held by 0 is refused.
    if (holder >= 0 && holder != index) {
        stop_message(dialog, LoadText(kTextCubbyholeExists));
        return;
    }
    if (name.find_first_not_of(' ') == std::string::npos) {
        MessageBeep(0);
        return;
    }
    const std::string converter = control_text(dialog, IDC_SAVE_AS_TYPE);
    change_cubbyhole(state().cubbyholes, name.c_str(), current_directory().c_str(), converter.c_str(),
                     static_cast<short>(std::max(chosen_type(dialog), 0)), chosen_extension(dialog), index);
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
}

void edit_types(HWND dialog, EditorRun& run) {
    if (run_file_type_editor(dialog) != 1) return;
    run.types_changed = true;
    fill_file_type_names(GetDlgItem(dialog, IDC_CUBBYHOLE_TYPE));
    // The refill keeps the selected index, but the type there may have other extensions now, so
    // the extension list is filled anew.
    report_change(dialog, IDC_CUBBYHOLE_TYPE, CBN_SELCHANGE);
}

BOOL command(HWND dialog, EditorRun& run, WPARAM id, WORD code) {
    switch (id) {
    case IDC_CUBBYHOLE_LIST:
        // Posted, so that the load runs after the list has finished with this notification rather
        // than inside it.
        if (code == LBN_SELCHANGE) PostMessage(dialog, kEditorMessage, IDC_CUBBYHOLE_LIST, 0);
        return TRUE;
    case IDC_CUBBYHOLE_TYPE:
        if (code == CBN_SELCHANGE) fill_extensions(dialog);
        return TRUE;
    case IDC_ADD_CUBBYHOLE: add(dialog); return TRUE;
    case IDC_REMOVE_CUBBYHOLE: remove(dialog); return TRUE;
    case IDC_CHANGE_CUBBYHOLE: change(dialog); return TRUE;
    case IDC_EDIT_TYPES: edit_types(dialog, run); return TRUE;
    case IDC_HELP: WinHelp(dialog, state().help_path, HELP_CONTEXT, kHelpContext); return TRUE;
    }
    return FALSE;
}

}  // namespace

// GetOpenFileName returns after the dialog has closed, so run, file and start outlive the pointers
// to them in the record. Its answer is not used, since the buttons have already changed the table.
bool run_cubbyhole_editor(HWND owner) {
    EditorRun run;
    char file[kPathRoom] = "";
    const std::string start = current_directory();
    OPENFILENAME record = file_dialog_record(owner, IDD_CUBBYHOLE_EDITOR, CUBBYDLGPICKDIRHOOK, start.c_str(), file,
                                             sizeof file, OFN_SHOWHELP, reinterpret_cast<LPARAM>(&run));
    GetOpenFileName(&record);
    return run.types_changed;
}

// Messages that come before WM_INITDIALOG or after WM_DESTROY find no EditorRun and get FALSE,
// which leaves them to the Open dialog.
extern "C" UINT CALLBACK CUBBYDLGPICKDIRHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* run = reinterpret_cast<EditorRun*>(reinterpret_cast<OPENFILENAME*>(lParam)->lCustData);
        DialogData<EditorRun>::attach(dialog, run);
        for (int id : {IDC_NAME_LABEL, IDC_FILE_NAME, IDC_FILE_LIST, IDC_TYPE_LABEL, IDC_TYPE_LIST, IDOK})
            show_control(dialog, id, false);
        run->types_changed = false;
        fill_save_as_types(dialog);
        // Posted, so the lists are filled after the initialisation has returned.
        PostMessage(dialog, kEditorMessage, kFirstFill, 0);
        return TRUE;
    }
    EditorRun* run = DialogData<EditorRun>::of(dialog);
    if (!run) return FALSE;
    switch (message) {
    case WM_DESTROY: DialogData<EditorRun>::detach(dialog); return FALSE;
    case kEditorMessage:
        if (wParam == kFirstFill) first_fill(dialog, *run);
        else cubbyhole_selected(dialog, *run);
        return TRUE;
    // In 16-bit Windows wParam is the control id alone, and the notification code is the high word
    // of lParam.
    case WM_COMMAND: return command(dialog, *run, wParam, HIWORD(static_cast<DWORD>(lParam)));
    }
    return FALSE;
}

}  // namespace velmfile
