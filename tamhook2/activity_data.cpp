/*
 * Holds the hook state and the tick count that record_activity sets and last_activity_second turns
 * into whole seconds.
 */
#include "activity_data.h"

#include "win16/kernel.h"

namespace tamhook2 {

namespace {
constexpr DWORD kTicksPerSecond = 1000;
}

WORD g_bInstalled = 0;
DWORD g_dwLastActivity = 0;
HHOOK g_hhookKeyboard = 0;
HHOOK g_hhookMouse = 0;
HINSTANCE g_hInstance = 0;

void start_library(HINSTANCE instance) {
    g_hInstance = instance;
    g_dwLastActivity = 0;
}

void record_activity() { g_dwLastActivity = GetTickCount(); }

// The division drops the fraction: 1999 milliseconds give second 1.
DWORD last_activity_second() { return g_dwLastActivity / kTicksPerSecond; }

}  // namespace tamhook2
