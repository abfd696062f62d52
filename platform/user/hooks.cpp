// Hooks: chains per kind, newest first; a hook with a task sees only that
// task, one without sees every task.
#include <algorithm>

#include "hook_chain.h"
#include "platform/modules.h"
#include "platform/system.h"
#include "window.h"

using namespace plat;
using namespace plat::user;

namespace {

// One list in the shared window state holds the hooks of every kind, and next_hook picks out a
// chain by filtering on kind and task as it walks. An event runs just the head of its chain;
// whether older hooks see it is up to each procedure, which passes it on through CallNextHookEx
// with its own handle. SetWindowsHook, UnhookWindowsHook and DefHookProc work with procedures
// instead of handles, on the same list.
constexpr int kFirstHookId = WH_MSGFILTER;
constexpr int kLastHookId = WH_SHELL;
// Hook handles are 32-bit numbers above every 16-bit value.
constexpr DWORD kHookHandleBase = 0x00480000;

HTASK current_task_handle() {
    Task* task = current_task();
    return task ? task->handle : 0;
}

bool applies_here(const Hook& hook, HTASK task) { return hook.task == 0 || hook.task == task; }

// The hook after `from` in the chain of `id` that applies to the current
// task; the first one when `from` is 0.
const Hook* next_hook(int id, HHOOK from) {
    const HTASK task = current_task_handle();
    bool passed = from == 0;
    for (const Hook& hook : state().hooks) {
        // Skips everything up to and including `from`, of whatever kind, so the result is strictly
        // older. If `from` is not in the list, nothing is ever passed and the result is null.
        if (!passed) {
            passed = hook.handle == from;
            continue;
        }
        if (hook.id == id && applies_here(hook, task)) return &hook;
    }
    return nullptr;
}

LRESULT run(const Hook* hook, int code, WPARAM wParam, LPARAM lParam) {
    if (!hook) return 0;
    // The procedure may set or remove hooks, which can move the list's elements, so `hook` must
    // not be used once the call has begun.
    HOOKPROC proc = hook->proc;
    return proc(code, wParam, lParam);
}

void drop_hooks_of_ended_tasks() {
    std::erase_if(state().hooks, [](const Hook& hook) { return hook.task != 0 && !IsTask(hook.task); });
}

}  // namespace

namespace plat::user {

bool hooks_installed(int id) {
    if (!has_state()) return false;
    // Counts hooks of other tasks too, so true does not promise that call_hooks will find one for
    // the current task.
    for (const Hook& hook : state().hooks)
        if (hook.id == id) return true;
    return false;
}

LRESULT call_hooks(int id, int code, WPARAM wParam, LPARAM lParam) {
    // Must come before next_hook, whose pointer into the list an erase could invalidate.
    drop_hooks_of_ended_tasks();
    return run(next_hook(id, 0), code, wParam, lParam);
}

void remove_hooks_of_module(HMODULE module) {
    if (module == 0 || !has_state()) return;
    std::erase_if(state().hooks, [module](const Hook& hook) { return hook.module == module; });
}

}  // namespace plat::user

HHOOK SetWindowsHookEx(int id, HOOKPROC proc, HINSTANCE instance, HTASK task) {
    if (id < kFirstHookId || id > kLastHookId || proc == nullptr) return 0;
    if (task != 0 && !IsTask(task)) return 0;
    WindowSystem& ws = state();
    Hook hook;
    // Never 0, which callers read as failure; serial 5 gives 0x00480005.
    hook.handle = kHookHandleBase + ws.next_hook_serial++;
    hook.id = id;
    hook.proc = proc;
    hook.module = modules::module_of(instance);
    hook.task = task;
    // Inserting at the front is what keeps the list newest first.
    ws.hooks.insert(ws.hooks.begin(), hook);
    return hook.handle;
}

BOOL UnhookWindowsHookEx(HHOOK handle) {
    auto& hooks = state().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [handle](const Hook& h) { return h.handle == handle; });
    if (it == hooks.end()) return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK handle, int code, WPARAM wParam, LPARAM lParam) {
    auto& hooks = state().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [handle](const Hook& h) { return h.handle == handle; });
    // A hook that removes itself before passing the event on ends the chain here with 0.
    if (it == hooks.end()) return 0;
    return run(next_hook(it->id, handle), code, wParam, lParam);
}

HOOKPROC SetWindowsHook(int id, HOOKPROC proc) {
    // Looked up before the new hook goes in, since afterwards the new one would be found first. A
    // null return means either no earlier hook or a refused one.
    const Hook* previous = next_hook(id, 0);
    HOOKPROC previous_proc = previous ? previous->proc : nullptr;
    return SetWindowsHookEx(id, proc, 0, 0) != 0 ? previous_proc : nullptr;
}

BOOL UnhookWindowsHook(int id, HOOKPROC proc) {
    auto& hooks = state().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.id == id && h.proc == proc; });
    if (it == hooks.end()) return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT DefHookProc(int code, WPARAM wParam, LPARAM lParam, HOOKPROC* next) {
    if (next == nullptr || *next == nullptr) return 0;
    return (*next)(code, wParam, lParam);
}
