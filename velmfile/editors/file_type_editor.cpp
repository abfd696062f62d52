// The file type editor: named file types and their extensions; the first
// type ("All Files") can be neither removed nor renamed, nor its
// extensions changed.
#include <string>

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "editors/editors.h"
#include "addin/file_manager_state.h"
#include "addin/load_text.h"
#include "addin/string_ids.h"

namespace velmfile {

namespace {

constexpr UINT kHelpContext = 4;
// Index of the type that is protected from editing; it has to stay first in the table.
constexpr int kAllFilesEntry = 0;
// Characters that would break the type list text or the settings file.
constexpr char kRefusedInNames[] = "|]";
constexpr char kRefusedInExtensions[] = " \"+,./:;<=>[\\]|";

FileTypeTable& types() { return state().file_types; }

LRESULT list_message(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, id, message, wParam, lParam);
}
int selected_type(HWND dialog) { return static_cast<int>(list_message(dialog, IDC_TYPES, LB_GETCURSEL)); }
int selected_extension(HWND dialog) { return static_cast<int>(list_message(dialog, IDC_EXTENSIONS, LB_GETCURSEL)); }

void refuse(HWND dialog, UINT text) { stop_message(dialog, LoadText(text)); }

// A name typed for a type: without surrounding blanks, cut to 31
// characters; empty when it cannot be one.
std::string typed_type_name(HWND dialog) {
    std::string name = control_text(dialog, IDC_TYPE_NAME);
    const std::size_t first = name.find_first_not_of(' ');
    // The blanks are taken off before the cut, and the refused characters are looked for after it,
    // so one beyond the cut does not count.
    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > kNameRoom - 1) name.resize(kNameRoom - 1);
    return name.find_first_of(kRefusedInNames) == std::string::npos ? name : "";
}

// Empty stands both for nothing typed and for a refused character; the callers treat the two
// alike.
std::string typed_extension(HWND dialog) {
    std::string extension = control_text(dialog, IDC_EXTENSION);
    if (extension.size() > kExtensionRoom - 1) extension.resize(kExtensionRoom - 1);
    // The cast matters where char is signed: a character from 128 up would otherwise be negative
    // and refused as a control character.
    for (char c : extension)
        if (static_cast<unsigned char>(c) < 32 || std::string(kRefusedInExtensions).find(c) != std::string::npos) return "";
    return extension;
}

void fill_extensions(HWND dialog, int type) {
    list_message(dialog, IDC_EXTENSIONS, LB_RESETCONTENT);
    const FileFilter* record = file_type_at(types(), type);
    for (int e = 0; record && e < record->extension_count; ++e)
        list_message(dialog, IDC_EXTENSIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(record->extensions[e]));
}

// Brings the other controls into line with the selected type: its extensions, its name, and the
// editing controls, which are off for entry 0. The commands test for entry 0 too.
void type_selected(HWND dialog) {
    let_messages_run(dialog);
    const int type = selected_type(dialog);
    fill_extensions(dialog, type);
    const bool editable = type != kAllFilesEntry;
    for (int id : {IDC_ADD_EXTENSION, IDC_REMOVE_EXTENSION, IDC_RENAME_EXTENSION, IDC_REMOVE_TYPE, IDC_RENAME_TYPE,
                   IDC_EXTENSION})
        EnableWindow(GetDlgItem(dialog, id), editable);
    const FileFilter* record = file_type_at(types(), type);
    SetDlgItemText(dialog, IDC_TYPE_NAME, record ? record->name : "");
    // -1 takes the selection away, which the report below turns into an empty extension field.
    list_message(dialog, IDC_EXTENSIONS, LB_SETCURSEL, static_cast<WPARAM>(record && record->extension_count > 0 ? 0 : -1));
    report_change(dialog, IDC_EXTENSIONS, LBN_SELCHANGE);
}

