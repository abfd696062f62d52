// Creating windows: the class, the place in the tree, the default size
// and position, and the creation messages in their order.
#include <algorithm>

#include "desktop.h"
#include "frame.h"
#include "menus/nonclient.h"
#include "messaging.h"
#include "names.h"
#include "platform/system.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

// Overlapped windows with CW_USEDEFAULT cascade from here.
constexpr int kCascadeStep = 24;
// The ninth window starts again at the first position.
constexpr int kCascadeSteps = 8;

// The default rectangle of an overlapped window: cascading positions,
// three quarters of the screen.
RECT default_rect(int x, int y, int cx, int cy) {
    // A default x also replaces y, and a default cx also replaces cy. When the counter stands at
    // 3, the window goes to (72, 72); on a 640 by 480 screen the default size is 480 by 360.
    // Windows with an explicit x do not advance the cascade.
    const RECT screen = screen_rect();
    if (x == CW_USEDEFAULT) {
        const int step = (state().cascade++ % kCascadeSteps) * kCascadeStep;
        x = step;
        y = step;
    }
    if (cx == CW_USEDEFAULT) {
        cx = width(screen) * 3 / 4;
        cy = height(screen) * 3 / 4;
    }
    return {x, y, x + cx, y + cy};
}

LRESULT send_to(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    return call_procedure(w, message, wParam, lParam);
}

// Tells the chain of parents about an event of a child. It stops at the desktop, or after the
// first ancestor that is not itself a child or has WS_EX_NOPARENTNOTIFY. Each one receives the
// handle and id of the original child, not of the window in between.
void notify_parent(Window& w, WPARAM event) {
    if (!w.is_child() || (w.ex_style & WS_EX_NOPARENTNOTIFY)) return;
    for (Window* parent = find_window(w.parent); parent && parent->handle != state().desktop;
         parent = find_window(parent->parent)) {
        SendMessage(parent->handle, WM_PARENTNOTIFY, event, MAKELPARAM(w.handle, w.id));
        if (!parent->is_child() || (parent->ex_style & WS_EX_NOPARENTNOTIFY)) break;
    }
}

// Builds the window, registers its handle and links it into the tree. The caller must have checked
// the parent, which is used here without a test.
std::shared_ptr<Window> make_window(const std::shared_ptr<WindowClass>& cls, DWORD ex_style, LPCSTR title,
                                    DWORD style, HWND parent, HWND owner, HMENU menu, HINSTANCE instance) {
    auto w = std::make_shared<Window>();
    w->cls = cls;
    w->proc = cls->proc;
    // The window starts hidden and in normal shape. show_initial_state applies these bits at the
    // end from the caller's own style.
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->ex_style = ex_style;
    // Top-level windows clip each other; an overlapped window always has a caption.
    if ((w->style & WS_CHILD) == 0) w->style |= WS_CLIPSIBLINGS;
    if ((w->style & (WS_CHILD | WS_POPUP)) == 0) w->style |= WS_CAPTION;
    // A title that is an integer id is not text and can't be copied. The window procedure still
    // gets it through CREATESTRUCT, as an icon control needs.
    w->text = title && !IS_INTRESOURCE(title) ? title : "";
    w->parent = parent;
    w->owner = owner;
    w->id = menu;
    w->instance = instance;
    w->extra.assign(static_cast<std::size_t>(cls->window_extra), 0);
    Task* task = current_task();
    w->task = task ? task->handle : 0;
    w->handle = handles().add(ObjectKind::Window, w);
    // The parent's list has not been touched yet, so a failed registration leaves nothing to
    // unlink.
    if (w->handle == 0) return nullptr;
    Window* parent_window = find_window(parent);
    parent_window->children.insert(parent_window->children.begin(), w->handle);
    place_in_z_order(*w, (ex_style & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
    return w;
}

// The window rectangle a new window asks for, in screen coordinates.
RECT initial_rect(const Window& w, int x, int y, int cx, int cy) {
    // Children and popups have no cascade: a default position becomes the parent's origin and a
    // default size becomes zero. With the origin at (50, 60), position (10, 20) and size 100 by 30
    // give {60, 80, 160, 110}.
    if (w.is_child() || (w.style & WS_POPUP)) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
        POINT origin = parent_origin(w);
        return {origin.x + x, origin.y + y, origin.x + x + cx, origin.y + y + cy};
    }
    return default_rect(x, y, cx, cy);
}

// Overlapped windows and sizable popups are held to their tracking sizes.
void clamp_to_track_size(Window& w, RECT& r) {
    if (w.is_child() || ((w.style & WS_POPUP) && !(w.style & WS_THICKFRAME))) return;
    MINMAXINFO info = ask_min_max(w);
    // Only the right and bottom edges move, so the top left corner stays where it was asked for.
    // With a minimum width of 100, a window 20 wide is widened to 100.
    r.right = r.left + std::clamp(width(r), static_cast<int>(info.ptMinTrackSize.x), static_cast<int>(info.ptMaxTrackSize.x));
    r.bottom = r.top + std::clamp(height(r), static_cast<int>(info.ptMinTrackSize.y), static_cast<int>(info.ptMaxTrackSize.y));
}

void send_size_and_move(Window& w) {
    // This is a reference, so if the WM_SIZE handler moves the window, WM_MOVE below reports the
    // new place.
    const RECT& c = w.client_rect;
    send_to(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(width(c)), static_cast<WORD>(height(c))));
    POINT origin = parent_origin(w);
    send_to(w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(c.left - origin.x), static_cast<WORD>(c.top - origin.y)));
}

