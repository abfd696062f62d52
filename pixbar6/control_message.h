// How the add-in's controls talk: commands come in through one private
// message (the code in the 16-bit parameter, the argument in the 32-bit
// one), and notices go to the parent through the same message number with
// a ControlNotice record.
#pragma once

#include "win16/types.h"
#include "win16/user/messages.h"

namespace pixbar6 {

constexpr UINT kControlMessage = WM_USER + 1000;  // 2024
constexpr UINT kLayoutMessage = WM_USER + 1001;   // 2025: a button array lays itself out again

struct ControlNotice {
    HWND control;
    DWORD value;
};

// Sends notice `code` with `value` to the control's parent; answers what the parent answers.
LRESULT notify_parent(HWND control, WORD code, DWORD value);

// A command to one of the controls.
inline LRESULT send_command(HWND control, WORD code, LPARAM argument = 0) {
    return SendMessage(control, kControlMessage, code, argument);
}

// Client coordinates of a mouse message, signed (left of or above the
// window while the mouse is captured).
inline POINT mouse_point(LPARAM lparam) {
    return POINT{static_cast<short>(LOWORD(static_cast<DWORD>(lparam))),
                 static_cast<short>(HIWORD(static_cast<DWORD>(lparam)))};
}

}  // namespace pixbar6
