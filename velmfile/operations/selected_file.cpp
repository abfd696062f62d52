/*
 * Finds and checks the file an operation is to act on, and brings the dialog's lists, selection
 * and current directory back in order afterwards. The lists belong to the system dialog, so they
 * are changed by reporting selection changes to it, as if the user had made them. A Place must be
 * built before the operation changes drive or directory, and restored after it.
 */
#include "operations/selected_file.h"

#include "dialog/dialog_helpers.h"
#include "dialog/dialog_ids.h"
#include "dos_files.h"
#include "addin/library_calls.h"
#include "addin/load_text.h"
#include "addin/string_ids.h"

namespace velmfile {

namespace {
constexpr char kCannotModify[] =
    "Unable to modify, delete, or cope with this file. The file may be Read Only or be in use by another "
    "application. Use the Attributes button to change the Read Only file attribute.";
constexpr WORD kReadOnlyBit = 0x0001;
}  // namespace

void tell_cannot_modify(HWND owner, LPCSTR caption) { stop_message(owner, kCannotModify, caption); }

std::optional<std::string> selected_file(HWND dialog, FileCheck check, bool quiet) {
    const std::string path = path_in_current_directory(control_text(dialog, IDC_FILE_NAME));
    if (is_reserved_device_name(path.c_str())) return std::nullopt;
    if (!file_exists(path.c_str())) {
        if (!quiet) stop_message(dialog, LoadText(kTextUnableToComply));
        // A file that went since the list was made leaves it.
        refresh(dialog);
        return std::nullopt;
    }
    if (check == FileCheck::Modifiable) {
        WORD attributes = 0;
        const auto get_attributes = library_calls().dos.get_file_attributes;
        // A file counts as read-only only when its attributes could be read; if they cannot, the
        // operation goes ahead and reports its own failure.
        if (get_attributes && get_attributes(path.c_str(), &attributes) == 0 && (attributes & kReadOnlyBit)) {
            tell_cannot_modify(dialog);
            return std::nullopt;
        }
    }
    return path;
}

Place::Place(HWND dialog)
    : dialog_(dialog), drive_entry_(SendDlgItemMessage(dialog, IDC_DRIVE_LIST, CB_GETCURSEL, 0, 0)), drive_(_getdrive()) {
    // An empty text marks a directory that could not be read.
    if (!_getcwd(directory_, sizeof directory_)) directory_[0] = '\0';
}

void Place::restore() const {
    // The drive comes first, because _chdir does not change the current drive.
    _chdrive(drive_);
    _chdir(directory_);
    SendDlgItemMessage(dialog_, IDC_DRIVE_LIST, CB_SETCURSEL, static_cast<WPARAM>(drive_entry_), 0);
    // CB_SETCURSEL sends no notification by itself, so the change is reported by hand; reselect
    // does the same for the file list.
    report_change(dialog_, IDC_DRIVE_LIST, CBN_SELCHANGE);
}

void refresh(HWND dialog) {
    report_change(dialog, IDC_TYPE_LIST, CBN_SELCHANGE);
    report_change(dialog, IDC_DRIVE_LIST, CBN_SELCHANGE);
}

bool reselect(HWND dialog, int entry) {
    const HWND files = GetDlgItem(dialog, IDC_FILE_LIST);
    // Refuses -1, which both an empty selection and file_entry_of's "not found" give, so callers
    // can pass either on unchecked.
    if (entry < 0 || entry >= SendMessage(files, LB_GETCOUNT, 0, 0)) return false;
    SendMessage(files, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SendMessage(files, LB_SETCARETINDEX, static_cast<WPARAM>(entry), 0);
    report_change(dialog, IDC_FILE_LIST, LBN_SELCHANGE);
    return true;
}

int file_entry_of(HWND dialog, const std::string& name) {
    if (name.empty()) return -1;
    // Starting from -1 searches the whole list from its first entry.
    const LRESULT found = SendDlgItemMessage(dialog, IDC_FILE_LIST, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(name.c_str()));
    return found < 0 ? -1 : static_cast<int>(found);
}

}  // namespace velmfile
