// Directory lists in dialogs, on top of the controls' LB_DIR and CB_DIR.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "win16/win16.h"

namespace {

// The buffer size the calls without a size assume, as their callers do.
constexpr int kPathBufferSize = 128;
constexpr char kAllFiles[] = "*.*";
constexpr char kInvalidPatternChars[] = "\"<>|+=;,[]/";
constexpr int kMaxPathText = 260;

// The two control kinds take the same steps under different message numbers. The initializers
// below are positional and must follow this field order.
struct ListMessages {
    UINT reset;
    UINT dir;
    UINT current;
    UINT text_length;
    UINT text;
};
constexpr ListMessages kListBox{LB_RESETCONTENT, LB_DIR, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};
constexpr ListMessages kComboBox{CB_RESETCONTENT, CB_DIR, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};

bool has_wildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// Refuses control characters and the listed ones, so a pattern list such as "*.TXT;*.DOC" fails as
// a whole.
bool valid_pattern(std::string_view pattern) {
    for (char c : pattern)
        if (static_cast<unsigned char>(c) < ' ' || std::strchr(kInvalidPatternChars, c)) return false;
    return true;
}

bool is_directory(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\:");
    const std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
    // "." and ".." count as directories by name, without asking DOS for their attributes.
    if (last == "." || last == "..") return true;
    UINT attributes = 0;
    return _dos_getfileattr(path.c_str(), &attributes) == 0 && (attributes & _A_SUBDIR);
}

// Cuts the text to size - 1 characters and terminates it. A null buffer or a size of 0 or less
// writes nothing.
void copy_bounded(LPSTR buffer, int size, std::string_view text) {
    if (!buffer || size <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The task's current drive and directories, put back when a change fails half way.
class CurrentPlace {
public:
    CurrentPlace() : drive_(_getdrive()) {
        char path[kMaxPathText] = {};
        if (_getcwd(path, sizeof(path))) directory_ = path;
    }
    void restore() const {
        _chdrive(drive_);
        if (!directory_.empty()) _chdir(directory_.c_str());
    }

private:
    int drive_;
    std::string directory_;
};

// Makes `directory` ("C:", "C:\DIR", "DIR\", "..") current; false when it does not exist.
bool change_to(const std::string& directory) {
    if (directory.empty()) return true;
    std::string rest = directory;
    if (rest.size() >= 2 && rest[1] == ':') {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
        // DOS drive numbers start at 1 for A, so "C:" becomes 3.
        if (letter < 'A' || letter > 'Z' || _chdrive(letter - 'A' + 1) != 0) return false;
        rest.erase(0, 2);
    }
    // "DIR\" loses its backslash before _chdir, but a lone "\" is the root and stays.
    if (rest.size() > 1 && rest.back() == '\\') rest.pop_back();
    // Nothing left after the drive, as with "C:", means that drive's own current directory.
    return rest.empty() || _chdir(rest.c_str()) == 0;
}

// Whether the current directory can be read: not on a drive without its
// disk, nor where the directory is gone. An empty root directory, with no
// entry at all, is read all the same.
bool current_directory_readable() {
    find_t found{};
    const UINT error = _dos_findfirst("*.*", _A_SUBDIR | _A_HIDDEN | _A_SYSTEM, &found);
    return error == 0 || error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES;
}

// Splits the path into the directory to make current and the pattern to list.
bool split_pattern(const std::string& path, std::string* directory, std::string* pattern) {
    if (path.empty()) {
        *pattern = kAllFiles;
        return true;
    }
    if (!has_wildcards(path) && (path.back() == '\\' || path.back() == ':' || is_directory(path))) {
        *directory = path;
        *pattern = kAllFiles;
        return true;
    }
    const std::size_t cut = path.find_last_of("\\:");
    *directory = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    *pattern = cut == std::string::npos ? path : path.substr(cut + 1);
    // The trailing backslash goes, except where it stands for a root: "\" by itself or "C:\".
    if (directory->size() > 1 && directory->back() == '\\' && (*directory)[directory->size() - 2] != ':')
        directory->pop_back();
    return !pattern->empty() && valid_pattern(*pattern);
}

void show_current_directory(HWND dialog, int static_id) {
    char path[kMaxPathText] = {};
    if (!_getcwd(path, sizeof(path))) return;
    AnsiLower(path);
    SetDlgItemText(dialog, static_id, path);
}

// Changes the task's current directory and keeps it changed on success; the listing and the static
// text both rely on that. The controls and the pattern are checked first, so those failures leave
// the directory untouched. A list id of 0 skips the listing, and a static id of 0 skips the
// directory text.
int dir_list(HWND dialog, LPSTR path_pattern, int list_id, int static_id, UINT attributes, const ListMessages& m) {
    if (!IsWindow(dialog)) return 0;
    if (list_id && !GetDlgItem(dialog, list_id)) return 0;
    std::string path;
    // At most 127 characters are read, even if the caller's text has no terminator within them.
    if (path_pattern) path.assign(path_pattern, strnlen(path_pattern, kPathBufferSize - 1));
    std::string directory, pattern;
    if (!split_pattern(path, &directory, &pattern)) return 0;
    // Must be taken before change_to, or there would be no old place to go back to.
    const CurrentPlace before;
    if (!change_to(directory) || !current_directory_readable()) {
        before.restore();
        return 0;
    }
    // The caller gets back the pattern without its directory, which is now current: "C:\WIN\*.TXT"
    // becomes "*.TXT".
    if (path_pattern) copy_bounded(path_pattern, kPathBufferSize, pattern);
    if (list_id) {
        SendDlgItemMessage(dialog, list_id, m.reset, 0, 0);
        // DDL_POSTMSGS is taken out because the message is sent: the pattern it points to lives
        // only until this function returns.
        SendDlgItemMessage(dialog, list_id, m.dir, static_cast<WPARAM>(attributes & ~DDL_POSTMSGS),
                           reinterpret_cast<LPARAM>(pattern.c_str()));
    }
    if (static_id) show_current_directory(dialog, static_id);
    return TRUE;
}

// TRUE means that a directory or a drive is selected, so the text can go back to the listing call
// as a path. "[windows]" gives "windows\", "[-c-]" gives "c:", and a plain file name is copied as
// it is with FALSE. FALSE with an empty buffer means no list or no selection.
BOOL dir_select(HWND dialog, LPSTR buffer, int size, int list_id, const ListMessages& m) {
    copy_bounded(buffer, size, "");
    const HWND list = GetDlgItem(dialog, list_id);
    if (!list) return FALSE;
    const LRESULT index = SendMessage(list, m.current, 0, 0);
    if (index < 0) return FALSE;
    const LRESULT length = SendMessage(list, m.text_length, static_cast<WPARAM>(index), 0);
    if (length < 0) return FALSE;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, m.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // The string was sized with room for the terminator; this cuts it to the text that really
    // came.
    text.resize(std::strlen(text.c_str()));
    const bool bracketed = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    if (!bracketed) {
        copy_bounded(buffer, size, text);
        return FALSE;
    }
    const std::string inner = text.substr(1, text.size() - 2);
    const bool drive = inner.size() == 3 && inner.front() == '-' && inner.back() == '-';
    copy_bounded(buffer, size, drive ? std::string(1, inner[1]) + ":" : inner + "\\");
    return TRUE;
}

}  // namespace

// The buffer is written as well as read, and the result can be longer than the input: "" and "C:"
// both come back as "*.*", which needs 4 bytes.
int DlgDirList(HWND dialog, LPSTR path_pattern, int list_box_id, int static_id, UINT attributes) {
    return dir_list(dialog, path_pattern, list_box_id, static_id, attributes, kListBox);
}

int DlgDirListComboBox(HWND dialog, LPSTR path_pattern, int combo_box_id, int static_id, UINT attributes) {
    return dir_list(dialog, path_pattern, combo_box_id, static_id, attributes, kComboBox);
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_box_id) {
    return dir_select(dialog, buffer, kPathBufferSize, list_box_id, kListBox);
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_box_id) {
    return dir_select(dialog, buffer, size, list_box_id, kListBox);
}

BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int combo_box_id) {
    return dir_select(dialog, buffer, kPathBufferSize, combo_box_id, kComboBox);
}

BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int combo_box_id) {
    return dir_select(dialog, buffer, size, combo_box_id, kComboBox);
}
