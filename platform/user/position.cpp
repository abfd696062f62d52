// Position, size and Z-order of windows.
#include <algorithm>

#include "desktop.h"
#include "frame.h"
#include "icon_title.h"
#include "messaging.h"
#include "pointing.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

bool topmost(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w && (w->ex_style & WS_EX_TOPMOST);
}

// Records what a SetWindowPos call really changed, which can be less than its flags asked for;
// repainting and the closing message go by this record.
struct Placement {
    RECT window{};
    bool moved = false;
    bool sized = false;
    bool client_sized = false;  // the frame changed and the client area with it
    bool z_changed = false;
    bool shown = false;
    bool hidden = false;
};

// Turns a request into screen coordinates. A child's x and y count from its parent's client area:
// with that area at (100, 50), a request for (10, 10) gives (110, 60). The move is applied before
// the size, because right and bottom are measured from the new left and top. Negative sizes become
// 0.
RECT requested_rect(const Window& w, const WINDOWPOS& pos) {
    RECT r = w.window_rect;
    POINT origin = parent_origin(w);
    if (!(pos.flags & SWP_NOMOVE)) r = offset(r, origin.x + pos.x - r.left, origin.y + pos.y - r.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, pos.cx);
        r.bottom = r.top + std::max(0, pos.cy);
    }
    return r;
}

