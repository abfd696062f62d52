// Running a dialog modally: its owner (or every other window) refuses
// input until EndDialog, while the task's other windows keep their
// messages and timers.
#pragma once

#include "win16/win16.h"

namespace plat::user {

enum class Modality { Owner, Task, System };

// Shows the dialog, runs its loop until EndDialog or its destruction,
// destroys it and answers EndDialog's result (-1 when it went away
// without one).
int run_modal(HWND dialog, HWND owner, Modality modality, bool idle_messages);

// The top-level window that a dialog owned by `window` belongs to.
HWND top_level_owner(HWND window);

}  // namespace plat::user
