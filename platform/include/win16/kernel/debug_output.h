// The system's diagnostic output: texts a program writes for a debugger.
#pragma once

#include "win16/types.h"

// Writes `text` to the diagnostic output (the host's standard error); a
// null text writes nothing.
void OutputDebugString(LPCSTR text);
