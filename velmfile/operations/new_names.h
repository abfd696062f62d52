// Names the user types for a file that is to be made (the target of a
// copy or move, a new name).
#pragma once

#include "win16/types.h"

namespace velmfile {

// Whether `name` can name a new file in a directory: not empty, 8.3, none
// of the characters DOS refuses (blanks, wildcards and backslashes
// included), and no device name.
bool is_acceptable_new_name(LPCSTR name);

}  // namespace velmfile
