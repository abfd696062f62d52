// Delete, Rename, Attributes, New Directory and Print, with their small
// dialogs ("RENAME", "ATTRIBS", "MKDIR", "PRINTFEEDBACK").
#include <string>

#include "dialog/dialog_data.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "addin/file_manager_state.h"
#include "operations/file_operations.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "operations/new_names.h"
#include "operations/selected_file.h"
#include "addin/string_ids.h"
#include "dialog/word_commands.h"

namespace velmfile {

namespace {

constexpr UINT kFeedbackTimer = 1;
constexpr UINT kFeedbackMilliseconds = 1000;

// The DOS attributes the dialog shows, by check box.
struct AttributeBox {
    int id;
    WORD bit;
};
constexpr AttributeBox kAttributeBoxes[] = {
    {IDC_READ_ONLY_BIT, 0x0001}, {IDC_HIDDEN_BIT, 0x0002}, {IDC_SYSTEM_BIT, 0x0004}, {IDC_ARCHIVE_BIT, 0x0020}};

// A rename: the file's path in, its new name out.
struct RenameRequest {
    std::string path;
    std::string new_name;
};

// Returns the value given to EndDialog, or -1 when the box cannot be created. Callers compare with
// 1, so a cancel and a failure both count as nothing done.
int run_dialog(HWND owner, LPCSTR name, DLGPROC procedure, LPARAM parameter) {
    return DialogBoxParam(state().instance, name, owner, procedure, parameter);
}


}  // namespace

void delete_file(HWND dialog) {
    const std::optional<std::string> path = selected_file(dialog, FileCheck::Modifiable);
    if (!path) return;
    char question[kWsprintfLimit];
    wsprintf(question, LoadText(kTextConfirmDelete), path->c_str());
    // No is the default button, so a stray Enter keeps the file.
    if (MessageBox(dialog, question, kMessageCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    if (_unlink(path->c_str()) != 0) tell_cannot_modify(dialog);
    // The name box is emptied before the lists are read again, so that it no longer names the
    // deleted file. This happens after a failed delete as well.
    SetDlgItemText(dialog, IDC_FILE_NAME, "");
    refresh(dialog);
}

void rename_file(HWND dialog) {
    const std::optional<std::string> path = selected_file(dialog, FileCheck::Modifiable);
    if (!path) return;
    RenameRequest request{*path, {}};
    if (run_dialog(dialog, "RENAME", RENAMEDLGPROC, reinterpret_cast<LPARAM>(&request)) != 1) return;
    refresh(dialog);
    // The list was rebuilt by the refresh, so the file is looked up by the name the dialog
    // procedure stored in the request.
    reselect(dialog, file_entry_of(dialog, request.new_name));
}

void change_attributes(HWND dialog) {
    // Read before anything can refresh the list, since the position is what the selection is
    // restored from.
    const int position = static_cast<int>(SendDlgItemMessage(dialog, IDC_FILE_LIST, LB_GETCURSEL, 0, 0));
    // A read-only file must get through here, as this dialog is where its read-only bit is
    // cleared; hence Any and not Modifiable. A missing file is passed over without a message.
    const std::optional<std::string> path = selected_file(dialog, FileCheck::Any, true);
    if (!path) return;
    if (run_dialog(dialog, "ATTRIBS", ATTRIBSDLGPROC, reinterpret_cast<LPARAM>(path->c_str())) != 1) return;
    refresh(dialog);
    reselect(dialog, position);
}

void make_directory(HWND dialog) {
    if (run_dialog(dialog, "MKDIR", MKDIRDLGPROC, 0) == 1) refresh(dialog);
}

void print_file(HWND dialog) {
    const std::optional<std::string> path = selected_file(dialog, FileCheck::Any);
    if (!path) return;
    if (background_printing() != 0) {
        char text[kWsprintfLimit];
        wsprintf(text, LoadText(kTextPreparingToPrint), name_part(*path).c_str());
        // The box is modal and closes by its timer, so printing starts only after it has gone.
        // `text` stays valid for as long as the box needs it.
        run_dialog(dialog, "PRINTFEEDBACK", PRINTFEEDBACKDLGPROC, reinterpret_cast<LPARAM>(text));
    }
    print_in_word(path->c_str());
    SetFocus(dialog);
}

extern "C" BOOL CALLBACK RENAMEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* request = reinterpret_cast<RenameRequest*>(lParam);
        DialogData<RenameRequest>::attach(dialog, request);
        SetDlgItemText(dialog, IDC_CURRENT_NAME, request->path.c_str());
        SetDlgItemText(dialog, IDC_RENAMED_NAME, name_part(request->path).c_str());
        return TRUE;
    }
    // Fetched before the detach below. It is null for messages that come ahead of WM_INITDIALOG,
    // and those are left to the default handling.
    RenameRequest* request = DialogData<RenameRequest>::of(dialog);
    if (message == WM_DESTROY) DialogData<RenameRequest>::detach(dialog);
    if (message != WM_COMMAND || !request) return FALSE;
    if (wParam == IDCANCEL) EndDialog(dialog, 0);
    // Cancel counts as handled and other controls' commands do not; only OK goes on.
    if (wParam != IDOK) return wParam == IDCANCEL;
    const std::string old_path = control_text(dialog, IDC_CURRENT_NAME);
    const std::string typed = control_text(dialog, IDC_RENAMED_NAME);
    // Only the part after the path is checked, so a typed path is possible. A bare name is
    // resolved by _rename against the current directory.
    if (!is_acceptable_new_name(name_part(typed).c_str())) {
        stop_message(dialog, LoadText(kTextInvalidNewName));
        return TRUE;
    }
    if (_rename(old_path.c_str(), typed.c_str()) != 0) {
        tell_cannot_modify(dialog, old_path.c_str());
        // The box stays open after a refusal, so the user can correct the name or cancel.
        return TRUE;
    }
    request->new_name = name_part(typed);
    EndDialog(dialog, 1);
    return TRUE;
}

extern "C" BOOL CALLBACK ATTRIBSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto path = reinterpret_cast<LPCSTR>(lParam);
        SetDlgItemText(dialog, IDC_PATH_TEXT, path);
        // Starts at 0, so without the library call all the boxes come up clear.
        WORD attributes = 0;
        if (const auto get = library_calls().dos.get_file_attributes) get(path, &attributes);
        for (const AttributeBox& box : kAttributeBoxes) CheckDlgButton(dialog, box.id, (attributes & box.bit) ? 1 : 0);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (wParam == IDCANCEL) EndDialog(dialog, 0);
    if (wParam != IDOK) return wParam == IDCANCEL;
    // The new value is built from the four boxes alone: read-only and archive checked give 0x0001
    // | 0x0020 = 0x0021. Bits without a box are not carried over.
    WORD attributes = 0;
    for (const AttributeBox& box : kAttributeBoxes)
        if (IsDlgButtonChecked(dialog, box.id)) attributes |= box.bit;
    const std::string path = control_text(dialog, IDC_PATH_TEXT);
    const auto set = library_calls().dos.set_file_attributes;
    // The library call reports success with 0. A missing call is treated like a refusal, and the
    // box stays open.
    if (!set || set(path.c_str(), attributes) != 0) {
        tell_cannot_modify(dialog, path.c_str());
        return TRUE;
    }
    EndDialog(dialog, 1);
    return TRUE;
}

