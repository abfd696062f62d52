// The checks a name passes before the dialog takes it, each as its flag
// asks: the directory and the file exist, the user agrees to create or to
// replace a file, a read-only file is refused, the file is not held by
// another program, and a new file can be made where it is to go.
#include "file_dialog.h"
#include "path_text.h"

namespace plat::commdlg {

namespace {

// Makes and removes the file, to learn that it can be made.
bool can_create(const std::string& full) {
    const HFILE file = _lcreat(full.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    _lclose(file);
    _unlink(full.c_str());
    return true;
}

}  // namespace

bool FileDialog::checks_pass(const std::string& full) {
    constexpr UINT kWarning = MB_OK | MB_ICONEXCLAMATION;
    constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION;
    if (flag(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST) && !is_directory(directory_of(full))) {
        tell(full + "\nThere is no such directory.\nCheck the path and try again.", kWarning);
        return false;
    }
    UINT attributes = 0;
    if (!file_exists(full, &attributes)) {
        if (flag(OFN_FILEMUSTEXIST)) {
            tell(full + "\nThere is no such file.\nCheck the name and try again.", kWarning);
            return false;
        }
        if (flag(OFN_CREATEPROMPT) && tell(full + " does not exist.\nDo you want to create it?", kQuestion) != IDYES)
            return false;
        const bool will_create = kind_ == DialogKind::Save || flag(OFN_CREATEPROMPT);
        if (will_create && !flag(OFN_NOTESTFILECREATE) && !can_create(full)) {
            tell(full + "\nThe file cannot be created.\nThe directory may be read-only or the disk full.", kWarning);
            return false;
        }
        return true;
    }
    if (flag(OFN_NOREADONLYRETURN) && (attributes & _A_RDONLY)) {
        tell(full + " is read-only.\nChoose another name.", kWarning);
        return false;
    }
    if (kind_ == DialogKind::Save && flag(OFN_OVERWRITEPROMPT) &&
        tell(full + " already exists.\nDo you want to replace it?", kQuestion | MB_DEFBUTTON2) != IDYES)
        return false;
    return share_allows(full);
}

bool FileDialog::share_allows(const std::string& full) {
    const HFILE file = _lopen(full.c_str(), READ | OF_SHARE_DENY_NONE);
    if (file != HFILE_ERROR) {
        _lclose(file);
        return true;
    }
    // Other failures are the caller's to meet when it opens the file.
    if (plat::dos::last_error() != ERROR_SHARING_VIOLATION || flag(OFN_SHAREAWARE)) return true;
    UINT answer = OFN_SHAREWARN;
    call_hook(share_message_, 0, reinterpret_cast<LPARAM>(full.c_str()), &answer);
    if (answer == OFN_SHAREFALLTHROUGH) return true;
    if (answer != OFN_SHARENOWARN)
        tell(full + "\nThis file is in use by another program.\nClose it there, or choose another file.",
             MB_OK | MB_ICONEXCLAMATION);
    return false;
}

int FileDialog::tell(const std::string& text, UINT type) {
    char caption[kMaxPathText] = {};
    GetWindowText(dialog_, caption, sizeof caption);
    const int answer = MessageBox(dialog_, text.c_str(), caption, type);
    refocus_name_box();
    return answer;
}

void FileDialog::refocus_name_box() {
    if (HWND name_box = item(edt1)) {
        SetFocus(name_box);
        SendMessage(name_box, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
}

}  // namespace plat::commdlg
