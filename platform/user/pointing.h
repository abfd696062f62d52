// Which window lies under a screen point.
#pragma once

#include <vector>

#include "window.h"

namespace plat::user {

// The child-most visible window under `screen`, descending only into
// enabled children; windows in `skip` (they answered HTTRANSPARENT) are
// looked through. 0 over the bare desktop.
HWND window_under(POINT screen, const std::vector<HWND>& skip = {});

}  // namespace plat::user
