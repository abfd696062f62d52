// Timers on the platform clock, generated as WM_TIMER when due.
#pragma once

#include "state.h"

namespace plat::user {

void kill_timers_of_window(HWND window);
// Kills the timers whose procedure lives in `module` (it is being unloaded).
void kill_timers_of_module(HMODULE module);
// The due timer of a task that matches a filter, as WM_TIMER; with
// `remove` the timer starts its next period now (missed periods coalesce).
bool take_timer(Task& task, MSG* msg, HWND filter, UINT first, UINT last, bool remove);
bool has_due_timer(const Task& task);
// The procedure of the current task's timer (window, id) when it is
// `claimed`; null when no such timer is set.
TIMERPROC timer_procedure(HWND window, UINT id, LPARAM claimed);

}  // namespace plat::user
