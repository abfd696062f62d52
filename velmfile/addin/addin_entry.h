// Loading and unloading by Word: the first load reads everything, each
// load registers the commands, the last unload writes everything back.
#pragma once

#include "win16/types.h"

namespace velmfile {

inline constexpr char kFileManagerFunction[] = "VELMFileManager";
inline constexpr char kSaveAsFunction[] = "VELMFileSaveAs";

// 1 when ready; 0 when VELMDOS is too old or missing, the cubbyhole block
// cannot be had, or Word refuses a registration or a menu item (having
// given back what this load took).
short open_addin(WORD addin_id);
void close_addin();

}  // namespace velmfile
