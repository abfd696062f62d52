// Putting the unloader program on the disk and starting it. The library
// carries UNLOADTV.EXE whole as resource type 300, identifier 1000.
#pragma once

#include <span>

#include "win16/types.h"

namespace torvin {

constexpr WORD kCarriedProgramType = 300;
constexpr WORD kCarriedProgramId = 1000;
inline constexpr const char* kUnloaderFile = "UNLOADTV.EXE";
inline constexpr const char* kUnloaderVersion = "6.0.2";
inline constexpr const char* kLocationSection = "Unload Torvin EXE Location";
inline constexpr const char* kLocationKey = "ExeLoc";

// The directory named by "ExeLoc" when it exists, else the state file's;
// the target path goes into `target` (kPathRoom).
void choose_unloader_path(LPSTR target);

// Whether the file at `path` is the carried program: its file version
// holds "6.0.2" and its bytes are the carried ones.
bool is_current_unloader(LPCSTR path, std::span<const BYTE> carried);

// Writes the carried program beside the target first and then puts it in
// the target's place, so that a copy that runs from the old file is never
// changed under it. False when the target cannot be replaced.
bool write_unloader(LPCSTR path, std::span<const BYTE> carried);

// Makes sure that the current unloader is at the target and starts it with
// the state file's path; false when it cannot be made current or started.
bool start_unloader(HINSTANCE library);

}  // namespace torvin
