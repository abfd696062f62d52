// The window class "Tools": the pencil, the brush and the paint bucket side
// by side, the current one shown pressed.
#pragma once

#include "win16/types.h"

extern "C" LRESULT CALLBACK TOOLS_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

namespace pixbar6 {

inline constexpr const char* kToolsClass = "Tools";

enum ToolsNotice : WORD {
    kToolsTool = 5000,    // the new tool
    kToolsCursor = 5001,  // the tool's cursor
    kToolsMouseMoved = 5002,
};

struct ToolsRecord {
    WORD tool;  // 1 pencil, 2 brush, 3 paint bucket
};

}  // namespace pixbar6
