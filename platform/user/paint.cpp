// The paint cycle and window device contexts.
#include <algorithm>

#include "caret.h"
#include "desktop.h"
#include "messaging.h"
#include "platform/screen.h"
#include "state.h"
#include "update_region.h"
#include "visible.h"
#include "win16/gdi.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

POINT client_origin(const Window& w) { return {w.client_rect.left, w.client_rect.top}; }

// Client to screen coordinates, the form the update region is kept in. A null rectangle means the
// whole client area.
RectList to_screen(const Window& w, const RECT* client_rect) {
    if (!client_rect) return {w.client_rect};
    return {offset(*client_rect, w.client_rect.left, w.client_rect.top)};
}

RectList client_dc_area(const Window& w) {
    return visible_region(w, Area::Client, (w.style & WS_CLIPCHILDREN) != 0);
}

// A CS_OWNDC window opens its device context once and keeps it; later calls refresh just the
// origin and the visible area, since the window may have moved or been covered. Other windows get
// a new context per call, which release_dc closes.
HDC client_dc(Window& w, const RectList& visible) {
    if (w.cls->style & CS_OWNDC) {
        if (!w.own_dc) w.own_dc = gdi::open_screen_dc(w.handle, client_origin(w), visible);
        else gdi::set_screen_dc_area(w.own_dc, client_origin(w), visible);
        return w.own_dc;
    }
    return gdi::open_screen_dc(w.handle, client_origin(w), visible);
}

void release_dc(Window* w, HDC dc) {
    if (w && dc == w->own_dc) {
        // An own context stays open, but BeginPaint may have narrowed it to the update region, so
        // it goes back to the full visible client area.
        gdi::set_screen_dc_area(dc, client_origin(*w), client_dc_area(*w));
        return;
    }
    gdi::close_screen_dc(dc);
}

// A region counts as its bounding box, so an L-shaped one covers its whole rectangle. A null or
// empty region gives no rectangles.
RectList region_rects(HRGN region) {
    RECT box{};
    if (region == 0 || GetRgnBox(region, &box) == 0) return {};
    return {box};
}

}  // namespace

namespace plat::user {
// Clearing the handle makes client_dc open a new context if it is asked again.
void release_own_dc(Window& w) {
    gdi::close_screen_dc(w.own_dc);
    w.own_dc = 0;
}
}  // namespace plat::user

// A null window and the desktop both mean the screen, where client and screen coordinates are the
// same and need no conversion.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (hwnd == 0) {
        expose(rect ? *rect : screen_rect(), 0);
        return;
    }
    Window* w = find_window(hwnd);
    if (!w) return;
    if (hwnd == state().desktop) {
        expose(rect ? *rect : screen_rect(), 0);
        return;
    }
    invalidate_client(*w, to_screen(*w, rect), erase != FALSE);
}

void InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    Window* w = find_window(hwnd);
    if (!w) return;
    if (region == 0) {
        InvalidateRect(hwnd, nullptr, erase);
        return;
    }
    RectList rects = region_rects(region);
    offset(rects, w->client_rect.left, w->client_rect.top);
    invalidate_client(*w, rects, erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = find_window(hwnd);
    if (!w) return;
    validate_client(*w, to_screen(*w, rect));
    // Validating the whole window also cancels a paint requested without an update region;
    // validating a part leaves that request standing.
    if (!rect) w->internal_paint = false;
}

void ValidateRgn(HWND hwnd, HRGN region) {
    Window* w = find_window(hwnd);
    if (!w) return;
    if (region == 0) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    RectList rects = region_rects(region);
    offset(rects, w->client_rect.left, w->client_rect.top);
    validate_client(*w, rects);
}

// Reports the bounding box of the update region in client coordinates and leaves the region itself
// in place. With `erase` set, it also sends the pending WM_ERASEBKGND, clipped to the part to be
// updated.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    RECT box = bounds(w->update);
    const bool any = !is_empty(box);
    if (rect) *rect = any ? offset(box, -w->client_rect.left, -w->client_rect.top) : RECT{0, 0, 0, 0};
    if (any && erase && w->erase_pending) {
        // Cleared before the message goes out, so a nested call from the handler does not erase a
        // second time.
        w->erase_pending = false;
        const RectList area = intersect(client_dc_area(*w), w->update);
        HDC dc = client_dc(*w, area);
        SendMessage(hwnd, WM_ERASEBKGND, dc, 0);
        // The handler may have destroyed the window, so it is looked up again rather than reached
        // through the old pointer.
        release_dc(find_window(hwnd), dc);
    }
    return any;
}

