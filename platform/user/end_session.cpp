// Ending the session: the top-level windows are asked whether they can
// end, then told whether the session ends.
#include "platform/system.h"
#include "platform/window_system.h"
#include "state.h"
#include "window.h"

using namespace plat;
using namespace plat::user;

namespace {

// The top-level windows whose task still runs, front to back.
std::vector<HWND> top_level_windows() {
    std::vector<HWND> windows;
    Window* desktop = find_window(state().desktop);
    if (!desktop) return windows;
    for (HWND top : desktop->children)
        if (Window* w = find_window(top); w && (w->task == 0 || system().scheduler().find(w->task)))
            windows.push_back(top);
    return windows;
}

void tell_ended(const std::vector<HWND>& windows, BOOL ending) {
    for (HWND hwnd : windows)
        if (IsWindow(hwnd)) SendMessage(hwnd, WM_ENDSESSION, static_cast<WPARAM>(ending), 0);
}

void mark_ended() {
    state().session_ended = true;
    // Wakes whoever waits for the end (the desktop's own task).
    system().scheduler().post_external([] {});
}

}  // namespace

namespace plat::user {

bool session_ended() { return has_state() && state().session_ended; }

void end_session_unasked() {
    if (!has_state() || state().session_ended) return;
    tell_ended(top_level_windows(), TRUE);
    mark_ended();
}

}  // namespace plat::user

BOOL ExitWindows(DWORD, UINT) {
    WindowSystem& ws = state();
    // A window that ends the session while it is being asked gets no say.
    if (ws.session_ended || ws.ending_session) return ws.session_ended;
    ws.ending_session = true;
    std::vector<HWND> asked;
    bool agreed = true;
    for (HWND hwnd : top_level_windows()) {
        if (!IsWindow(hwnd)) continue;
        asked.push_back(hwnd);
        if (!SendMessage(hwnd, WM_QUERYENDSESSION, 0, 0)) {
            agreed = false;
            break;
        }
    }
    tell_ended(asked, agreed);
    state().ending_session = false;
    if (agreed) mark_ended();
    return agreed;
}
