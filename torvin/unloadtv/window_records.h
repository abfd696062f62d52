// The [Prop] record of a window: the window procedure to give it back,
// read from a settings file that anyone could have edited.
#pragma once

#include "win16/types.h"

namespace unloadtv {

// The key of a window in the records: its handle in signed decimal.
constexpr int kWindowKeyRoom = 8;
void format_window_key(HWND window, char (&key)[kWindowKeyRoom]);

// The procedure recorded for `window` in section "Prop" of `record_file`,
// when it is a live procedure handle other than `refused` (the add-in's
// own procedure, which must never be its own predecessor); else the
// procedure of the window's class.
FARPROC recorded_procedure(HWND window, LPCSTR record_file, FARPROC refused);

// Whether `window` is a main window of Word (class "OpusApp").
bool is_word_window(HWND window);

}  // namespace unloadtv
