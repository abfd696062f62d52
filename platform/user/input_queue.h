// The system queue of mouse and keyboard events and how a task takes them.
#pragma once

#include "state.h"

namespace plat::user {

// The next input event routed to `task` as a message. With `remove` the
// hooks run with HC_ACTION (a hook answering non-zero discards the event),
// without it with HC_NOREMOVE.
bool take_input(Task& task, MSG* msg, HWND filter, UINT first, UINT last, bool remove);
bool has_input_for(const Task& task);
void queue_input(InputEvent event);

}  // namespace plat::user
