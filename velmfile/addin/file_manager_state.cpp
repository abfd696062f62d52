/*
 * Holds the one state that callers share, and derives the names of files beside a module from its
 * path.
 */
#include "addin/file_manager_state.h"

#include "win16/kernel.h"

namespace velmfile {

namespace {
constexpr int kShortestChangedPath = 4;
constexpr int kReplacedCharacters = 3;
}  // namespace

FileManagerState& state() {
    static FileManagerState the_state;
    return the_state;
}

void module_file_beside(HINSTANCE instance, LPCSTR extension, LPSTR path, int size) {
    if (size <= 0) return;
    const int length = GetModuleFileName(instance, path, size);
    if (length <= kShortestChangedPath) return;
    // "C:\VELM\VELMFILE.DLL" has 20 characters, so "INI" goes in at offset 17, with size - 17
    // bytes left for it and its zero.
    lstrcpyn(path + length - kReplacedCharacters, extension, size - (length - kReplacedCharacters));
}

}  // namespace velmfile
