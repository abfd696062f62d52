#include "afx_state.h"

#include <unordered_map>

namespace afx {

namespace {
std::unordered_map<HWND, CWnd*>& windows() {
    static std::unordered_map<HWND, CWnd*> the_windows;
    return the_windows;
}
}  // namespace

CWinApp*& application() {
    // One application object per running copy of a program: each copy is a
    // task on a thread of its own, while the program's module (and so its
    // globals) is loaded once for all copies.
    thread_local CWinApp* the_application = nullptr;
    return the_application;
}

CWnd* window_of(HWND hwnd) {
    auto it = windows().find(hwnd);
    return it == windows().end() ? nullptr : it->second;
}

void remember_window(HWND hwnd, CWnd* window) { windows()[hwnd] = window; }

void forget_window(HWND hwnd) { windows().erase(hwnd); }

CWnd*& window_being_created() {
    // Every task runs on a thread of its own.
    thread_local CWnd* creating = nullptr;
    return creating;
}

}  // namespace afx
