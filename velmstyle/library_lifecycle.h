// The style list's life: the library's start routine with its timer,
// Word's WDAUTOOPEN and WDAUTOREMOVE, and the library's exit.
#pragma once

#include "win16/win16.h"

namespace velmstyle {

// Reads the settings and starts the refresh timer with `pass` as its
// procedure. False, with no timer left behind, when "Timer" is 0 or the
// timer cannot be had.
bool start_library(HINSTANCE instance, TIMERPROC pass);
// Creates the hidden style window for Word's main window and names it
// there; false, with nothing set, when either is missing.
bool open_addin();
// Saves the window's position and destroys it; false when Word's main
// window is not found.
bool remove_addin();
// Stops the timer.
void end_library(int exit_type);

}  // namespace velmstyle
