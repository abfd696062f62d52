/*
 * Looks for the definitions file in five directories and settles on one path. The directories are
 * collected first, with an empty name for each that cannot be had, then tried in array order until
 * a file is found. The array order is thus the order of precedence.
 */
#include "definitions_search.h"

#include "library_state.h"
#include "win16/win16.h"

namespace torvin {

namespace {

constexpr const char* kWordModule = "winword";

bool is_file(LPCSTR path) {
    UINT attributes = 0;
    // A subdirectory that happens to bear the file's name does not count.
    return _dos_getfileattr(path, &attributes) == 0 && !(attributes & _A_SUBDIR);
}

void module_directory(HINSTANCE module, LPSTR directory, int size) {
    char file[kPathRoom] = "";
    // Emptied first, so that a module that is not loaded yields a name the search skips.
    directory[0] = '\0';
    if (module != 0 && GetModuleFileName(module, file, sizeof file) > 0) directory_of(file, directory, size);
}

}  // namespace

void directory_of(LPCSTR path, LPSTR directory, int size) {
    lstrcpyn(directory, path, size);
    char* slash = nullptr;
    for (char* c = directory; *c != '\0'; ++c)
        if (*c == '\\') slash = c;
    if (slash == nullptr) {
        directory[0] = '\0';
        return;
    }
    // A root keeps its backslash.
    const bool root = slash == directory + 2 && directory[1] == ':';
    // "C:\WIN\A.INI" is cut to "C:\WIN", but "C:\A.INI" to "C:\", since "C:" alone would mean the
    // drive's current directory.
    slash[root ? 1 : 0] = '\0';
}

bool join_path(LPCSTR directory, LPCSTR name, LPSTR path, int size) {
    const int length = lstrlen(directory);
    const bool needs_slash = length > 0 && directory[length - 1] != '\\';
    // Reaching the size is already too much, because the terminating zero needs a place; the
    // output is then left untouched.
    if (length + (needs_slash ? 1 : 0) + lstrlen(name) >= size) return false;
    lstrcpy(path, directory);
    if (needs_slash) lstrcat(path, "\\");
    lstrcat(path, name);
    return true;
}

void find_definitions_file(HINSTANCE library, LPSTR path) {
    constexpr int kCandidates = 5;
    char directories[kCandidates][kPathRoom] = {};
    if (_getcwd(directories[0], kPathRoom) == nullptr) directories[0][0] = '\0';
    // A result of kPathRoom or more is the room needed, not a length written.
    if (GetWindowsDirectory(directories[1], kPathRoom) >= kPathRoom) directories[1][0] = '\0';
    if (GetSystemDirectory(directories[2], kPathRoom) >= kPathRoom) directories[2][0] = '\0';
    module_directory(GetModuleHandle(kWordModule), directories[3], kPathRoom);
    module_directory(library, directories[4], kPathRoom);
    path[0] = '\0';
    char candidate[kPathRoom];
    for (const char* directory : directories) {
        if (directory[0] == '\0' || !join_path(directory, kDefinitionsFile, candidate, sizeof candidate)) continue;
        // Copied before the test, so the last candidate that fits remains when none exists.
        lstrcpy(path, candidate);
        if (is_file(candidate)) return;
    }
    if (path[0] == '\0') lstrcpy(path, kDefinitionsFile);
}

}  // namespace torvin
