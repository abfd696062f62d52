// Windows whose task has ended go with it, as the system did when a
// program ended without destroying them.
#include "ended_tasks.h"

#include "platform/system.h"
#include "window.h"

namespace plat::user {

namespace {

// Their code may be gone with the task's module: from here on the
// default procedure answers for them.
void silence(Window& w) {
    w.proc = DefWindowProc;
    for (HWND child : w.children)
        if (Window* c = find_window(child)) silence(*c);
}

}  // namespace

void destroy_windows_of_ended_tasks() {
    Window* desktop = find_window(state().desktop);
    if (!desktop) return;
    Scheduler& scheduler = system().scheduler();
    std::vector<HWND> orphans;
    for (HWND top : desktop->children)
        if (Window* w = find_window(top); w && w->task != 0 && scheduler.find(w->task) == nullptr) orphans.push_back(top);
    for (HWND orphan : orphans) {
        if (Window* w = find_window(orphan)) silence(*w);
        DestroyWindow(orphan);
    }
}

}  // namespace plat::user
