// Taking over Word's main window and giving it back.
#pragma once

#include "win16/types.h"

namespace torvin {

// Word's main window (class "OpusApp") of the calling task, so that each
// copy of Word removes the add-in from its own window; else the first one.
HWND word_window();

// Records the window's procedure as [Prop] and [OnOff] 1, then puts
// TORVINWNDPROC in its place. A window that uses TORVINWNDPROC already
// keeps its record. False when the window had no procedure to replace.
bool take_over(HWND window);

// Puts the previous procedure back on a window that still uses
// TORVINWNDPROC.
void give_back(HWND window);
// The same for every window the state file records, before the library
// leaves memory.
void give_back_every_window();

// The unloader's window, 0 when it does not run.
HWND unloader_window();

}  // namespace torvin
