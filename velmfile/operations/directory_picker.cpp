/*
 * Runs the system's Open dialog as a directory chooser and returns the directory and new name.
 * pick_directory keeps a PickerRun on its stack and passes its address through lCustData; the hook
 * attaches it to the dialog at WM_INITDIALOG and hands later commands to it. Acceptance is told by
 * run.result.accepted, not by what GetOpenFileName returns, because an accepted run also ends
 * through Cancel.
 */
#include "operations/directory_picker.h"

#include "dialog/cubbyhole_list.h"
#include "dialog/dialog_data.h"
#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dialog/dialog_run.h"
#include "addin/file_manager_state.h"
#include "addin/load_text.h"
#include "operations/new_names.h"
#include "addin/string_ids.h"

namespace velmfile {

namespace {


struct PickerRun {
    std::string title;
    PickedTarget result;
    bool navigating = false;
};

// The title's text after its last backslash, cut at its last blank.
std::string offered_name(const std::string& title) {
    const std::size_t slash = title.find_last_of('\\');
    std::string name = slash == std::string::npos ? title : title.substr(slash + 1);
    const std::size_t blank = name.find_last_of(' ');
    if (blank != std::string::npos) name.resize(blank);
    return name;
}

BOOL initialise(HWND dialog, PickerRun& run) {
    for (int id : {IDC_NAME_LABEL, IDC_FILE_NAME, IDC_FILE_LIST, IDC_TYPE_LABEL, IDC_TYPE_LIST}) show_control(dialog, id, false);
    SetWindowText(dialog, run.title.c_str());
    SetDlgItemText(dialog, IDC_NEW_NAME, offered_name(run.title).c_str());
    fill_cubbyhole_list(dialog, IDC_CUBBYHOLE_LIST);
    return TRUE;
}

BOOL command(HWND dialog, PickerRun& run, WPARAM id, LPARAM lParam) {
    const WORD code = HIWORD(static_cast<DWORD>(lParam));
    switch (id) {
    case IDC_CUBBYHOLE_LIST:
        if (code == LBN_DBLCLK) {
            const int cubbyhole = selected_cubbyhole(dialog, IDC_CUBBYHOLE_LIST);
            if (cubbyhole >= 0) {
                // While this is set, an OK that arrives is left to the system dialog and not taken
                // as the user's choice of directory; that OK also clears the flag.
                run.navigating = true;
                go_to_cubbyhole(dialog, cubbyhole);
                run.navigating = false;
            }
        }
        return TRUE;
    case IDOK:
        // OK in the directory list opens the directory; OK elsewhere takes
        // the directory shown, by way of a Cancel of our own.
        if (run.navigating) run.navigating = false;
        else if (GetFocus() != GetDlgItem(dialog, IDC_DIRECTORY_LIST)) PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        // A hook's FALSE lets the system dialog handle the command as well, which is how OK in the
        // directory list opens the entry.
        return FALSE;
    case IDCANCEL: {
        // In Win16 the low word holds the control's window. The Cancel posted under IDOK carries 0
        // there, which tells it from a click on the button.
        if (LOWORD(static_cast<DWORD>(lParam)) != 0) return FALSE;  // the button: not taken
        const std::string name = control_text(dialog, IDC_NEW_NAME);
        if (!is_acceptable_new_name(name.c_str())) {
            stop_message(dialog, LoadText(kTextInvalidNewName));
            // TRUE keeps the Cancel from the system dialog, so the box stays open for another
            // name.
            return TRUE;
        }
        run.result.new_name = name;
        run.result.accepted = true;
        return FALSE;
    }
    }
    return FALSE;
}

}  // namespace

PickedTarget pick_directory(HWND owner, const std::string& start, const std::string& title) {
    PickerRun run;
    run.title = title;
    char file[kPathRoom] = "";
    OPENFILENAME record = file_dialog_record(owner, IDD_PICK_DIRECTORY, PICKDIRHOOK, start.c_str(), file, sizeof file, 0,
                                             reinterpret_cast<LPARAM>(&run));
    GetOpenFileName(&record);
    char directory[kPathRoom] = "";
    // The directory is the process's current one when the dialog ends. It is filled in after a
    // cancel too, so callers must test `accepted` first.
    if (_getcwd(directory, sizeof directory)) run.result.directory = directory;
    return run.result;
}

extern "C" UINT CALLBACK PICKDIRHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* run = reinterpret_cast<PickerRun*>(reinterpret_cast<OPENFILENAME*>(lParam)->lCustData);
        DialogData<PickerRun>::attach(dialog, run);
        return initialise(dialog, *run);
    }
    PickerRun* run = DialogData<PickerRun>::of(dialog);
    // Messages sent before WM_INITDIALOG find no run attached and go to the system dialog.
    if (!run) return FALSE;
    if (message == WM_DESTROY) DialogData<PickerRun>::detach(dialog);
    if (message == WM_COMMAND) return command(dialog, *run, wParam, lParam);
    return FALSE;
}

}  // namespace velmfile
