// The kernel half of the platform: tasks and time, memory, modules,
// resources, DOS files, settings files and strings.
#pragma once

#include "win16/kernel/calendar.h"
#include "win16/kernel/debug_output.h"
#include "win16/kernel/files.h"
#include "win16/kernel/memory.h"
#include "win16/kernel/modules.h"
#include "win16/kernel/profile.h"
#include "win16/kernel/resources.h"
#include "win16/kernel/strings.h"
#include "win16/kernel/tasks.h"
