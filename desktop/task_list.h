// The task list: the windows a user can switch to, with Switch To, End
// Task and Arrange Icons, shown when the user asks (Ctrl+Esc, a double
// click on the desktop, the system menu's Switch To).
#pragma once

#include <vector>

#include "win16/win16.h"

namespace velm::desktop {

// The top-level windows of the list, front to back: shown, with a title,
// owned by no other window.
std::vector<HWND> switchable_windows();
// Runs the task list; one at a time.
void show_task_list(HWND owner);

}  // namespace velm::desktop
