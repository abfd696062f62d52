// The word processor's functions the add-in calls, each one call through
// the command buffer with options 2.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

HWND word_main_window();

}  // namespace pixbar6
