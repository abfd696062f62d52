#include "hook_procs.h"

#include <cstdint>

#include "activity_data.h"
#include "win16/user.h"

namespace tamhook2 {

namespace {

// The next hook's answer, as a 16-bit result widened with its sign.
LRESULT widened(LRESULT answer) {
    return static_cast<LRESULT>(static_cast<std::int16_t>(static_cast<WORD>(answer & 0xFFFF)));
}

LRESULT note_and_pass_on(HHOOK own, int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) record_activity();
    return widened(CallNextHookEx(own, code, wParam, lParam));
}

}  // namespace

LRESULT keyboard_hook(int code, WPARAM wParam, LPARAM lParam) {
    return note_and_pass_on(g_hhookKeyboard, code, wParam, lParam);
}

LRESULT mouse_hook(int code, WPARAM wParam, LPARAM lParam) {
    return note_and_pass_on(g_hhookMouse, code, wParam, lParam);
}

}  // namespace tamhook2
