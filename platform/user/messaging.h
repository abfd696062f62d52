// Sending and queueing messages inside the window system.
#pragma once

#include "state.h"
#include "window.h"

namespace plat::user {

// Calls the window procedure of a window of the current task as a sent
// message reaches it: after the WH_CALLWNDPROC hooks.
LRESULT call_procedure(Window& w, UINT message, WPARAM wParam, LPARAM lParam);
// Handles the messages other tasks sent to the current one.
void handle_incoming(TaskQueue& queue);
// Queues a posted message; false when the queue is full or the task gone.
bool post_to_task(HTASK task, const MSG& msg);
// Does anything wait for `task` (what GetMessage would return)?
bool has_message_for(Task& task);
// Drops what the queues hold for a window that goes away.
void forget_window_messages(HWND window);

}  // namespace plat::user
