// Calling the hooks of one kind, newest first, for the current task.
#pragma once

#include "state.h"

namespace plat::user {

bool hooks_installed(int id);
// Calls the first hook of the chain; 0 when there is none.
LRESULT call_hooks(int id, int code, WPARAM wParam, LPARAM lParam);

}  // namespace plat::user
