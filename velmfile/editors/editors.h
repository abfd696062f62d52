// The two editors of the tables: the cubbyhole editor (on the system's
// Open dialog, template 24602) and the file type editor ("FILTERS"). Both
// change the shared tables at once; the settings file follows at the last
// unload.
#pragma once

#include "win16/win16.h"

namespace velmfile {

// Runs the cubbyhole editor over `owner`; true when the file types were
// changed in it.
bool run_cubbyhole_editor(HWND owner);
// Runs the file type editor over `owner`: 1 when it ended with OK, 0 with Cancel.
int run_file_type_editor(HWND owner);

// Empties the list or drop-down and adds every file type's name in table
// order, keeping its selection. A window class beginning with "C" is a
// drop-down.
void fill_file_type_names(HWND control);

extern "C" {
UINT CALLBACK CUBBYDLGPICKDIRHOOK(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK FILTERSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}

}  // namespace velmfile
