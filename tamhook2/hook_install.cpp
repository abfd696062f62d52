/*
 * Puts the keyboard and mouse hooks in, or takes them out, as a pair, and records in g_bInstalled
 * which state holds. A request for the state already held does nothing, and the system is reached
 * only through the HookCalls passed in.
 */
#include "hook_install.h"

#include "activity_data.h"
#include "hook_procs.h"
#include "win16/user.h"

namespace tamhook2 {

namespace {

// No task: the hook sees the input of every task in the system.
constexpr HTASK kEveryTask = 0;

WORD install(const HookCalls& calls) {
    g_hhookKeyboard = calls.set(WH_KEYBOARD, keyboard_hook, g_hInstance, kEveryTask);
    if (g_hhookKeyboard == 0) return 0;
    g_hhookMouse = calls.set(WH_MOUSE, mouse_hook, g_hInstance, kEveryTask);
    if (g_hhookMouse == 0) {
        // Without this the keyboard hook would stay in the chain while g_bInstalled is 0, and a
        // later removal would return early and leave it there.
        calls.remove(g_hhookKeyboard);
        g_hhookKeyboard = 0;
        return 0;
    }
    g_bInstalled = 1;
    return 1;
}

WORD remove(const HookCalls& calls) {
    calls.remove(g_hhookKeyboard);
    const BOOL removed = calls.remove(g_hhookMouse);
    g_hhookKeyboard = 0;
    g_hhookMouse = 0;
    g_bInstalled = 0;
    return removed ? 1 : 0;
}

}  // namespace

const HookCalls& window_system_hooks() {
    static const HookCalls calls{SetWindowsHookEx, UnhookWindowsHookEx};
    return calls;
}

WORD install_hooks(WORD wanted, const HookCalls& calls) {
    // Reduced to a yes or no first, so that 1 and 5 both ask for the same state.
    const bool want_installed = wanted != 0;
    if (want_installed == (g_bInstalled != 0)) return 0;
    return want_installed ? install(calls) : remove(calls);
}

void remove_hooks_before_unload(const HookCalls& calls) {
    if (g_bInstalled) remove(calls);
}

}  // namespace tamhook2
