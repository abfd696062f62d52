// Questions about DOS files: whether one is there, whether a name is one
// of the names DOS gives its devices (which are never taken for files).
#pragma once

#include "win16/types.h"

namespace velmfile {

// Whether a file of that path exists and can be read.
bool file_exists(LPCSTR path);
// The file's length in bytes, opened for reading and shared; -1 when it will not open.
LONG file_length(LPCSTR path);

// Whether the last component of `path`, cut at its first ".", is one of
// con, prn, lpt1 to lpt4, com1 to com4 or nul (case ignored).
bool is_reserved_device_name(LPCSTR path);

}  // namespace velmfile
