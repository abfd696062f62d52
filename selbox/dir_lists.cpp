/*
 * Fills the dialogs' lists through the system's listing calls and reads the user's selections back
 * from them. Those calls also move the current directory, so the order in which lists are filled
 * matters to whatever asks for the current directory afterwards. Entries arrive in the system's
 * bracketed form, such as "[-c-]" for a drive, and the functions here turn them into letters,
 * names and drive numbers.
 */
#include "dir_lists.h"

#include <array>
#include <cctype>
#include <cstring>

#include "text_search.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace selbox {

namespace {

// The listing calls rewrite the path they list in place and want this much room.
constexpr std::size_t kPathRoom = 128;
using PathBuffer = std::array<char, kPathRoom>;

// DDL_EXCLUSIVE keeps ordinary files out, which the listing would otherwise add to the
// directories.
constexpr UINT kDirectoriesOnly = DDL_DIRECTORY | DDL_EXCLUSIVE;
constexpr UINT kDrivesOnly = DDL_DRIVES | DDL_EXCLUSIVE;
constexpr UINT kFilesOnly = DDL_READWRITE;
constexpr char kEverything[] = "*.*";
constexpr std::size_t kDriveLength = 2;  // "c:"

std::optional<PathBuffer> path_buffer(std::string_view path_spec) {
    // At most 127 characters pass: the last byte stays zero from the initialisation and ends the
    // text.
    if (path_spec.size() >= kPathRoom) return std::nullopt;
    PathBuffer buffer{};
    std::memcpy(buffer.data(), path_spec.data(), path_spec.size());
    return buffer;
}

// The entry of a drive in the drive lists begins "[-c".
std::string drive_entry_prefix(char letter) {
    return std::string("[-") + static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

}  // namespace

// Either case gives the same number: 'C' and 'c' are both 2. A character below 'a' that is no
// letter gives a negative number, which make_drive_current refuses.
int drive_number(char letter) { return std::tolower(static_cast<unsigned char>(letter)) - 'a'; }

char drive_letter(int number) { return static_cast<char>('a' + number); }

int current_drive_number() { return _getdrive() - 1; }

bool make_drive_current(int number) { return number >= 0 && _chdrive(number + 1) == 0; }

bool list_directories(HWND dialog, int list_id, int path_id, std::string_view path_spec) {
    auto buffer = path_buffer(path_spec);
    return buffer && DlgDirList(dialog, buffer->data(), list_id, path_id, kDirectoriesOnly) != 0;
}

void list_drives(HWND dialog, int combo_id, char letter) {
    auto buffer = path_buffer(kEverything);
    DlgDirListComboBox(dialog, buffer->data(), combo_id, 0, kDrivesOnly);
    select_drive(dialog, combo_id, letter);
}

void select_drive(HWND dialog, int combo_id, char letter) {
    const std::string prefix = drive_entry_prefix(letter);
    // The -1 starts the search at the first entry. The match is by prefix and ignores case, so
    // "[-c" finds "[-c-]".
    const LRESULT index = SendDlgItemMessage(dialog, combo_id, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(prefix.c_str()));
    // A failed search answers a negative index, and the selection then stays as it was.
    if (index >= 0) SendDlgItemMessage(dialog, combo_id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

char last_listed_drive(HWND dialog, int combo_id) {
    const LRESULT count = SendDlgItemMessage(dialog, combo_id, CB_GETCOUNT, 0, 0);
    if (count <= 0) return 'a';
    const LRESULT length = SendDlgItemMessage(dialog, combo_id, CB_GETLBTEXTLEN, static_cast<WPARAM>(count - 1), 0);
    if (length < 0) return 'a';
    // The extra byte takes the zero that CB_GETLBTEXT writes after the text.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, combo_id, CB_GETLBTEXT, static_cast<WPARAM>(count - 1),
                       reinterpret_cast<LPARAM>(text.data()));
    // In "[-c-]" the letter is at index 2. The size counts the ending zero, so a two-character
    // entry still gets here; its zero then fails the range test below and the answer is 'a'.
    const char letter = text.size() > 2 ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[2]))) : 'a';
    return letter >= 'a' && letter <= 'z' ? letter : 'a';
}

bool list_files(HWND dialog, int combo_id, std::string& pattern) {
    auto buffer = path_buffer(pattern);
    if (!buffer || DlgDirListComboBox(dialog, buffer->data(), combo_id, 0, kFilesOnly) == 0) return false;
    // The listing call has stripped the drive and directory from the buffer: "C:\DOCS\*.TXT" comes
    // back as "*.TXT".
    pattern = buffer->data();
    return true;
}

void preselect_file(HWND dialog, int combo_id, std::string_view name, std::string_view filter) {
    if (!name.empty()) {
        const std::string wanted(name);
        const LRESULT index = SendDlgItemMessage(dialog, combo_id, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(wanted.c_str()));
        if (index >= 0) {
            SendDlgItemMessage(dialog, combo_id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            char text[ExchangeBuffer::kRoom] = {};
            SendDlgItemMessage(dialog, combo_id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                               reinterpret_cast<LPARAM>(text));
            // Puts the whole entry in the box: the name "REP" may have found "REPORT.TXT".
            SetDlgItemText(dialog, combo_id, text);
            return;
        }
    }
    SetDlgItemText(dialog, combo_id, std::string(filter).c_str());
}

bool take_directory_selection(HWND dialog, int list_id, ExchangeBuffer& selection) {
    // The call removes the brackets: "[docs]" is read as "docs\" and "[-c-]" as "c:". For a plain
    // file name it answers FALSE, though the name is still copied to the buffer.
    const BOOL directory = DlgDirSelectEx(dialog, selection.data(), static_cast<int>(ExchangeBuffer::kRoom), list_id);
    return directory != FALSE && !selection.empty();
}

std::optional<char> selected_drive(HWND dialog, int combo_id) {
    char chosen[ExchangeBuffer::kRoom] = {};
    if (!DlgDirSelectComboBoxEx(dialog, chosen, sizeof chosen, combo_id)) return std::nullopt;
    // Only a drive has a colon second; a directory such as "docs\" is turned away here.
    if (chosen[0] == '\0' || chosen[1] != ':') return std::nullopt;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(chosen[0])));
}

bool current_directory_without_drive(ExchangeBuffer& directory) {
    char current[kPathRoom] = {};
    if (_getcwd(current, sizeof current) == nullptr) return false;
    // "C:\DOCS" becomes "\DOCS"; a path without a drive is taken whole.
    const char* rest = std::strlen(current) >= kDriveLength && current[1] == ':' ? current + kDriveLength : current;
    // A rest that would have to be cut is refused before the assignment, so the caller's buffer
    // keeps its former directory.
    if (bounded_length(rest, ExchangeBuffer::kRoom) >= ExchangeBuffer::kRoom) return false;
    directory.assign(rest);
    return true;
}

}  // namespace selbox