// Sends the paint message directly instead of waiting for the queue. If just the frame is dirty,
// WM_NCPAINT is enough; otherwise the frame is left to BeginPaint, which paints it first.
void UpdateWindow(HWND hwnd) {
    Window* w = find_window(hwnd);
    if (!w || !really_visible(*w)) return;
    if (w->update.empty() && !w->internal_paint) {
        if (w->frame_dirty) {
            w->frame_dirty = false;
            SendMessage(hwnd, WM_NCPAINT, 1, 0);
        }
        return;
    }
    // A minimized window whose class has an icon is told to paint that icon in place of its client
    // area.
    SendMessage(hwnd, w->iconic() && w->cls->icon ? WM_PAINTICON : WM_PAINT, 0, 0);
}

// Applies the flags in a fixed order, so validation wins over invalidation when both are given. A
// region takes precedence over the rectangle, and for the desktop just RDW_INVALIDATE has an
// effect.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (hwnd == 0) hwnd = state().desktop;
    Window* w = find_window(hwnd);
    if (!w) return FALSE;
    if (hwnd == state().desktop) {
        if (flags & RDW_INVALIDATE) expose(rect ? *rect : screen_rect(), 0);
        return TRUE;
    }
    RectList rects = region ? region_rects(region) : RectList{};
    if (region) offset(rects, w->client_rect.left, w->client_rect.top);
    else rects = to_screen(*w, rect);
    if (flags & RDW_INVALIDATE) invalidate_client(*w, rects, (flags & RDW_ERASE) != 0);
    if (flags & RDW_FRAME) w->frame_dirty = true;
    if (flags & RDW_INTERNALPAINT) w->internal_paint = true;
    if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;
    if (flags & RDW_VALIDATE) validate_client(*w, rects);
    if (flags & RDW_NOFRAME) w->frame_dirty = false;
    if (flags & RDW_ALLCHILDREN) {
        std::vector<HWND> children = w->children;
        for (HWND child : children)
            if (Window* c = find_window(child)) {
                // The rectangles are in screen coordinates, so the overlap with the child is moved
                // into its client coordinates, as the recursive call expects. A left edge at 120
                // in a child whose client area starts at 100 becomes 20.
                RECT part = intersect(bounds(rects), c->window_rect);
                if (is_empty(part)) continue;
                part = offset(part, -c->client_rect.left, -c->client_rect.top);
                // The immediate flags are removed so that children are marked first and painted
                // later, after their parent.
                RedrawWindow(child, &part, 0, flags & ~RDW_UPDATENOW & ~RDW_ERASENOW);
            }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        UpdateWindow(hwnd);
        if (flags & RDW_ALLCHILDREN) {
            // The paint handlers may have created or destroyed windows, so the list is fetched
            // again, and copied because updating a child may change it too.
            std::vector<HWND> children = find_window(hwnd) ? find_window(hwnd)->children : std::vector<HWND>{};
            for (HWND child : children) UpdateWindow(child);
        }
    }
    return TRUE;
}

// Takes over the pending update region, opens a device context clipped to it and has the
// background erased. The caller must finish with EndPaint, which releases the context and brings
// the caret back.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    // Shared ownership keeps the Window object valid through the messages sent below, whose
    // handlers may destroy the window.
    std::shared_ptr<Window> w = share_window(hwnd);
    if (!w || !ps) return 0;
    if (w->frame_dirty) {
        w->frame_dirty = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        if (!IsWindow(hwnd)) return 0;
    }
    *ps = PAINTSTRUCT{};
    // The caret is drawn by inverting: painting over it would leave it
    // inverted the wrong way round, so it stays hidden until EndPaint.
    w->caret_hidden_for_paint = owns_caret(hwnd);
    if (w->caret_hidden_for_paint) HideCaret(hwnd);
    // Copied before it is cleared, because the clip area further down still needs it. Clearing
    // ahead of the erase message keeps whatever that handler invalidates for the next paint.
    const RectList update = w->update;
    RECT box = bounds(update);
    ps->rcPaint = is_empty(box) ? RECT{0, 0, 0, 0} : offset(box, -w->client_rect.left, -w->client_rect.top);
    w->update.clear();
    w->internal_paint = false;
    w->painting = true;
    const bool erase = w->erase_pending;
    w->erase_pending = false;
    ps->hdc = client_dc(*w, intersect(client_dc_area(*w), update));
    // fErase tells the caller that the background still needs erasing. It stays TRUE if the
    // handler returned zero or there was no device context, and becomes FALSE if the handler did
    // the work or no erase was pending.
    ps->fErase = TRUE;
    if (erase && ps->hdc) ps->fErase = SendMessage(hwnd, w->iconic() ? WM_ICONERASEBKGND : WM_ERASEBKGND, ps->hdc, 0) ? FALSE : TRUE;
    else if (!erase) ps->fErase = FALSE;
    return ps->hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (!ps) return;
    Window* w = find_window(hwnd);
    // The window may have been destroyed while painting; the device context is still released, but
    // the steps on the window are skipped.
    if (w) w->painting = false;
    if (ps->hdc) release_dc(w, ps->hdc);
    // The caret returns after the device context is released, when the painting beneath it is
    // finished.
    if (w && w->caret_hidden_for_paint) {
        w->caret_hidden_for_paint = false;
        ShowCaret(hwnd);
    }
}

