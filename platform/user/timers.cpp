/*
 * Keeps all timers in one list in the window system's state and makes WM_TIMER messages on demand.
 * Nothing happens at the moment a timer falls due: SetTimer stores a due tick, and take_timer
 * compares it with the clock when a task looks for a message. A timer with a window is known by
 * window and id and serves the window's task, while one without a window is known by task and id.
 * timer_procedure confirms that a procedure named in a message belongs to a timer that is set.
 */
#include "timers.h"

#include <algorithm>

#include "filters.h"
#include "platform/modules.h"
#include "platform/system.h"
#include "window.h"

using namespace plat;
using namespace plat::user;

namespace {

// More timers than this are refused, as a system of the era ran out.
constexpr std::size_t kMaxTimers = 1024;
// With an elapse of 0 a timer would be due again as soon as it was taken, and a loop that empties
// the queue on a standing clock would not end.
constexpr UINT kMinimumElapse = 1;

DWORD now() { return system().clock().ticks(); }

HTASK current_task_handle() {
    Task* task = current_task();
    return task ? task->handle : 0;
}

// The pointer leads into the list and is lost as soon as a timer is added or erased.
Timer* find_timer(HWND window, UINT id, HTASK task) {
    for (Timer& timer : state().timers)
        if (timer.window == window && timer.id == id && (window != 0 || timer.task == task)) return &timer;
    return nullptr;
}

// A timer of no window goes with its task: nobody can take it any more.
void drop_timers_of_ended_tasks() {
    std::erase_if(state().timers, [](const Timer& t) { return t.window == 0 && !IsTask(t.task); });
}

// Ids come from a shared counter that steps over 0 when it wraps, since 0 means failure to the
// caller of SetTimer. Ids this task still uses are skipped.
UINT fresh_task_timer_id(HTASK task) {
    WindowSystem& ws = state();
    for (;;) {
        UINT id = ws.next_task_timer_id++;
        if (ws.next_task_timer_id == 0) ws.next_task_timer_id = 1;
        if (id != 0 && !find_timer(0, id, task)) return id;
    }
}

}  // namespace

namespace plat::user {

void kill_timers_of_window(HWND window) {
    std::erase_if(state().timers, [window](const Timer& t) { return t.window == window; });
}

void kill_timers_of_module(HMODULE module) {
    std::erase_if(state().timers, [module](const Timer& t) {
        return t.proc != nullptr && modules::holds_address(module, reinterpret_cast<const void*>(t.proc));
    });
}

// Looks at the due time only; take_timer may still find nothing if its filter shuts the timer out.
bool has_due_timer(const Task& task) {
    const DWORD time = now();
    return std::any_of(state().timers.begin(), state().timers.end(),
                       [&](const Timer& t) { return t.task == task.handle && t.due <= time; });
}

// The claimed value is only compared, and what is returned is the stored procedure.
TIMERPROC timer_procedure(HWND window, UINT id, LPARAM claimed) {
    for (const Timer& timer : state().timers)
        if (timer.window == window && timer.id == id && reinterpret_cast<LPARAM>(timer.proc) == claimed &&
            (window != 0 || timer.task == current_task_handle()))
            return timer.proc;
    return nullptr;
}

bool take_timer(Task& task, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    const DWORD time = now();
    Timer* chosen = nullptr;
    for (Timer& timer : state().timers) {
        if (timer.task != task.handle || timer.due > time) continue;
        if (!matches_window(filter, timer.window) || !matches_range(WM_TIMER, first, last)) continue;
        // The timer that has been due longest wins; between equal due times the earlier entry in
        // the list does.
        if (!chosen || timer.due < chosen->due) chosen = &timer;
    }
    if (!chosen) return false;
    *msg = MSG{chosen->window, WM_TIMER, static_cast<WPARAM>(chosen->id), reinterpret_cast<LPARAM>(chosen->proc),
               time, state().cursor_pos};
    // Counts from now, not from the old due time: a period of 10 that was due at 10 and is taken
    // at 95 is next due at 105. Without remove the timer stays due and is found again.
    if (remove) chosen->due = time + chosen->elapse;
    return true;
}

}  // namespace plat::user

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC proc) {
    WindowSystem& ws = state();
    HTASK task = current_task_handle();
    if (window != 0) {
        Window* w = find_window(window);
        if (!w) return 0;
        // The window's task gets the messages, whichever task makes the call.
        task = w->task;
    }
    elapse = std::max(elapse, kMinimumElapse);
    // Without a window the given id counts only if it names a timer this task already has;
    // otherwise it is replaced by a fresh one.
    if (window == 0 && !find_timer(0, id, task)) id = fresh_task_timer_id(task);
    if (Timer* existing = find_timer(window, id, task)) {
        existing->elapse = elapse;
        existing->proc = proc;
        existing->due = now() + elapse;
        // A window timer may have id 0, but returning 0 would read as failure, so 1 is returned.
        // The timer itself keeps id 0.
        return window != 0 && id == 0 ? 1 : id;
    }
    // Must come before the limit is checked, so that leftovers of ended tasks do not take up
    // places.
    drop_timers_of_ended_tasks();
    if (ws.timers.size() >= kMaxTimers) return 0;
    ws.timers.push_back(Timer{window, id, elapse, proc, task, now() + elapse});
    return window != 0 && id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT id) {
    const HTASK task = current_task_handle();
    auto& timers = state().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) {
        return t.window == window && t.id == id && (window != 0 || t.task == task);
    });
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    return TRUE;
}
