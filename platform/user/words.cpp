// The fields of a window (GetWindowWord/Long) and window procedures as
// procedure handles.
#include "extra_bytes.h"
#include "messaging.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

using WindowProcedure = std::remove_pointer_t<WNDPROC>;

// Programs get a procedure as a FARPROC made for the window's instance, not as the native pointer;
// SetWindowLong and CallWindowProc go the other way with ProcPointerAs.
FARPROC handle_of(const Window& w) { return MakeProcInstance(w.proc, w.instance); }

void restyle(Window& w, DWORD style) {
    // Visibility and the shape stay with ShowWindow; the rest changes here.
    constexpr DWORD kKept = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;
    // For example, style 0 given to a visible child clears WS_CHILD but leaves WS_VISIBLE set.
    w.style = (style & ~kKept) | (w.style & kKept);
}

}  // namespace

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance;
    case GWW_HWNDPARENT: return GetParent(hwnd);
    case GWW_ID: return w->id;
    }
    // An index that is no GWW_ constant is an offset into the extra bytes; one that does not fit a
    // whole WORD there reads as 0.
    return extra_in_range<WORD>(w->extra, index) ? read_extra<WORD>(w->extra, index) : 0;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    WORD old = 0;
    switch (index) {
    case GWW_HINSTANCE:
        old = w->instance;
        w->instance = value;
        return old;
    case GWW_ID:
        old = w->id;
        w->id = value;
        return old;
    case GWW_HWNDPARENT:
        // For a window that is no child this word is the owner. Zero clears it, and a handle that
        // names no window leaves the owner alone, though the old one is still returned.
        if (w->is_child()) return 0;
        old = w->owner;
        if (value == 0 || IsWindow(value)) w->owner = value;
        return old;
    }
    return extra_in_range<WORD>(w->extra, index) ? write_extra<WORD>(w->extra, index, value) : 0;
}

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return static_cast<LONG>(handle_of(*w));
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->ex_style);
    }
    return extra_in_range<LONG>(w->extra, index) ? read_extra<LONG>(w->extra, index) : 0;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    LONG old = 0;
    switch (index) {
    case GWL_WNDPROC: {
        auto proc = ProcPointerAs<WindowProcedure>(static_cast<FARPROC>(value));
        // Tested before anything is changed, so a value that resolves to no procedure leaves the
        // window with the one it has.
        if (proc == nullptr) return 0;
        // Has to precede the assignment, because handle_of reads the procedure from the window.
        old = static_cast<LONG>(handle_of(*w));
        w->proc = proc;
        return old;
    }
    case GWL_STYLE:
        old = static_cast<LONG>(w->style);
        restyle(*w, static_cast<DWORD>(value));
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG>(w->ex_style);
        w->ex_style = static_cast<DWORD>(value);
        return old;
    }
    return extra_in_range<LONG>(w->extra, index) ? write_extra<LONG>(w->extra, index, value) : 0;
}

LRESULT CallWindowProc(FARPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto native = ProcPointerAs<WindowProcedure>(proc);
    if (native == nullptr) return 0;
    return native(hwnd, message, wParam, lParam);
}
