#include "saveas/save_as_hook.h"

#include <cstring>
#include <string>

#include "addin/file_manager_state.h"
#include "dialog/cubbyhole_list.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dialog/type_list.h"
#include "editors/editors.h"
#include "operations/file_operations.h"
#include "saveas/about_box.h"
#include "saveas/extension_list.h"
#include "saveas/save_as_ids.h"
#include "saveas/save_as_types.h"
#include "saveas/save_word_commands.h"

namespace velmfile {

namespace {

// Posted after the user changed the directory or drive.
constexpr UINT kDirectoryChanged = 2024;
constexpr DWORD kHelpContext = 5;
constexpr char kUnknownType[] = "Word does not know the file type \"%s\". Please choose another type to save as.";

constexpr int kSummaryEdits[kSummaryFields] = {IDC_TITLE, IDC_SUBJECT, IDC_AUTHOR, IDC_KEYWORDS, IDC_COMMENTS};
// The File Manager's controls that the template carries and Save As has no use for.
constexpr int kFileManagerOnly[] = {IDC_STATUS_LINE, IDC_GIBLETS_LABEL, IDC_SUMMARY_LINE, IDC_DOCUMENT_TEXT,
                                    IDC_SHOW_TITLES, IDC_KEEP_IT_SIMPLE, IDC_ATTRIBUTES,  IDC_COPY,
                                    IDC_MOVE,        IDC_DELETE,        IDC_RENAME,       IDC_PRINT,
                                    IDC_SET_TYPES,   IDC_SHOW_GIBLETS};

DialogState& dialog_state() { return state().dialog; }
SaveAsState& save_state() { return state().save_as; }
HWND type_list(HWND dialog) { return GetDlgItem(dialog, IDC_TYPE_LIST); }
HWND extension_list(HWND dialog) { return GetDlgItem(dialog, IDC_SAVE_AS_EXTENSION); }

bool is_pattern(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

void reset_extension_list(HWND dialog) { fill_extension_list(extension_list(dialog), nullptr); }

// A prefix search for the name, then the entry of exactly that name where
// there is one.
void select_type_named(HWND dialog, LPCSTR name) {
    if (!name || !*name) return;
    SendMessage(type_list(dialog), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    SetWindowText(type_list(dialog), name);
}

// The type list built again for the dialog state; the chosen type stays
// chosen where the new list has it.
void rebuild_type_list(HWND dialog) {
    const std::string chosen = control_text(dialog, IDC_TYPE_LIST);
    build_save_as_type_list(state());
    refill_type_list(type_list(dialog), dialog_state().type_list);
    if (!chosen.empty()) SetWindowText(type_list(dialog), chosen.c_str());
}

void apply_cubbyhole(HWND dialog, int index) {
    const Cubbyhole* record = cubbyhole_at(state().cubbyholes, index);
    if (!record) return;
    const Cubbyhole chosen = *record;
    DialogState& d = dialog_state();
    // Going there puts the path into the name box, and the system dialog its patterns.
    const std::string typed = control_text(dialog, IDC_FILE_NAME);
    d.navigating = true;
    d.current_cubbyhole = index;
    d.show_all_types = false;
    rebuild_type_list(dialog);
    go_to_cubbyhole(dialog, index);
    select_type_named(dialog, chosen.save_as_converter);
    SetDlgItemText(dialog, IDC_FILE_NAME, typed.c_str());
    const FileFilter* type = file_type_at(state().file_types, chosen.file_type);
    fill_extension_list(extension_list(dialog), type);
    select_save_as_extension(extension_list(dialog), type, chosen.save_as_extension);
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
    d.navigating = false;
}

// A cubbyhole chosen in the list is applied even when it is the current one.
void choose_cubbyhole(HWND dialog) {
    reset_extension_list(dialog);
    const int chosen = selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST);
    if (chosen >= 0) apply_cubbyhole(dialog, chosen);
}

// Before the system dialog goes to a directory the user chose, or reads
// the lists again after a new directory.
void keep_name(HWND dialog) {
    const std::string typed = control_text(dialog, IDC_FILE_NAME);
    lstrcpyn(save_state().name_kept, is_pattern(typed) ? "" : typed.c_str(), sizeof save_state().name_kept);
    PostMessage(dialog, kDirectoryChanged, 0, 0);
}

void directory_changed(HWND dialog) {
    DialogState& d = dialog_state();
    SaveAsState& save = save_state();
    if (save.name_kept[0] != '\0') SetDlgItemText(dialog, IDC_FILE_NAME, save.name_kept);
    save.name_kept[0] = '\0';
    d.current_cubbyhole = select_cubbyhole_of_current_directory(dialog, IDC_CUBBYHOLE_LIST);
    if (d.current_cubbyhole < 0) {
        post_change(dialog, IDC_SHOW_ALL_TYPES, BN_CLICKED);
        reset_extension_list(dialog);
    } else {
        apply_cubbyhole(dialog, d.current_cubbyhole);
    }
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
}

void show_all_types(HWND dialog) {
    dialog_state().show_all_types = true;
    rebuild_type_list(dialog);
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
}

// The pattern of the chosen type, from the type list text.
std::string chosen_pattern(HWND dialog) {
    const LRESULT entry = SendMessage(type_list(dialog), CB_GETCURSEL, 0, 0);
    if (entry < 0) return {};
    const LRESULT at = SendMessage(type_list(dialog), CB_GETITEMDATA, static_cast<WPARAM>(entry), 0);
    if (at < 0 || at >= kTypeListRoom) return {};
    const char* pattern = dialog_state().type_list + at;
    return std::string(pattern, strnlen(pattern, static_cast<std::size_t>(kTypeListRoom - at)));
}

// "None" leaves the name without extension, "<- Default Ext" (or no
// cubbyhole) gives it the type's own, any other entry that extension.
std::string extension_to_apply(HWND dialog) {
    const LRESULT entry = SendMessage(extension_list(dialog), CB_GETCURSEL, 0, 0);
    if (entry == kNoExtensionIndex) return {};
    if (entry <= kDefaultExtensionIndex || dialog_state().current_cubbyhole < 0)
        return pattern_extension(chosen_pattern(dialog));
    return control_text(dialog, IDC_SAVE_AS_EXTENSION);
}

void type_chosen(HWND dialog) {
    const std::string extension = extension_to_apply(dialog);
    // A converter listed for every extension gives the name no pattern.
    if (is_pattern(extension)) return;
    const std::string name = control_text(dialog, IDC_FILE_NAME);
    const std::string renamed = with_extension(name, extension);
    if (renamed != name) SetDlgItemText(dialog, IDC_FILE_NAME, renamed.c_str());
}

// The system dialog takes a name: the chosen type's format and the summary
// as edited are kept for the save. False refuses the name.
bool accept_name(HWND dialog) {
    // The path of a cubbyhole whose directory is gone is never saved to.
    if (dialog_state().navigating) return false;
    const std::string type = control_text(dialog, IDC_TYPE_LIST);
    std::optional<short> format = builtin_format_of(type);
    if (!format) format = converter_format(type.c_str());
    if (!format) {
        char text[kWsprintfLimit];
        wsprintf(text, kUnknownType, type.c_str());
        stop_message(dialog, text);
        return false;
    }
    SaveAsState& save = save_state();
    save.format = *format;
    for (int i = 0; i < kSummaryFields; ++i) GetDlgItemText(dialog, kSummaryEdits[i], save.summary[i], kSummaryTextRoom);
    return true;
}

// The cubbyhole editor over the dialog; afterwards the directory is chosen again.
void edit_cubbyholes(HWND dialog) {
    char directory[kPathRoom] = "";
    if (!_getcwd(directory, sizeof directory)) directory[0] = '\0';
    const int drive = _getdrive();
    run_cubbyhole_editor(dialog);
    _chdrive(drive);
    _chdir(directory);
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    directory_changed(dialog);
}

BOOL initialise(HWND dialog) {
    DialogState& d = dialog_state();
    SaveAsState& save = save_state();
    d.dialog = dialog;
    d.selection_message = RegisterWindowMessage(LBSELCHSTRING);
    save.file_ok_message = RegisterWindowMessage(FILEOKSTRING);
    for (int id : kFileManagerOnly) show_control(dialog, id, false);
    for (int i = 0; i < kSummaryFields; ++i) {
        SendDlgItemMessage(dialog, kSummaryEdits[i], EM_LIMITTEXT, kSummaryTextRoom - 1, 0);
        SetDlgItemText(dialog, kSummaryEdits[i], save.summary[i]);
    }
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    SetFocus(GetDlgItem(dialog, IDC_FILE_NAME));
    let_messages_run(dialog);
    d.current_cubbyhole = select_cubbyhole_of_current_directory(dialog, IDC_CUBBYHOLE_LIST);
    if (const Cubbyhole* c = cubbyhole_at(state().cubbyholes, d.current_cubbyhole))
        select_type_named(dialog, c->save_as_converter);
    else
        rebuild_type_list(dialog);  // not the list of the cubbyhole of the last run
    reset_extension_list(dialog);
    post_change(dialog, IDC_CUBBYHOLE_LIST, LBN_DBLCLK);
    post_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
    return FALSE;  // the focus is set
}

BOOL command(HWND dialog, WPARAM id, WORD code) {
    switch (id) {
    case IDC_CUBBYHOLE_LIST:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) choose_cubbyhole(dialog);
        return TRUE;
    case IDC_DIRECTORY_LIST:
        if (code == LBN_DBLCLK && !dialog_state().navigating) keep_name(dialog);
        return FALSE;
    case IDC_DRIVE_LIST:
        if (code == CBN_SELCHANGE && !dialog_state().navigating) keep_name(dialog);
        return FALSE;
    case IDC_SAVE_AS_EXTENSION:
        if (code == CBN_SELCHANGE) report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
        return TRUE;
    case IDC_SHOW_ALL_TYPES: show_all_types(dialog); return TRUE;
    case IDC_SET_CUBBYHOLES: edit_cubbyholes(dialog); return TRUE;
    case IDC_NEW_DIRECTORY: make_directory(dialog); return TRUE;
    case IDC_HELP: WinHelp(dialog, state().help_path, HELP_CONTEXT, kHelpContext); return TRUE;
    case IDC_ABOUT: show_about_box(dialog); return TRUE;
    }
    return FALSE;
}

}  // namespace

UINT save_as_hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return initialise(dialog);
    case WM_COMMAND: return command(dialog, wParam, HIWORD(static_cast<DWORD>(lParam)));
    case kDirectoryChanged: directory_changed(dialog); return TRUE;
    }
    if (message == 0) return FALSE;
    if (message == save_state().file_ok_message) return accept_name(dialog) ? FALSE : TRUE;
    if (message == dialog_state().selection_message && wParam == IDC_TYPE_LIST) type_chosen(dialog);
    return FALSE;
}

}  // namespace velmfile
