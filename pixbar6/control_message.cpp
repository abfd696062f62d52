/*
 * Sends the notice synchronously, so the record on the stack outlives the parent's handling.
 */
#include "control_message.h"

#include "win16/win16.h"

namespace pixbar6 {

LRESULT notify_parent(HWND control, WORD code, DWORD value) {
    ControlNotice notice{control, value};
    return SendMessage(GetParent(control), kControlMessage, code, reinterpret_cast<LPARAM>(&notice));
}

}  // namespace pixbar6
