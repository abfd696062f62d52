// The shell's calls the desktop's program manager uses.
#pragma once

#include "win16/types.h"

// Icon `index` (counted from 0) of the program or library `file`; 0 when
// the file has no such icon, 1 when it is no module at all. The caller
// destroys the icon.
HICON ExtractIcon(HINSTANCE instance, LPCSTR file, UINT index);