// Sends the moves and sizes the window answers in WM_WINDOWPOSCHANGED.
void tell_changed(Window& w, WINDOWPOS& pos, const Placement& done) {
    // A move or size that left the window as it was is reported as not done, so the window doesn't
    // react to a change that never took place.
    if (!done.moved) pos.flags |= SWP_NOMOVE;
    if (!done.sized && !done.client_sized) pos.flags |= SWP_NOSIZE;
    if (done.client_sized) {
        // A new frame (a menu bar set) resizes the client area: the
        // window hears of it as of any other size.
        pos.flags &= ~SWP_NOSIZE;
        // The caller may have passed SWP_NOSIZE with meaningless numbers, so the real outer size
        // is filled in once that flag is cleared.
        pos.cx = width(w.window_rect);
        pos.cy = height(w.window_rect);
    }
    SendMessage(w.handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void repaint_after(Window& w, const RECT& old_rect, bool was_visible, const Placement& done) {
    const bool now_visible = really_visible(w);
    const bool changed = done.moved || done.sized || done.shown || done.hidden || done.z_changed;
    if (!changed) return;
    // The old area needs painting only if the window was seen there and has left it, changed size
    // or vanished; a change of Z-order alone repaints just the window itself.
    if (was_visible && (done.moved || done.sized || done.hidden)) expose(old_rect, now_visible ? w.handle : 0);
    if (now_visible) invalidate_whole(w);
}

// Windows a top-level window owns stay in front of it.
void raise_owned_windows(const Window& owner) {
    if (owner.is_child()) return;
    std::vector<HWND> owned;
    const auto& tops = siblings_of(owner);
    // The handles are collected first because place_in_z_order edits the list being walked. Going
    // from back to front keeps their order: with A in front of B, B is raised first and A then
    // lands in front of it again.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (Window* w = find_window(*it); w && w->owner == owner.handle) owned.push_back(*it);
    for (HWND hwnd : owned) {
        Window* w = find_window(hwnd);
        if (!w) continue;
        place_in_z_order(*w, HWND_TOP);
        // Owned windows can own others, which must end up in front of them in turn.
        raise_owned_windows(*w);
    }
}

}  // namespace

namespace plat::user {

// Gives the screen position that a window's coordinates count from. It is (0, 0) for anything but
// a child, so callers can add it without asking which kind they have.
POINT parent_origin(const Window& w) {
    Window* parent = find_window(w.parent);
    if (!parent || !w.is_child()) return {0, 0};
    return {parent->client_rect.left, parent->client_rect.top};
}

// The window answers WM_NCCALCSIZE by changing the rectangle in place, in its parent's
// coordinates, hence the shift before the call and back after it. The message runs the window's
// procedure, so callers hold the window through a shared pointer or must expect it to change.
RECT ask_client_rect(Window& w, const RECT& window_rect) {
    POINT origin = parent_origin(w);
    RECT r = offset(window_rect, -origin.x, -origin.y);
    SendMessage(w.handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    return offset(r, origin.x, origin.y);
}

MINMAXINFO ask_min_max(Window& w) {
    const FrameMetrics m = frame_metrics();
    const RECT screen = screen_rect();
    const int frame = frame_width(w.style, w.ex_style);
    MINMAXINFO info{};
    // The defaults are filled in before the message, so a window that leaves the structure alone
    // gets them. A maximized window hangs its frame off the screen: with a frame of 4 on a 640 by
    // 480 screen it is 648 by 488 at (-4, -4).
    info.ptMaxSize = {width(screen) + 2 * frame, height(screen) + 2 * frame};
    info.ptMaxPosition = {-frame, -frame};
    info.ptMinTrackSize = {m.min_track_width, m.min_track_height};
    info.ptMaxTrackSize = {width(screen) + 2 * frame, height(screen) + 2 * frame};
    SendMessage(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void set_window_rects(Window& w, const RECT& window_rect, const RECT& client_rect) {
    // The shift must be taken before the old rectangles are overwritten. Descendants follow the
    // client area, not the window's outer corner, since a changed frame can move one without the
    // other.
    const int dx = client_rect.left - w.client_rect.left, dy = client_rect.top - w.client_rect.top;
    offset(w.update, window_rect.left - w.window_rect.left, window_rect.top - w.window_rect.top);
    w.window_rect = window_rect;
    w.client_rect = client_rect;
    if (dx == 0 && dy == 0) return;
    // Rectangles are kept in screen coordinates at every depth, so the whole subtree has to shift
    // by the same amount. The list serves as a stack: each child taken off adds its own children.
    std::vector<HWND> pending = w.children;
    while (!pending.empty()) {
        Window* child = find_window(pending.back());
        pending.pop_back();
        if (!child) continue;
        child->window_rect = offset(child->window_rect, dx, dy);
        child->client_rect = offset(child->client_rect, dx, dy);
        child->normal_rect = offset(child->normal_rect, dx, dy);
        offset(child->update, dx, dy);
        pending.insert(pending.end(), child->children.begin(), child->children.end());
    }
}

// Moves the window within its parent's list, which runs from front to back. Among top-level
// windows the topmost ones form an unbroken group at the front, and the range from first_allowed
// to last_allowed keeps it so.
void place_in_z_order(Window& w, HWND after) {
    Window* parent = find_window(w.parent);
    if (!parent) return;
    auto& list = parent->children;
    // The window is taken out before any position is worked out, because erasing later would
    // invalidate the iterators.
    std::erase(list, w.handle);
    const bool top_level = parent->handle == state().desktop;
    if (after == HWND_TOPMOST) w.ex_style |= WS_EX_TOPMOST;
    if (after == HWND_NOTOPMOST) w.ex_style &= ~WS_EX_TOPMOST;
    const bool is_topmost = top_level && (w.ex_style & WS_EX_TOPMOST);
    // The first place that keeps topmost windows ahead of the others.
    auto first_allowed = list.begin();
    if (top_level && !is_topmost)
        first_allowed = std::find_if(list.begin(), list.end(), [](HWND h) { return !topmost(h); });
    auto last_allowed = list.end();
    if (top_level && is_topmost)
        last_allowed = std::find_if(list.begin(), list.end(), [](HWND h) { return !topmost(h); });
    auto at = first_allowed;
    if (after == HWND_BOTTOM) {
        at = last_allowed;
    } else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST) {
        auto sibling = std::find(list.begin(), list.end(), after);
        // With T1, T2, A, B in the list and T1, T2 topmost, an ordinary window asked to follow T1
        // would land at index 1; the clamp moves it to 2, just ahead of A. A handle not in the
        // list leaves the window at the first allowed place.
        if (sibling != list.end()) at = std::clamp(sibling + 1, first_allowed, last_allowed);
    }
    list.insert(at, w.handle);
}

}  // namespace plat::user

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    // The messages sent below can destroy the window, so the shared pointer keeps the object alive
    // until the end, and the handle is tested again before later steps rely on it.
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    WINDOWPOS pos{hwnd, after, x, y, cx, cy, flags};
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!IsWindow(hwnd)) return FALSE;
    // The window may have edited the request while handling WM_WINDOWPOSCHANGING, so from here on
    // the flags and numbers in pos count, not the arguments.
    flags = pos.flags;

    const RECT old_rect = w->window_rect;
    const bool was_visible = really_visible(*w);
    Placement done;
    RECT wanted = requested_rect(*w, pos);
    done.moved = wanted.left != old_rect.left || wanted.top != old_rect.top;
    done.sized = width(wanted) != width(old_rect) || height(wanted) != height(old_rect);
    // SWP_FRAMECHANGED asks for the client area anew even when the outer rectangle stays the same,
    // as the frame may now take up a different amount of room.
    if (done.moved || done.sized || (flags & SWP_FRAMECHANGED)) {
        const RECT old_client = w->client_rect;
        const RECT client = ask_client_rect(*w, wanted);
        set_window_rects(*w, wanted, client);
        done.client_sized = width(client) != width(old_client) || height(client) != height(old_client);
    }
    if (!(flags & SWP_NOZORDER)) {
        // This is a copy of the order, compared afterwards, so that putting a window where it
        // already stands doesn't count as a change.
        const auto before = siblings_of(*w);
        place_in_z_order(*w, pos.hwndInsertAfter);
        if (!(flags & SWP_NOOWNERZORDER)) raise_owned_windows(*w);
        done.z_changed = before != siblings_of(*w);
    }
    if ((flags & SWP_SHOWWINDOW) && !w->visible()) {
        w->style |= WS_VISIBLE;
        done.shown = true;
    }
    if ((flags & SWP_HIDEWINDOW) && w->visible()) {
        w->style &= ~WS_VISIBLE;
        done.hidden = true;
    }
    // An icon's title stays only while the icon stands where it was drawn.
    if (!is_empty(w->title_shown) && (done.moved || done.sized || done.hidden || !w->iconic())) forget_icon_title(*w);
    // Painting waits until rectangles, Z-order and visibility are all settled, since it tests the
    // new visibility against the old.
    if (!(flags & SWP_NOREDRAW)) repaint_after(*w, old_rect, was_visible, done);
    if (flags & SWP_FRAMECHANGED) w->frame_dirty = true;
    if (done.hidden) {
        release_window_state(*w);
        if (hwnd == state().active) activate_next(hwnd);
    }
    // Activation is the default for a visible top-level window; callers who don't want it must
    // pass SWP_NOACTIVATE.
    if (!(flags & SWP_NOACTIVATE) && !w->is_child() && w->visible() && IsWindow(hwnd)) activate(hwnd, WA_ACTIVE);
    if (IsWindow(hwnd)) tell_changed(*w, pos, done);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!repaint) flags |= SWP_NOREDRAW;
    return SetWindowPos(hwnd, 0, x, y, cx, cy, flags);
}

