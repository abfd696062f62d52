// The desktop window: the root of the window tree, covering the screen,
// painting its background and the titles of icons.
#pragma once

#include "state.h"
#include "win16/types.h"

namespace plat::user {

void create_desktop_window(WindowSystem& ws);
// The screen in screen coordinates.
RECT screen_rect();
// Called when the screen mode changes size: the desktop follows.
void resize_desktop();

}  // namespace plat::user
