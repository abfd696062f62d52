#pragma once

#include "state.h"

namespace plat::user {

// Destroys the top-level windows (and so their children) of tasks that have ended.
void destroy_windows_of_ended_tasks();

}  // namespace plat::user