HDC GetDC(HWND hwnd) {
    if (hwnd == 0) return gdi::open_screen_dc(0, {0, 0}, {screen_rect()});
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (hwnd == state().desktop) return gdi::open_screen_dc(hwnd, {0, 0}, desktop_visible_region());
    return client_dc(*w, client_dc_area(*w));
}

// Covers the whole window with the origin at its outer corner, unlike GetDC, which starts at the
// client area. A null or unknown window gives the screen.
HDC GetWindowDC(HWND hwnd) {
    Window* w = find_window(hwnd);
    if (hwnd == 0 || !w) return GetDC(0);
    return gdi::open_screen_dc(hwnd, {w->window_rect.left, w->window_rect.top},
                               visible_region(*w, Area::Window, (w->style & WS_CLIPCHILDREN) != 0));
}

int ReleaseDC(HWND hwnd, HDC dc) {
    if (dc == 0) return 0;
    release_dc(find_window(hwnd), dc);
    return 1;
}

// Moves the pixels of the area, then invalidates what the move could not fill. Scrolling a client
// area 100 high by dy = -10 moves the content to -10 to 90 and leaves rows 90 to 100 to be
// painted.
void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    Window* w = find_window(hwnd);
    if (!w || (dx == 0 && dy == 0)) return;
    RECT area = scroll ? offset(*scroll, w->client_rect.left, w->client_rect.top) : w->client_rect;
    area = intersect(area, w->client_rect);
    if (clip) area = intersect(area, offset(*clip, w->client_rect.left, w->client_rect.top));
    if (is_empty(area)) return;
    // Copy what stays visible, through a bitmap so that the areas may overlap.
    const RectList visible = client_dc_area(*w);
    // Clipping to the area keeps the shifted copy from spilling outside it.
    HDC dc = client_dc(*w, intersect(visible, RectList{area}));
    const RECT local = offset(area, -w->client_rect.left, -w->client_rect.top);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width(local), height(local));
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width(local), height(local), dc, local.left, local.top, SRCCOPY);
    BitBlt(dc, local.left + dx, local.top + dy, width(local), height(local), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    release_dc(w, dc);
    // What moved in from outside and what was hidden must be painted.
    RectList exposed{area};
    RectList moved_visible = visible;
    intersect(moved_visible, area);
    offset(moved_visible, dx, dy);
    // Just the parts that were visible had pixels to move. A spot whose source was covered stays
    // in `exposed` and is painted anew.
    for (const RECT& r : moved_visible) subtract(exposed, r);
    // The old update region is shifted before the exposed part is added, since that part is
    // already in final coordinates.
    offset(w->update, dx, dy);
    invalidate_client(*w, exposed, true);
    // Child windows move along just when the whole client area scrolls; a scroll rectangle leaves
    // them in place.
    if (!scroll) {
        std::vector<HWND> children = w->children;
        for (HWND child : children)
            if (Window* c = find_window(child)) {
                POINT origin = parent_origin(*c);
                // SetWindowPos takes a child's position relative to its parent, so the parent's
                // origin is taken off the screen position before the shift is added.
                SetWindowPos(child, 0, c->window_rect.left - origin.x + dx, c->window_rect.top - origin.y + dy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
    }
}
