// The task's message queue: sent messages first, then posted ones, then
// input, then WM_PAINT, then WM_TIMER.
#include <algorithm>

#include "ended_tasks.h"
#include "filters.h"
#include "hook_chain.h"
#include "input_queue.h"
#include "messaging.h"
#include "paint_queue.h"
#include "platform/system.h"
#include "timers.h"

using namespace plat;
using namespace plat::user;

namespace {

// A posted message queue holds at most this many messages.
constexpr std::size_t kMaxPosted = 4096;

// Takes the oldest message that passes both filters; those ahead of it that don't match keep their
// places.
bool take_posted(TaskQueue& queue, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    auto it = std::find_if(queue.posted.begin(), queue.posted.end(), [&](const MSG& m) {
        return matches_window(filter, m.hwnd) && matches_range(m.message, first, last);
    });
    if (it == queue.posted.end()) return false;
    *msg = *it;
    if (remove) queue.posted.erase(it);
    return true;
}

// WM_QUIT is a flag rather than a queue entry, and it is made up here on demand. The filters don't
// apply to it, so a loop that reads only one window's messages still learns that it should end.
bool take_quit(TaskQueue& queue, MSG* msg, bool remove) {
    if (!queue.quit) return false;
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(queue.quit_code), 0, system().clock().ticks(), state().cursor_pos};
    if (remove) queue.quit = false;
    return true;
}

// One pass over every source, in the order of the system.
bool find_message(Task& task, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    TaskQueue& queue = queue_of(task);
    destroy_windows_of_ended_tasks();
    // Sent messages are handled here and not returned, so a task answers its senders whenever it
    // looks for a message, even if nothing is found.
    handle_incoming(queue);
    if (take_posted(queue, msg, filter, first, last, remove)) return true;
    if (take_quit(queue, msg, remove)) return true;
    if (take_input(task, msg, filter, first, last, remove)) return true;
    // There is no remove flag to pass, since a paint message isn't stored anywhere that it could
    // be taken from.
    if (take_paint(task, msg, filter, first, last)) return true;
    return take_timer(task, msg, filter, first, last, remove);
}

// Keeps the time and position that GetMessageTime and GetMessagePos report. The hook receives the
// caller's own MSG, not a copy, so a change it makes reaches the caller; GetMessage tests for
// WM_QUIT only after this.
void note_retrieved(TaskQueue& queue, const MSG& msg) {
    queue.message_time = msg.time;
    queue.message_pos = msg.pt;
    if (hooks_installed(WH_GETMESSAGE)) call_hooks(WH_GETMESSAGE, HC_ACTION, 0, reinterpret_cast<LPARAM>(&msg));
}

bool post_to_window(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find_window(hwnd);
    if (!w) return false;
    POINT cursor = state().cursor_pos;
    // Time and cursor position are those of the posting, not of the later retrieval.
    return post_to_task(w->task, MSG{hwnd, message, wParam, lParam, system().clock().ticks(), cursor});
}

}  // namespace

namespace plat::user {

bool post_to_task(HTASK handle, const MSG& msg) {
    Task* task = system().scheduler().find(handle);
    if (!task) return false;
    TaskQueue& queue = queue_of(*task);
    // A full queue refuses the new message and keeps the old ones; the false goes back to the
    // caller of PostMessage or PostAppMessage.
    if (queue.posted.size() >= kMaxPosted) return false;
    queue.posted.push_back(msg);
    return true;
}

// Serves as the wake-up condition for waiting tasks. Incoming sent messages count too: without
// them a sleeping task would leave its sender without an answer.
bool has_message_for(Task& task) {
    TaskQueue& queue = queue_of(task);
    return !queue.incoming.empty() || !queue.posted.empty() || queue.quit || has_input_for(task) ||
           has_paint_for(task) || has_due_timer(task);
}

void forget_window_messages(HWND window) {
    for (Task* task : system().scheduler().tasks())
        if (task->user) std::erase_if(queue_of(*task).posted, [window](const MSG& m) { return m.hwnd == window; });
}

}  // namespace plat::user

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == 0) {
        Task* task = current_task();
        return task && PostAppMessage(task->handle, message, wParam, lParam);
    }
    if (hwnd == HWND_BROADCAST) {
        Window* desktop = find_window(state().desktop);
        if (!desktop) return FALSE;
        // Works on a copy of the top-level list. The result is TRUE even if some of the windows
        // couldn't take the message.
        std::vector<HWND> tops = desktop->children;
        for (HWND top : tops) post_to_window(top, message, wParam, lParam);
        return TRUE;
    }
    return post_to_window(hwnd, message, wParam, lParam);
}

