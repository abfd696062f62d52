// Update regions: what of a window's client area still has to be painted.
#pragma once

#include "window.h"

namespace plat::user {

// Adds screen rectangles to a window's update region (clipped to its
// client area). A parent without WS_CLIPCHILDREN paints over its
// children, so they are invalidated with it.
void invalidate_client(Window& w, const RectList& screen, bool erase);
void validate_client(Window& w, const RectList& screen);
// Paints the desktop's part of screen rectangles at once.
void paint_desktop(const RectList& screen);
// Frees the device context a CS_OWNDC window keeps.
void release_own_dc(Window& w);

}  // namespace plat::user
