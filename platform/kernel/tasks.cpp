/*
 * Answers the time and task calls from the clock and scheduler of the booted system; before boot,
 * plat::system() throws std::logic_error. Without a current task, the task handle and the instance
 * are both 0.
 */
#include "win16/kernel/tasks.h"

#include "platform/system.h"

DWORD GetTickCount() { return plat::system().clock().ticks(); }

DWORD GetCurrentTime() { return GetTickCount(); }

void Yield() { plat::system().scheduler().yield(); }

HTASK GetCurrentTask() {
    plat::Task* task = plat::system().scheduler().current();
    return task ? task->handle : 0;
}

BOOL IsTask(HTASK task) { return plat::system().scheduler().find(task) != nullptr; }

int GetNumTasks() { return static_cast<int>(plat::system().scheduler().tasks().size()); }

HINSTANCE GetTaskInstance() {
    plat::Task* task = plat::system().scheduler().current();
    return task ? task->instance : 0;
}