// Without SWP_NOACTIVATE this also activates a visible top-level window, besides raising it.
void BringWindowToTop(HWND hwnd) { SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = find_window(hwnd);
    if (!rect) return;
    *rect = w ? w->window_rect : RECT{0, 0, 0, 0};
}

void GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = find_window(hwnd);
    if (!rect) return;
    *rect = w ? RECT{0, 0, width(w->client_rect), height(w->client_rect)} : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = find_window(hwnd);
    if (!w || !point) return;
    point->x += w->client_rect.left;
    point->y += w->client_rect.top;
}

void ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = find_window(hwnd);
    if (!w || !point) return;
    point->x -= w->client_rect.left;
    point->y -= w->client_rect.top;
}

// A zero handle stands for the screen. Points shift by the difference of the client origins: from
// a window at left 100 to one at left 30, x grows by 70. If a nonzero handle finds no window, the
// points stay unchanged.
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    if (!points) return;
    Window* source = from ? find_window(from) : nullptr;
    Window* target = to ? find_window(to) : nullptr;
    if ((from && !source) || (to && !target)) return;
    const int dx = (source ? source->client_rect.left : 0) - (target ? target->client_rect.left : 0);
    const int dy = (source ? source->client_rect.top : 0) - (target ? target->client_rect.top : 0);
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
}

HWND WindowFromPoint(POINT screen) {
    // Windows that answer HTTRANSPARENT there (group boxes) are looked
    // through, as the mouse looks through them.
    std::vector<HWND> transparent;
    for (;;) {
        const HWND hwnd = window_under(screen, transparent);
        if (!find_window(hwnd)) return state().desktop;
        const LRESULT hit =
            SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
        // The hit code is read from the low 16 bits, so 0xFFFF compares equal to HTTRANSPARENT,
        // which is -1. Each further turn adds a window to the skip list, so the search moves on.
        if (static_cast<std::int16_t>(hit) != HTTRANSPARENT || !IsWindow(hwnd)) return hwnd;
        transparent.push_back(hwnd);
    }
}

// Looks at direct children only and, unlike window_under, also returns hidden and disabled ones. A
// point inside the parent but on no child gives the parent.
HWND ChildWindowFromPoint(HWND parent, POINT client) {
    Window* w = find_window(parent);
    if (!w) return 0;
    POINT screen{client.x + w->client_rect.left, client.y + w->client_rect.top};
    if (!contains(w->window_rect, screen) && parent != state().desktop) return 0;
    for (HWND child : w->children)
        if (Window* c = find_window(child); c && contains(c->window_rect, screen)) return child;
    return parent;
}
