#include "path_tests.h"

#include <string>

#include "selbox/selbox.h"
#include "text_search.h"
#include "win16/kernel/files.h"

namespace selbox {

namespace {

constexpr char kEverything[] = "*.*";
constexpr UINT kEveryEntry = _A_SUBDIR | _A_HIDDEN | _A_SYSTEM;

bool ends_a_directory_part(char c) { return c == '\\' || c == '/' || c == ':'; }

// A directory search of "<path>\*.*" starts (finding something or not)
// only where the path is a readable directory. This also covers a drive's
// root, which has no entry of its own to read attributes from.
bool lists_as_directory(const char* dos_path) {
    std::string pattern(dos_path);
    if (!ends_a_directory_part(pattern.back())) pattern += '\\';
    pattern += kEverything;
    find_t found{};
    const UINT answer = _dos_findfirst(pattern.c_str(), kEveryEntry, &found);
    return answer == 0 || answer == ERROR_NO_MORE_FILES;
}

}  // namespace

PathKind path_kind(const char* dos_path) {
    if (dos_path == nullptr || dos_path[0] == '\0') return PathKind::Missing;
    UINT attributes = 0;
    if (_dos_getfileattr(dos_path, &attributes) == 0)
        return (attributes & _A_SUBDIR) != 0 ? PathKind::Directory : PathKind::File;
    return lists_as_directory(dos_path) ? PathKind::Directory : PathKind::Missing;
}

bool is_valid_file_name(const char* dos_name) {
    OFSTRUCT of{};
    if (OpenFile(dos_name, &of, OF_EXIST) != HFILE_ERROR) return true;
    const HFILE probe = OpenFile(dos_name, &of, OF_CREATE);
    if (probe == HFILE_ERROR) return false;
    _lclose(probe);
    // of.szPathName holds the full path of the probe just created.
    OpenFile(nullptr, &of, OF_REOPEN | OF_DELETE);
    return true;
}

short check_drive(const char* drive) {
    if (drive == nullptr) return 0;
    const int number = drive[0] - 'a';
    const UINT type = GetDriveType(number);
    switch (type) {
    case 0:
        return 0;
    case DRIVE_REMOVABLE: {
        // The argument followed by a backslash: "a:" asks for the root.
        const std::size_t length = bounded_length(drive, SELBOX_TEXT_ROOM);
        if (length + 1 > static_cast<std::size_t>(SELBOX_LONGEST_TEXT)) return 0;
        const std::string root = std::string(drive, length) + '\\';
        return path_kind(root.c_str()) != PathKind::Missing ? 1 : 0;
    }
    case DRIVE_FIXED:
    case DRIVE_REMOTE:
        return 1;
    default:
        return static_cast<short>(type);
    }
}

}  // namespace selbox
