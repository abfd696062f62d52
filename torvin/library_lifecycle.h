// The add-in's life: the library's start routine, Word's WDAUTOOPEN and
// WDAUTOREMOVE, and the library's exit.
#pragma once

#include "win16/types.h"

namespace torvin {

// The start routine: the blocks, the definitions file, on the first load
// the state file and the pictures, then the unloader. False, with nothing
// left taken, when the library cannot start.
bool start_library(HINSTANCE instance);
// WDAUTOOPEN: the unloader takes its reference, Word's window is taken over.
bool open_addin();
// WDAUTOREMOVE: the pictures come off, the add-in goes inactive for the
// window, and the unloader is told to give the window back.
void remove_addin();
// WEP: a window that still uses the add-in's procedure gets its own back,
// the pictures and the state file go, and the blocks are freed.
void end_library(int exit_type);

}  // namespace torvin
