// A new entry chosen in a drive list: the drive is tested before it is used.
#pragma once

#include <optional>

#include "win16/types.h"

namespace selbox {

// Whether CHECKDRIVE finds the drive of `letter` usable.
bool drive_usable(char letter);
// Makes the drive of `letter` current when CHECKDRIVE finds it usable: a
// dialog does not open on a floppy drive without a disk.
bool enter_usable_drive(char letter);

// The number of the chosen drive, made current, when CHECKDRIVE finds it
// usable. Otherwise the previous drive is made current again, the drive
// list is refilled and shows the previous drive, and nothing is answered.
std::optional<int> take_drive_choice(HWND dialog, int combo_id, int previous_drive);

}  // namespace selbox
