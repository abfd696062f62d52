// SendMessage: a direct call on the window's own task; from another task
// the message is handed over and the sender waits, still answering what
// is sent to it meanwhile.
#include <algorithm>

#include "hook_chain.h"
#include "messaging.h"
#include "platform/system.h"

using namespace plat;
using namespace plat::user;

namespace {

void broadcast_send(UINT message, WPARAM wParam, LPARAM lParam) {
    Window* desktop = find_window(state().desktop);
    if (!desktop) return;
    // A copy, because the procedures called below may create or destroy top-level windows and so
    // change the desktop's own list.
    std::vector<HWND> tops = desktop->children;
    for (HWND top : tops) SendMessage(top, message, wParam, lParam);
}

// The first answer wins. After a ReplyMessage the procedure still returns a value to
// handle_incoming, and that later result must not replace the one the sender was given.
void answer(SentMessage& sent, LRESULT result) {
    if (sent.done) return;
    sent.result = result;
    sent.done = true;
}

LRESULT send_to_other_task(Task& self, Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    Scheduler& scheduler = system().scheduler();
    // The handle is kept across the wait rather than the Task pointer, because the receiver may
    // end meanwhile; the scheduler is asked for it again each time.
    const HTASK receiver = w.task;
    Task* receiver_task = scheduler.find(receiver);
    if (!receiver_task) return 0;
    auto sent = std::make_shared<SentMessage>(SentMessage{w.handle, message, wParam, lParam, self.handle});
    queue_of(*receiver_task).incoming.push_back(sent);
    TaskQueue& mine = queue_of(self);
    // Serving our own incoming messages while waiting prevents a deadlock: if the receiver's
    // procedure sends back to this task, it cannot finish until we answer.
    while (!sent->done) {
        if (!mine.incoming.empty()) {
            handle_incoming(mine);
            continue;
        }
        const bool woke = scheduler.wait_until(
            [&] { return sent->done || !mine.incoming.empty() || scheduler.find(receiver) == nullptr; });
        // The wait failed, or the receiver ended without answering. The result then keeps its
        // initial 0.
        if (!woke || (!sent->done && scheduler.find(receiver) == nullptr)) break;
    }
    // A request still queued is withdrawn, so that the receiver does not act on it after the
    // sender has gone on. One already taken out is not found here, and the receiver's shared
    // pointer keeps it alive.
    if (Task* still = scheduler.find(receiver)) std::erase(queue_of(*still).incoming, sent);
    return sent->result;
}

}  // namespace

namespace plat::user {

LRESULT call_procedure(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hooks_installed(WH_CALLWNDPROC)) {
        CWPSTRUCT record{lParam, wParam, message, w.handle};
        call_hooks(WH_CALLWNDPROC, HC_ACTION, 0, reinterpret_cast<LPARAM>(&record));
        // A hook may change the message on its way.
        message = record.message;
        wParam = record.wParam;
        lParam = record.lParam;
        // The hook may also have destroyed the window, and its procedure must then not run.
        if (!find_window(w.handle)) return 0;
    }
    return w.proc ? w.proc(w.handle, message, wParam, lParam) : 0;
}

void handle_incoming(TaskQueue& queue) {
    while (!queue.incoming.empty()) {
        std::shared_ptr<SentMessage> sent = queue.incoming.front();
        queue.incoming.pop_front();
        // This works as a stack: a procedure that sends to another task can come back into this
        // function while it waits, and the inner message is pushed and popped above the outer one.
        queue.handling.push_back(sent);
        LRESULT result = 0;
        // If the window is gone the result stays 0, but the message is answered all the same, or
        // its sender would go on waiting.
        if (std::shared_ptr<Window> w = share_window(sent->window))
            result = call_procedure(*w, sent->message, sent->wParam, sent->lParam);
        answer(*sent, result);
        queue.handling.pop_back();
    }
}

}  // namespace plat::user

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        broadcast_send(message, wParam, lParam);
        return 0;
    }
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w) return 0;
    Task* self = current_task();
    if (self == nullptr || w->task == 0 || w->task == self->handle) return call_procedure(*w, message, wParam, lParam);
    return send_to_other_task(*self, *w, message, wParam, lParam);
}

BOOL InSendMessage() {
    TaskQueue* queue = current_queue();
    // Once ReplyMessage has answered, this turns false although the procedure is still running.
    return queue && !queue->handling.empty() && !queue->handling.back()->done;
}

void ReplyMessage(LRESULT result) {
    TaskQueue* queue = current_queue();
    if (!queue || queue->handling.empty()) return;
    SentMessage& sent = *queue->handling.back();
    if (sent.done) return;
    answer(sent, result);
    // The sender runs on at once, as it did when the reply switched tasks.
    system().scheduler().yield();
}
