// What is visible of a window on the screen: its area clipped to its
// ancestors' client areas, less the windows in front of it.
#pragma once

#include "rects.h"
#include "window.h"

namespace plat::user {

enum class Area { Client, Window };

// In screen coordinates; empty for a window that is not visible.
RectList visible_region(const Window& w, Area area, bool clip_children);
// The desktop's visible part: the screen less every visible top-level window.
RectList desktop_visible_region();

}  // namespace plat::user
