// Destroying windows: owned windows and children go too; WM_DESTROY runs
// from the window down its tree, WM_NCDESTROY from the leaves up.
#include <algorithm>

#include "menus/nonclient.h"
#include "messaging.h"
#include "state.h"
#include "timers.h"
#include "update_region.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace plat::user {
void notify_parent_of(Window& w, WPARAM event);
}

namespace {

// The shared pointer keeps the Window object alive while its procedure runs, even if that
// procedure destroys the window. A handle that is already gone is skipped.
void send_destroy(HWND hwnd) {
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w) return;
    call_procedure(*w, WM_DESTROY, 0, 0);
    // Copied after WM_DESTROY, so changes made by the handler count, and copied at all because the
    // children's handlers may alter the list during the loop.
    std::vector<HWND> children = w->children;
    for (HWND child : children) send_destroy(child);
}

void free_window(HWND hwnd) {
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children) free_window(child);
    // The handle is still registered while WM_NCDESTROY runs, so the procedure can use it; menus,
    // timers, messages and the handle itself go afterwards.
    call_procedure(*w, WM_NCDESTROY, 0, 0);
    menus::destroy_window_menus(hwnd);
    kill_timers_of_window(hwnd);
    forget_window_messages(hwnd);
    if (Window* parent = find_window(w->parent)) std::erase(parent->children, hwnd);
    if (w->own_dc) release_own_dc(*w);
    handles().remove(hwnd, ObjectKind::Window);
}

// Collects the handles before any is destroyed, since free_window erases entries from the
// desktop's child list, which this loop walks.
std::vector<HWND> owned_windows(HWND owner) {
    std::vector<HWND> owned;
    if (Window* desktop = find_window(state().desktop))
        for (HWND top : desktop->children)
            if (Window* w = find_window(top); w && w->owner == owner) owned.push_back(top);
    return owned;
}

}  // namespace

BOOL DestroyWindow(HWND hwnd) {
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    // A handler that calls DestroyWindow again on the same window gets TRUE at once instead of
    // starting a second teardown.
    if (w->destroying) return TRUE;
    w->destroying = true;
    if (w->visible()) {
        // Hidden while the window and its children are still whole, before the first destroy
        // message goes out.
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!w->is_child())
        for (HWND owned : owned_windows(hwnd)) DestroyWindow(owned);
    notify_parent_of(*w, WM_DESTROY);
    release_window_state(*w);
    send_destroy(hwnd);
    free_window(hwnd);
    return TRUE;
}
