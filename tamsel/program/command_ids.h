// The commands between TAMSEL's pieces and the names of its resources.
#pragma once

#include "win16/types.h"

constexpr UINT ID_CHANGE_SETTINGS = 32768;  // system menu, icon opened: the options dialog
constexpr UINT ID_TIMER_FAILED = 32769;     // posted when the timer cannot be made
constexpr UINT ID_APP_ABOUT = 57664;        // system menu: the about box

constexpr WORD IDR_MAINFRAME = 2;
constexpr UINT IDD_FATAL_ERROR = 102;  // the frame's menu and icon
constexpr const char* kTamselClass = "TamslClass";
