// Finding the definitions file TORVIN.INI when the library starts.
#pragma once

#include "win16/types.h"

namespace torvin {

inline constexpr const char* kDefinitionsFile = "TORVIN.INI";

// The full path of the first TORVIN.INI that exists in the current
// directory, the Windows directory, the system directory, the directory of
// Word's program and the library's own directory; the last of these when
// none exists (every lookup then gives its default). `path` holds kPathRoom.
void find_definitions_file(HINSTANCE library, LPSTR path);

// The directory part of a path, without its last backslash ("C:\" stays).
void directory_of(LPCSTR path, LPSTR directory, int size);
// `directory` + "\" + `name` into `path` of `size`; false when it does not fit.
bool join_path(LPCSTR directory, LPCSTR name, LPSTR path, int size);

}  // namespace torvin
