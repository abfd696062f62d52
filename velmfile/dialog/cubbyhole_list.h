// The cubbyhole lists of VELMFILE's dialogs, and going to a cubbyhole's
// directory in the system file dialog they sit on.
#pragma once

#include "win16/win16.h"

namespace velmfile {

// Empties the list and adds the name of every cubbyhole that has a path,
// keeping the selected position.
void fill_cubbyhole_list(HWND dialog, int list_id);
// Selects in the list the first cubbyhole (in table order) whose path is
// the current directory (case ignored) and answers its index; with none,
// clears the selection and answers -1.
int select_cubbyhole_of_current_directory(HWND dialog, int list_id);
// The cubbyhole whose name the list has selected; -1 for none.
int selected_cubbyhole(HWND dialog, int list_id);
// Makes the system dialog go to the cubbyhole's directory: with updates
// off, its path goes into the name box and OK is pressed; the directory
// text, list and drive list are repainted.
void go_to_cubbyhole(HWND dialog, int cubbyhole);

}  // namespace velmfile