void extension_selected(HWND dialog) {
    let_messages_run(dialog);
    const FileFilter* record = file_type_at(types(), selected_type(dialog));
    const int extension = selected_extension(dialog);
    // With no selection the index is -1 (LB_ERR), and the field is emptied.
    const bool there = record && extension >= 0 && extension < record->extension_count;
    SetDlgItemText(dialog, IDC_EXTENSION, there ? record->extensions[extension] : "");
}

// The common end of the commands that change the type table: refilling shows new or changed names,
// and the reported change leads to type_selected, which updates the rest.
void select_type(HWND dialog, int type) {
    fill_file_type_names(GetDlgItem(dialog, IDC_TYPES));
    list_message(dialog, IDC_TYPES, LB_SETCURSEL, static_cast<WPARAM>(type));
    report_change(dialog, IDC_TYPES, LBN_SELCHANGE);
}

// The new type's index, or -1 after the message.
int add_type(HWND dialog) {
    const std::string name = typed_type_name(dialog);
    if (name.empty()) {
        MessageBeep(0);
        return -1;
    }
    // Success is answered as the index plus one: 4 means the type stands at index 3.
    const int answer = add_file_type(types(), name.c_str());
    if (answer == -2) refuse(dialog, kTextFilterInstalled);
    if (answer == -1) refuse(dialog, kTextTooManyFilters);
    if (answer < 0) return -1;
    select_type(dialog, answer - 1);
    SetFocus(GetDlgItem(dialog, IDC_TYPE_NAME));
    return answer - 1;
}

void remove_type(HWND dialog) {
    const int type = selected_type(dialog);
    if (type < 0) return;
    if (type == kAllFilesEntry) return refuse(dialog, kTextCannotDeleteAllFiles);
    // The cubbyholes are handed over as well because they refer to types by index, which a removal
    // can shift.
    remove_file_type(types(), state().cubbyholes, type);
    // At least 0, since entry 0 was refused above: after removing type 3, index 2 is selected.
    select_type(dialog, type - 1);
}

void rename_type(HWND dialog) {
    const int type = selected_type(dialog);
    if (type < 0) return;
    if (type == kAllFilesEntry) return refuse(dialog, kTextCannotRenameAllFiles);
    const std::string name = typed_type_name(dialog);
    if (name.empty()) return MessageBeep(0);
    if (!rename_file_type(types(), type, name.c_str())) return refuse(dialog, kTextFilterNameTaken);
    select_type(dialog, type);
}

// Goes by the name in the type field, not by the list's selection, so one press can make a type
// and give it its first extension. A type made here stays even if the extension is then refused.
void add_extension_to_type(HWND dialog) {
    const std::string name = control_text(dialog, IDC_TYPE_NAME);
    const std::string extension = typed_extension(dialog);
    int type = static_cast<int>(
        list_message(dialog, IDC_TYPES, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str())));
    // A type named but not there yet is made first.
    if (type < 0) type = add_type(dialog);
    if (type < 0) return;
    if (type == kAllFilesEntry || extension.empty()) return MessageBeep(0);
    const int answer = add_extension(types(), type, extension.c_str());
    if (answer == -2) return refuse(dialog, kTextExtensionInstalled);
    if (answer == -1) return refuse(dialog, kTextTooManyExtensions);
    if (answer <= 0) return;
    list_message(dialog, IDC_TYPES, LB_SETCURSEL, static_cast<WPARAM>(type));
    // Filling leaves no extension selected, so the report below empties the extension field, and
    // with the focus there the next one can be typed at once.
    fill_extensions(dialog, type);
    SetFocus(GetDlgItem(dialog, IDC_EXTENSION));
    report_change(dialog, IDC_EXTENSIONS, LBN_SELCHANGE);
}

