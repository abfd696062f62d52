/*
 * Passes both calls straight to TAMHOOK2 and keeps no state itself.
 */
#include "hook_activity.h"

#include "tamhook2/tamhook2.h"

DWORD CHookActivity::GetLastKeystrokeTime() { return GETLASTKEYSTROKETIME(); }

void CHookActivity::ResetLastKeystrokeTime() { RESETLASTKEYSTROKETIME(); }
