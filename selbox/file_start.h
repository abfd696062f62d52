// Where the file and copy/move dialogs open: the start path's drive and
// directory made current, its name and extension kept for preselection.
#pragma once

#include <string>
#include <string_view>

namespace selbox {

struct StartPlace {
    int drive = 0;      // a = 0
    std::string file;   // name and extension of the path, perhaps empty
};

// Makes the start path's drive (its letter taken in lower case) and its
// directory (without a trailing backslash unless it is a root) current. A
// path without a drive, or on a drive that cannot be used (no disk), opens
// on the current drive.
StartPlace go_to_start_path(std::string_view start_path);

}  // namespace selbox