BOOL PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam) {
    return post_to_task(task, MSG{0, message, wParam, lParam, system().clock().ticks(), state().cursor_pos});
}

void PostQuitMessage(int exit_code) {
    TaskQueue* queue = current_queue();
    if (!queue) return;
    // Only the flag is set, so messages already posted and matching the filter still come first. A
    // second call before retrieval replaces the exit code and doesn't produce a second WM_QUIT.
    queue->quit = true;
    queue->quit_code = exit_code;
}

BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last) {
    Task* task = current_task();
    if (!task || !msg) return FALSE;
    Scheduler& scheduler = system().scheduler();
    for (;;) {
        if (find_message(*task, msg, filter, first, last, true)) {
            note_retrieved(queue_of(*task), *msg);
            return msg->message != WM_QUIT;
        }
        // The wait ends with false when the scheduler is shutting down; otherwise the sources are
        // searched again from the top, because waking only says that something is there.
        if (!scheduler.wait_until([task] { return has_message_for(*task); })) {
            // The system is ending: the task is told to quit.
            *msg = MSG{0, WM_QUIT, 0, 0, system().clock().ticks(), {0, 0}};
            return FALSE;
        }
    }
}

BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT flags) {
    Task* task = current_task();
    if (!task || !msg) return FALSE;
    const bool remove = (flags & PM_REMOVE) != 0;
    if (find_message(*task, msg, filter, first, last, remove)) {
        // A message that is merely looked at stays put, so it neither updates the recorded time
        // and position nor reaches the hook; that happens when it is removed.
        if (remove) note_retrieved(queue_of(*task), *msg);
        return TRUE;
    }
    if (!(flags & PM_NOYIELD)) {
        // Other tasks get one turn to run and may send or post something meanwhile, hence the
        // second search.
        system().scheduler().yield();
        if (find_message(*task, msg, filter, first, last, remove)) {
            if (remove) note_retrieved(queue_of(*task), *msg);
            return TRUE;
        }
    }
    // The system is ending: a task that only peeks (an idle loop) is told
    // to quit, as a waiting one is.
    if (system().scheduler().shutting_down()) {
        *msg = MSG{0, WM_QUIT, 0, 0, system().clock().ticks(), {0, 0}};
        return TRUE;
    }
    return FALSE;
}

void WaitMessage() {
    Task* task = current_task();
    if (!task) return;
    TaskQueue& queue = queue_of(*task);
    // Sent messages are cleared first because has_message_for counts them and the wait would
    // otherwise end at once. Those that arrive during the wait are answered after it.
    handle_incoming(queue);
    system().scheduler().wait_until([task] { return has_message_for(*task); });
    handle_incoming(queue);
}

LONG DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    // A timer message with a procedure in lParam never reaches the window procedure, whether or
    // not that timer is still set.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // Only the procedure of a timer that is set is called: a WM_TIMER
        // posted with any other number in lParam would make it a call
        // to an arbitrary address.
        if (TIMERPROC proc = timer_procedure(msg->hwnd, msg->wParam, msg->lParam))
            proc(msg->hwnd, WM_TIMER, msg->wParam, system().clock().ticks());
        return 0;
    }
    // The shared pointer keeps the window object alive while its procedure runs, even if the
    // procedure destroys the window.
    std::shared_ptr<Window> w = share_window(msg->hwnd);
    if (!w || !w->proc) return 0;
    return static_cast<LONG>(w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam));
}

DWORD GetMessagePos() {
    TaskQueue* queue = current_queue();
    if (!queue) return 0;
    // x goes in the low word and y in the high word: (10, 20) gives 0x0014000A.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(queue->message_pos.x), static_cast<WORD>(queue->message_pos.y)));
}

LONG GetMessageTime() {
    TaskQueue* queue = current_queue();
    return queue ? static_cast<LONG>(queue->message_time) : 0;
}

DWORD GetQueueStatus(UINT flags) {
    Task* task = current_task();
    if (!task) return 0;
    TaskQueue& queue = queue_of(*task);
    UINT now = 0;
    if (!queue.incoming.empty()) now |= QS_SENDMESSAGE;
    if (!queue.posted.empty()) now |= QS_POSTMESSAGE;
    // Input is tested as a whole, without telling keys from mouse, so both bits are set together.
    if (has_input_for(*task)) now |= QS_KEY | QS_MOUSE;
    if (has_paint_for(*task)) now |= QS_PAINT;
    if (has_due_timer(*task)) now |= QS_TIMER;
    now &= flags;
    // The low and high words carry the same set of bits, already narrowed to the flags asked for.
    return static_cast<DWORD>(MAKELONG(now, now));
}

BOOL GetInputState() {
    Task* task = current_task();
    return task && has_input_for(*task);
}
