// What the painting code needs of the caret.
#pragma once

#include "win16/types.h"

namespace plat::user {

// Does `window` own the system caret?
bool owns_caret(HWND window);

}  // namespace plat::user