extern "C" BOOL CALLBACK MKDIRDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // OK appends a relative name to this text as it stands, so the text has to end in its
        // separator.
        SetDlgItemText(dialog, IDC_DIRECTORY_TEXT, path_in_current_directory("").c_str());
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (wParam == IDCANCEL) EndDialog(dialog, 0);
    if (wParam != IDOK) return wParam == IDCANCEL;
    const std::string typed = control_text(dialog, IDC_NEW_DIRECTORY_NAME);
    // A drive ("D:NEW") or a leading backslash ("\NEW") makes the typed text stand by itself;
    // anything else is put behind the directory shown.
    const bool absolute = (typed.size() > 1 && typed[1] == ':') || (!typed.empty() && typed[0] == '\\');
    const std::string path = absolute ? typed : control_text(dialog, IDC_DIRECTORY_TEXT) + typed;
    // The new directory must have a name a DOS listing can show again.
    const std::string made = path.substr(path.find_last_of("\\:") + 1);
    // _mkdir stands last, so nothing is created until the name and the length have passed.
    if (!is_acceptable_new_name(made.c_str()) || path.size() >= kPathRoom || _mkdir(path.c_str()) != 0) {
        stop_message(dialog, LoadText(kTextCannotCreateDirectory), absolute ? "" : path.c_str());
        return TRUE;
    }
    EndDialog(dialog, 1);
    return TRUE;
}

extern "C" BOOL CALLBACK PRINTFEEDBACKDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, IDC_FEEDBACK_TEXT, reinterpret_cast<LPCSTR>(lParam));
        // Without a timer the box ends at once.
        if (!SetTimer(dialog, kFeedbackTimer, kFeedbackMilliseconds, nullptr)) EndDialog(dialog, 0);
        return TRUE;
    case WM_TIMER:
        // A Windows timer repeats until it is killed, and one tick is enough here.
        KillTimer(dialog, kFeedbackTimer);
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

}  // namespace velmfile
