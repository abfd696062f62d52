// The settings file beside the library (section "PIXBAR6") and the help
// file beside it, and the word processor's start-up folder.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

// Works out the settings and help paths from the library's own path.
void find_settings_paths();
// Reads `File` into the button file name; answers `Warn`.
int read_settings();
void write_button_file_setting();
void disable_warning_setting();
// Where the open-file dialog starts: the word processor's STARTUP-PATH.
void read_startup_path(LPSTR buffer, int size);

// `path` with its last three characters replaced by `extension`, or `plain`
// when the path is shorter than five characters; bounded by `size`.
void path_beside(LPCSTR path, LPCSTR extension, LPCSTR plain, LPSTR out, int size);

}  // namespace pixbar6
