// The drop-down of a save-as extension (the Save As dialog's "Extension:"
// and the cubbyhole editor's): "<- Default Ext" for the save-as type's own
// extension, "None", then the extensions of a file type.
#pragma once

#include "tables/file_types.h"
#include "win16/win16.h"

namespace velmfile {

inline constexpr char kDefaultExtensionEntry[] = "<- Default Ext";
inline constexpr char kNoExtensionEntry[] = "None";
inline constexpr LRESULT kDefaultExtensionIndex = 0;
inline constexpr LRESULT kNoExtensionIndex = 1;

// The two fixed entries, then `type`'s extensions that have no "*" in
// their first three characters; "<- Default Ext" selected.
void fill_extension_list(HWND combo, const FileFilter* type);
// Selects the entry of a cubbyhole's save-as extension: "None" for -2, the
// entry of `type`'s extension at that index, else "<- Default Ext".
void select_save_as_extension(HWND combo, const FileFilter* type, short save_as_extension);
// What the selection says as a cubbyhole's save-as extension: -1, -2, or
// the index of the extension of `type` that it shows.
short chosen_save_as_extension(HWND combo, const FileFilter* type);

}  // namespace velmfile
