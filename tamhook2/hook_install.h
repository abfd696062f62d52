// Installing and removing the pair of system-wide hooks.
#pragma once

#include "win16/types.h"
#include "win16/user/procs.h"

namespace tamhook2 {

// How the hooks reach the window system; tests put a refusing one in place.
struct HookCalls {
    HHOOK (*set)(int id, HOOKPROC proc, HINSTANCE instance, HTASK task);
    BOOL (*remove)(HHOOK hook);
};
const HookCalls& window_system_hooks();

// Both hooks in (nonzero) or out (0); 0 when already so or refused.
WORD install_hooks(WORD install, const HookCalls& calls = window_system_hooks());

// The library is leaving memory: no procedure of it may stay in a chain.
void remove_hooks_before_unload(const HookCalls& calls = window_system_hooks());

}  // namespace tamhook2