// After creation, the initial state the style asked for.
void show_initial_state(HWND hwnd, DWORD style) {
    const bool visible = (style & WS_VISIBLE) != 0;
    // A hidden window gets its minimized or maximized shape without being shown. When both bits
    // are set, minimized wins for a visible window, as it is tested first.
    if (!visible && (style & (WS_MINIMIZE | WS_MAXIMIZE))) shape_hidden_window(hwnd, style);
    else if (style & WS_MINIMIZE) ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    else if (style & WS_MAXIMIZE) ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (visible) ShowWindow(hwnd, SW_SHOW);
}

}  // namespace

// Creates the window in a fixed order: rectangle, WM_NCCREATE, client area, WM_CREATE, WM_SIZE and
// WM_MOVE, the parent's notice, then showing. Handlers may destroy the window at several of these
// steps, so the handle is checked again; the shared pointer keeps the object usable meanwhile.
// Returns 0 on failure.
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menu, HINSTANCE instance, void* create_params) {
    WindowSystem& ws = state();
    std::shared_ptr<WindowClass> cls = find_class(class_name, instance);
    if (!cls) return 0;
    HWND owner = 0;
    if (style & WS_CHILD) {
        if (!find_window(parent)) return 0;
    } else {
        if (parent != 0) {
            // A child given as parent of a top-level window stands for the top-level window above
            // it, which becomes the owner. In the tree, the parent is the desktop.
            Window* owner_window = top_level_of(find_window(parent));
            if (!owner_window) return 0;
            owner = owner_window->handle;
        }
        parent = ws.desktop;
        // The class menu is used only for non-child windows. For a child the menu argument is its
        // id, so 0 there must stay 0.
        if (!menu) menu = menus::class_menu(cls->instance, cls->menu_name);
    }
    std::shared_ptr<Window> w = make_window(cls, ex_style, title, style, parent, owner, menu, instance);
    if (!w) return 0;
    const HWND hwnd = w->handle;

    RECT rect = initial_rect(*w, x, y, cx, cy);
    // The window holds a first rectangle before clamp_to_track_size asks it for its limits; the
    // clamped one replaces it just below.
    w->window_rect = rect;
    w->client_rect = rect;
    clamp_to_track_size(*w, rect);
    w->window_rect = rect;
    w->normal_rect = rect;

    CREATESTRUCT cs{create_params, instance, menu, w->is_child() ? parent : owner,
                    height(rect), width(rect), 0, 0, static_cast<LONG>(style), title, class_name, ex_style};
    POINT origin = parent_origin(*w);
    // Handlers get the position relative to the parent, after defaults and clamping, not the raw
    // arguments.
    cs.x = rect.left - origin.x;
    cs.y = rect.top - origin.y;
    if (!send_to(*w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!IsWindow(hwnd)) return 0;
    // Uses the stored rectangle, not the local one, because WM_NCCREATE may have changed it. It
    // comes before WM_CREATE so that the handler can already ask for its client size.
    set_window_rects(*w, w->window_rect, ask_client_rect(*w, w->window_rect));
    // Only -1 refuses creation here, whereas WM_NCCREATE refuses with 0.
    if (send_to(*w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!IsWindow(hwnd)) return 0;
    w->created = true;
    send_size_and_move(*w);
    notify_parent(*w, WM_CREATE);
    if (!IsWindow(hwnd)) return 0;
    show_initial_state(hwnd, style);
    // Showing sends further messages, and a handler may close the window, so a dead handle is not
    // returned.
    return IsWindow(hwnd) ? hwnd : 0;
}

HWND CreateWindow(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int cx, int cy, HWND parent,
                  HMENU menu, HINSTANCE instance, void* create_params) {
    return CreateWindowEx(0, class_name, title, style, x, y, cx, cy, parent, menu, instance, create_params);
}

namespace plat::user {
// Gives the rest of the window system access to notify_parent, which is local to this file.
void notify_parent_of(Window& w, WPARAM event) { notify_parent(w, event); }
}  // namespace plat::user
