// The window half of the platform: classes and windows, messages, input,
// hooks, timers and painting.
#pragma once

#include "win16/user/classes.h"
#include "win16/user/hooks.h"
#include "win16/user/input.h"
#include "win16/user/messages.h"
#include "win16/user/paint.h"
#include "win16/user/windows.h"
#include "win16/user/controls.h"
#include "win16/user/dialogs.h"
#include "win16/user/clipboard.h"
#include "win16/user/menus.h"
