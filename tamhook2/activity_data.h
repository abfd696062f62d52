// The library's one data segment, shared by every caller: whether the hooks
// are installed, their handles, and the tick count of the latest input.
#pragma once

#include "win16/types.h"

namespace tamhook2 {

extern WORD g_bInstalled;
extern DWORD g_dwLastActivity;  // milliseconds of the tick count
extern HHOOK g_hhookKeyboard;
extern HHOOK g_hhookMouse;
extern HINSTANCE g_hInstance;

// The state a freshly started library has, with its instance handle.
void start_library(HINSTANCE instance);

// Input happened now (or a reset makes now count as input).
void record_activity();
// The second of the tick clock of the latest input.
DWORD last_activity_second();

}  // namespace tamhook2