void remove_extension_of_type(HWND dialog) {
    const int type = selected_type(dialog);
    const int extension = selected_extension(dialog);
    if (type < 0 || extension < 0 || type == kAllFilesEntry) return;
    remove_extension(types(), state().cubbyholes, type, extension);
    fill_extensions(dialog, type);
    const int left = types().records[type].extension_count;
    if (left == 0) {
        SetDlgItemText(dialog, IDC_EXTENSION, "");
        return;
    }
    // The entry that moved up is selected, or the new last one: of three extensions, removing
    // index 2 leaves two and selects 1, while removing index 0 selects 0 again.
    list_message(dialog, IDC_EXTENSIONS, LB_SETCURSEL, static_cast<WPARAM>(std::min(extension, left - 1)));
    report_change(dialog, IDC_EXTENSIONS, LBN_SELCHANGE);
}

void rename_extension_of_type(HWND dialog) {
    const int type = selected_type(dialog);
    const int extension = selected_extension(dialog);
    if (type < 0 || extension < 0 || type == kAllFilesEntry) return;
    const std::string typed = typed_extension(dialog);
    if (typed.empty()) return MessageBeep(0);
    if (!rename_extension(types(), type, extension, typed.c_str())) return refuse(dialog, kTextExtensionNameTaken);
    // Renaming is by position, so the same index is selected again after the refill has dropped
    // the selection.
    fill_extensions(dialog, type);
    list_message(dialog, IDC_EXTENSIONS, LB_SETCURSEL, static_cast<WPARAM>(extension));
}

BOOL command(HWND dialog, WPARAM id, WORD code) {
    switch (id) {
    case IDC_TYPES:
        if (code == LBN_SELCHANGE) type_selected(dialog);
        return TRUE;
    case IDC_EXTENSIONS:
        if (code == LBN_SELCHANGE) extension_selected(dialog);
        return TRUE;
    case IDC_ADD_TYPE: add_type(dialog); return TRUE;
    case IDC_REMOVE_TYPE: remove_type(dialog); return TRUE;
    case IDC_RENAME_TYPE: rename_type(dialog); return TRUE;
    case IDC_ADD_EXTENSION: add_extension_to_type(dialog); return TRUE;
    case IDC_REMOVE_EXTENSION: remove_extension_of_type(dialog); return TRUE;
    case IDC_RENAME_EXTENSION: rename_extension_of_type(dialog); return TRUE;
    case IDC_HELP: WinHelp(dialog, state().help_path, HELP_CONTEXT, kHelpContext); return TRUE;
    // 1 and 0 become the answer of run_file_type_editor; the cubbyhole editor refreshes its types
    // for 1 alone.
    case IDOK: EndDialog(dialog, 1); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    }
    return FALSE;
}

}  // namespace

void fill_file_type_names(HWND control) {
    // Room for one character and the terminator, all that the test of the class name needs.
    char kind[2] = "";
    GetClassName(control, kind, sizeof kind);
    const bool drop_down = kind[0] == 'C' || kind[0] == 'c';
    // List boxes and drop-downs use different message numbers for the same request, so each is
    // chosen by kind.
    const UINT get_selection = drop_down ? CB_GETCURSEL : LB_GETCURSEL;
    const UINT set_selection = drop_down ? CB_SETCURSEL : LB_SETCURSEL;
    // Read before the reset, which drops the selection. It is put back by index, not by name, and
    // without a notification, so callers report the change themselves.
    const LRESULT selected = SendMessage(control, get_selection, 0, 0);
    SendMessage(control, drop_down ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < types().count; ++i)
        SendMessage(control, drop_down ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(types().records[i].name));
    SendMessage(control, set_selection, static_cast<WPARAM>(selected), 0);
}

int run_file_type_editor(HWND owner) {
    return DialogBoxParam(state().instance, "FILTERS", owner, FILTERSDLGPROC, 0);
}

extern "C" BOOL CALLBACK FILTERSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Selecting entry 0 fills the type list and, through the reported change, the name and
        // extension controls.
        select_type(dialog, 0);
        return TRUE;
    }
    if (message == WM_COMMAND) return command(dialog, wParam, HIWORD(static_cast<DWORD>(lParam)));
    return FALSE;
}

}  // namespace velmfile
