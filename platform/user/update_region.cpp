/*
 * Tracks which parts of the windows still need painting and turns them into messages. Invalidation
 * and expose add screen rectangles to a window's update area or mark its frame dirty, and pass
 * bare desktop areas to paint_desktop. Later take_paint searches the tree for a window of the task
 * that wants painting: a dirty frame alone is dealt with on the spot by WM_NCPAINT, anything else
 * becomes a paint message. Taking that message does not empty the update area, so the window is
 * found again until validate_client or the like removes it.
 */
#include "update_region.h"

#include "filters.h"
#include "frame.h"
#include "icon_title.h"
#include "messaging.h"
#include "paint_queue.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "state.h"
#include "visible.h"
#include "windowing.h"

namespace plat::user {

namespace {

// Invalidates what of `screen` is visible of `w` and its descendants.
void invalidate_tree(Window& w, const RectList& screen) {
    RectList seen = intersect(visible_region(w, Area::Window, false), screen);
    if (seen.empty()) return;
    // Whatever lies outside the client area must be frame. With a client area starting at 1,
    // damage from 0 to 10 leaves a strip one pixel wide, and the frame is marked.
    RectList frame = seen;
    subtract(frame, w.client_rect);
    if (!frame.empty()) w.frame_dirty = true;
    invalidate_client(w, seen, true);
    if (w.iconic()) return;
    // Children get only what is visible of their parent. The descent is needed here because
    // invalidate_client does not go below a window that clips its children.
    for (HWND child : w.children)
        if (Window* c = find_window(child); c && c->visible()) invalidate_tree(*c, seen);
}

bool wants_paint(const Window& w) {
    // While redrawing is off the marks stay but ask for nothing; they take effect once it is on
    // again.
    return !w.redraw_off && (!w.update.empty() || w.internal_paint || w.frame_dirty) && really_visible(w);
}

// Windows of a task that have something to paint, parents before children.
Window* first_to_paint(const std::vector<HWND>& windows, HTASK task, HWND filter) {
    for (HWND hwnd : windows) {
        Window* w = find_window(hwnd);
        // A hidden window takes its whole subtree out of the search.
        if (!w || !w->visible()) continue;
        // A window that belongs to another task does not end the search, since its children are
        // still looked at below. A filter of 0 accepts every window.
        if (w->task == task && wants_paint(*w) && (filter == 0 || is_descendant(*w, filter))) return w;
        if (Window* child = first_to_paint(w->children, task, filter)) return child;
    }
    return nullptr;
}

}  // namespace

// The area is in screen coordinates and is cut to the client area. Hidden windows and those with
// redrawing off record nothing.
void invalidate_client(Window& w, const RectList& screen, bool erase) {
    if (w.redraw_off || !really_visible(w)) return;
    RectList area = screen;
    intersect(area, w.client_rect);
    if (area.empty()) return;
    for (const RECT& r : area) unite(w.update, r);
    if (erase) w.erase_pending = true;
    if (w.style & WS_CLIPCHILDREN || w.iconic()) return;
    for (HWND child : w.children)
        if (Window* c = find_window(child); c && c->visible()) {
            // Each level passes on only the overlap with the child, so the recursion ends where
            // the damage does.
            RectList part = intersect(area, RectList{c->window_rect});
            if (part.empty()) continue;
            RectList frame = part;
            subtract(frame, c->client_rect);
            if (!frame.empty()) c->frame_dirty = true;
            invalidate_client(*c, part, erase);
        }
}

void validate_client(Window& w, const RectList& screen) {
    for (const RECT& r : screen) subtract(w.update, r);
    // With nothing left to paint there is nothing left to erase either. Children keep their own
    // update areas.
    if (w.update.empty()) w.erase_pending = false;
}

void invalidate_whole(Window& w) {
    // Set even when the window is hidden or has redrawing off, where the next call records
    // nothing.
    w.frame_dirty = true;
    invalidate_client(w, RectList{w.client_rect}, true);
    // The title of a top-level icon is drawn on the desktop, outside the window's own update area.
    if (w.iconic() && !w.is_child()) paint_desktop(RectList{icon_title_rect(w)});
    // A window shown, moved or sized brings all its descendants along, also
    // those below a window that clips its children out of its own painting
    // (invalidate_client stops there).
    if (!w.iconic())
        for (HWND child : w.children)
            if (Window* c = find_window(child); c && c->visible()) invalidate_whole(*c);
}

// Repaints what a window leaves behind when it moves or goes. The excepted window is passed over
// in the loop and handled last; with 0 no window is passed over.
void expose(const RECT& screen, HWND except) {
    if (is_empty(screen)) return;
    const RectList area{screen};
    paint_desktop(area);
    Window* desktop = find_window(state().desktop);
    std::vector<HWND> tops = desktop->children;
    for (HWND top : tops) {
        if (top == except) continue;
        if (Window* w = find_window(top); w && w->visible()) {
            invalidate_tree(*w, area);
            if (w->iconic()) paint_desktop(intersect(area, RectList{icon_title_rect(*w)}));
        }
    }
    if (Window* kept = find_window(except)) invalidate_tree(*kept, area);
}

bool has_paint_for(const Task& task) {
    // Looks without changing anything, and with no window filter.
    Window* desktop = find_window(state().desktop);
    return desktop && first_to_paint(desktop->children, task.handle, 0) != nullptr;
}

bool take_paint(Task& task, MSG* msg, HWND filter, UINT first, UINT last) {
    if (!matches_range(WM_PAINT, first, last)) return false;
    Window* desktop = find_window(state().desktop);
    if (!desktop) return false;
    // A frame procedure that keeps asking for its frame again cannot hold the task here.
    constexpr int kMaxFramesPainted = 1000;
    for (int frames = 0; frames < kMaxFramesPainted; ++frames) {
        Window* w = first_to_paint(desktop->children, task.handle, filter);
        if (!w) break;
        if (w->update.empty() && !w->internal_paint) {
            // Only the frame: it is painted here and now.
            w->frame_dirty = false;
            // The frame mark is already down at this point, so the window is found again only if
            // its procedure asks for more. The search then starts afresh, because the procedure
            // may have changed the tree.
            SendMessage(w->handle, WM_NCPAINT, 1, 0);
            continue;
        }
        // An iconic window whose class has no icon has to draw itself, so it gets an ordinary
        // WM_PAINT.
        const bool icon = w->iconic() && w->cls->icon != 0;
        const POINT cursor = state().cursor_pos;
        *msg = MSG{w->handle, static_cast<UINT>(icon ? WM_PAINTICON : WM_PAINT), 0, 0,
                   system().clock().ticks(), cursor};
        return true;
    }
    return false;
}

}  // namespace plat::user
