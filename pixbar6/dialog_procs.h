// The add-in's dialogs: the clipboard notice, the editor and its About box.
#pragma once

#include "win16/types.h"

extern "C" {
BOOL CALLBACK WARNINGDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK PIXBAR6DLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
}

namespace pixbar6 {

// Shows the notice "WARNING"; true when the user chose "&Yes".
bool run_warning_dialog(HWND owner);
// The editor dialog "PIXBAR6", modal, owned by the word processor.
void run_editor_dialog(HWND owner);

}  // namespace pixbar6
