// Waiting on the platform clock from the desktop's own task, while the
// other tasks run.
#pragma once

#include <functional>

#include "win16/types.h"

namespace velm::desktop {

// Lets the other tasks run for `ms` milliseconds of the platform clock, or
// until `done` answers true, whichever comes first. False when the system
// is shutting down.
bool wait_for(DWORD ms, const std::function<bool()>& done = {});

// Lets the other tasks run until the screen has not changed for
// `quiet_ms`, but no longer than `longest_ms`.
void settle_screen(DWORD quiet_ms, DWORD longest_ms);

}  // namespace velm::desktop
