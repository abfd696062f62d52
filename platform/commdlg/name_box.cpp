// What OK does with the text of the name box: a drive or directory is gone
// to, a pattern refilters the file list, a name (or a full path) is checked
// and taken.
#include <cctype>
#include <cstring>
#include <sstream>

#include "file_dialog.h"
#include "path_text.h"

namespace plat::commdlg {

namespace {

// A longer default extension is cut, so "html" becomes "htm".
constexpr std::size_t kMaxExtension = 3;

// The text must not be empty, since back() needs a character; press_ok returns before this for
// empty text. A final backslash or colon is enough even if nothing exists there, so that go_to
// reports the missing place instead of accept_one treating it as a file name.
bool names_a_place(const std::string& text) {
    return text.back() == '\\' || text.back() == ':' || is_directory(text);
}

}  // namespace

// The order of the tests decides the meaning. With multiple selection allowed, any inner blank
// makes the text a list, even if it holds wildcards, which accept_many then rejects. Wildcards are
// tested before places, so "c:\docs\*.txt" sets a pattern.
void FileDialog::press_ok() {
    // OK while the directory list has the focus opens the selected directory.
    if (HWND directories = item(lst2); directories && GetFocus() == directories) {
        open_directory_entry(static_cast<int>(SendMessage(directories, LB_GETCURSEL, 0, 0)));
        return;
    }
    const std::string typed = trimmed(item_text(edt1));
    if (typed.empty()) return;
    if (flag(OFN_ALLOWMULTISELECT) && typed.find(' ') != std::string::npos) {
        accept_many(typed);
    } else if (has_wildcards(typed)) {
        if (apply_pattern(typed)) show_pattern();
    } else if (names_a_place(typed)) {
        go_to(typed);
    } else {
        accept_one(typed);
    }
}

bool FileDialog::go_to(const std::string& place) {
    WORD error = 0;
    // Repeats only while the drive is not ready and the user chooses Retry. A failed change leaves
    // the current place as it was, so each round starts from the same state.
    while (!change_directory(place, &error)) {
        if (error != ERROR_NOT_READY) {
            tell(place + "\nThere is no such drive or directory.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (!retry_drive_not_ready(place)) return false;
    }
    refresh_places();
    show_pattern();
    return true;
}

bool FileDialog::retry_drive_not_ready(const std::string& place) {
    // The drive of the place, or the current one for a relative place.
    const bool has_drive = place.size() >= 2 && place[1] == ':';
    const std::string drive = has_drive ? place.substr(0, 1) : current_directory().substr(0, 1);
    const std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0]))));
    return tell("Drive " + letter + ": is not ready.\nThere is no disk in the drive: insert one and choose Retry.",
                MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY;
}

void FileDialog::show_pattern() {
    set_item_text(edt1, pattern_);
    // The range 0 to 0xFFFF selects the whole text, so the next key typed replaces the pattern.
    SendDlgItemMessage(dialog_, edt1, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

bool FileDialog::apply_pattern(const std::string& typed) {
    // For "c:\docs\*.txt" the cut is 8: "c:\docs\" is changed to and "*.txt" becomes the pattern.
    // A bare "*.txt" has cut 0 and stays in the current directory.
    const std::size_t cut = name_offset(typed);
    if (cut > 0) {
        WORD error = 0;
        if (!change_directory(typed.substr(0, cut), &error)) {
            tell(typed + "\nThere is no such drive or directory.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    // Set only after the directory change worked, so a bad path keeps the old pattern.
    pattern_ = lower(typed.substr(cut));
    refresh_places();
    return true;
}

std::string FileDialog::default_extension() const {
    if (!record_.lpstrDefExt) return {};
    std::string extension(record_.lpstrDefExt, strnlen(record_.lpstrDefExt, kMaxExtension));
    // A pattern is no extension a name can be given.
    if (has_wildcards(extension) || has_invalid_name_chars(extension) || extension.find('.') != std::string::npos)
        return {};
    return lower(extension);
}

std::string FileDialog::with_default_extension(const std::string& name) const {
    const std::string extension = default_extension();
    // A final dot counts as an extension here, so "report." is left alone while "report" may
    // become "report.txt".
    if (extension.empty() || extension_dot(name) != std::string::npos) return name;
    const std::string extended = name + "." + extension;
    // An existing file without extension is still found by the Open dialog.
    if (kind_ == DialogKind::Open && !file_exists(extended) && file_exists(name)) return name;
    return extended;
}

// Takes a single name through extension, full path and checks to finish. Each failure returns
// without ending the dialog, so the user can correct the text.
void FileDialog::accept_one(const std::string& typed) {
    const bool validate = !flag(OFN_NOVALIDATE);
    if (validate && has_invalid_name_chars(typed)) {
        tell(typed + "\nThis is not a valid file name.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string name = with_default_extension(typed);
    WORD error = 0;
    std::optional<std::string> full = full_path(name, &error);
    if (!full) {
        // Without validation a name that cannot be resolved is taken as typed, unless it is too
        // long for a path.
        if (validate || name.size() >= kMaxPathText) {
            if (error != ERROR_NOT_READY) {
                tell(name + "\nThis is not a valid file name.", MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            // Starts again from the typed text, not from the extended name: with a disk in the
            // drive, the file tests behind the default extension may turn out differently.
            if (retry_drive_not_ready(name)) accept_one(typed);
            return;
        }
        full = name;
    }
    // A name typed with a final dot keeps it: it says "no extension".
    if (name.back() == '.' && full->back() != '.' && name_offset(name) < name.size() - 1 &&
        name.substr(name_offset(name)) != "..")
        *full += '.';
    if (validate && !checks_pass(*full)) return;
    finish(*full, name_offset(*full), true);
}

void FileDialog::accept_many(const std::string& typed) {
    std::istringstream words(typed);
    std::vector<std::string> names;
    for (std::string word; words >> word;) {
        // Only bare names are allowed, because the result holds one directory for all of them.
        if (has_wildcards(word) || name_offset(word) != 0 || has_invalid_name_chars(word)) {
            tell(word + "\nThis is not a valid file name.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        names.push_back(lower(word));
    }
    const std::string directory = current_directory();
    for (const std::string& name : names) {
        // A root such as "c:\" already ends in a backslash; "c:\docs" needs one added.
        const std::string full = directory + (directory.back() == '\\' ? "" : "\\") + name;
        // One name that fails abandons the whole selection, before anything is stored.
        if (!flag(OFN_NOVALIDATE) && !checks_pass(full)) return;
    }
    std::string result = directory;
    for (const std::string& name : names) result += " " + name;
    // For "c:\docs a.txt b.txt" the offset is 7 + 1 = 8, where the first name starts.
    finish(result, directory.size() + 1, false);
}

}  // namespace plat::commdlg
