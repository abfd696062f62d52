// WM_PAINT is not queued: it is made for a window that has something to
// paint when its task has no other messages.
#pragma once

#include "state.h"

namespace plat::user {

bool take_paint(Task& task, MSG* msg, HWND filter, UINT first, UINT last);
bool has_paint_for(const Task& task);

}  // namespace plat::user
