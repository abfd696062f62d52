// Host keys as the platform's virtual keys and keyboard scan codes.
#pragma once

#include <SDL2/SDL_scancode.h>

#include "win16/types.h"

namespace plat::display {

struct PlatformKey {
    BYTE virtual_key = 0;  // 0: a key the platform does not know
    BYTE scan_code = 0;
    bool extended = false;
};

PlatformKey platform_key(SDL_Scancode scancode);

}  // namespace plat::display
