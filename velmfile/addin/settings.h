// VELMFILE.INI: the settings, the cubbyholes and the file types, read at
// the first load and written back at the last unload; the default
// cubbyholes from WINWORD6.INI.
#pragma once

#include "addin/file_manager_state.h"

namespace velmfile {

inline constexpr char kMainSection[] = "VELM File Open";
inline constexpr char kCubbyholeSection[] = "Cubbyholes";
inline constexpr char kAllFilesType[] = "All Files";

// The largest title threshold kept: every title is shorter.
inline constexpr WORD kMaxTitleThreshold = 256;
// Entries of the cubbyhole section looked at, whatever its count says.
inline constexpr int kMostCubbyholeEntries = 1024;

// Reads the settings file of `s` in the order of its keys, bounding every
// value to its field; sets the menus-to-add flag when the file has no
// MenusAdded mark (and writes the mark).
void read_settings(FileManagerState& s);

// The four default cubbyholes, their paths from WINWORD6.INI.
void create_default_cubbyholes(CubbyholeTable& table);

// Writes every setting into a new file beside the settings file, which
// takes the old file's place only once it is complete; false (the old
// file as it was) when it cannot be written.
bool save_settings(const FileManagerState& s);

// Where the settings file's replacement is written: beside it, with "NEW"
// for the last three characters of its name.
void replacement_path(LPCSTR settings_path, LPSTR path, int size);

}  // namespace velmfile
