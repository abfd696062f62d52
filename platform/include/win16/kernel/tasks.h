// Tasks and time.
#pragma once

#include "win16/types.h"

// Milliseconds since the system started.
DWORD GetTickCount();
DWORD GetCurrentTime();
// Lets the other ready tasks run.
void Yield();
HTASK GetCurrentTask();
BOOL IsTask(HTASK task);
int GetNumTasks();
// The instance and module of the current task.
HINSTANCE GetTaskInstance();
