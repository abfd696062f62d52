// TAMHOOK2's exports: the system-wide keyboard and mouse hooks and the time
// of the latest input anywhere in the system. Callers include this header
// and bind the functions by name (an import of their module definition, or
// GetProcAddress).
#pragma once

#include "win16/types.h"

extern "C" {

// Installs both hooks (nonzero) or removes them (0). Answers 0 when the
// hooks are already in the state asked for, or when the system refuses a
// hook (then no hook is left behind); 1 on success.
WORD INSTALLHOOK(WORD install);
// The second of the tick clock (GetTickCount / 1000) of the latest
// keyboard or mouse input, or of the latest reset; 0 before either.
DWORD GETLASTKEYSTROKETIME();
// Makes the present moment the latest input.
void RESETLASTKEYSTROKETIME();

// The hook procedures, called by the system for every input event.
LRESULT KEYBOARDHOOK(int code, WPARAM wParam, LPARAM lParam);
LRESULT MOUSEHOOK(int code, WPARAM wParam, LPARAM lParam);

}
