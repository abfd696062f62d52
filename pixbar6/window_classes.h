// The five window classes of the editor's controls.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

// Registers them for `instance`; a class registered already stays as it is.
void register_window_classes(HINSTANCE instance);

}  // namespace pixbar6
