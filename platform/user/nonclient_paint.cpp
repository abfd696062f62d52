// The non-client area in the classic look: frame, caption with its
// title, the system menu box and the minimize and maximize boxes.
#include "controls/window_scroll_bars.h"
#include "frame.h"
#include "menus/nonclient.h"
#include "painter.h"
#include "platform/screen.h"
#include "state.h"
#include "visible.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

// The bar across the system menu box.
constexpr int kSystemBarHeight = 3;
// Gap between the bar and the sides of the system menu box.
constexpr int kSystemBarInset = 3;
constexpr int kArrowSize = 4;

// Screen to window coordinates. The device context opened in paint_frame_now has its origin at the
// window's top left corner, so the drawing helpers here need this form.
RECT local(const Window& w, const RECT& screen) { return offset(screen, -w.window_rect.left, -w.window_rect.top); }

// Draws the frame from the outside in: a one-pixel outline, a coloured band, and a second outline
// for a sizing frame. A frame width of 0 draws nothing and 1 just the outer line.
void paint_border(HDC dc, const Window& w) {
    const RECT all = local(w, w.window_rect);
    const int frame = frame_width(w.style, w.ex_style);
    if (frame == 0) return;
    outline(dc, all, COLOR_WINDOWFRAME);
    if (frame == 1) return;
    int band = COLOR_ACTIVEBORDER;
    if (w.style & WS_THICKFRAME) band = w.active_caption ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
    else band = w.active_caption ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION;
    const RECT inner{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1};
    RectList ring{inner};
    // Cutting out the middle leaves the band as a ring. With a frame of 4, the ring covers the
    // pixels at offsets 1, 2 and 3 from the edge, so nothing is filled inside the frame.
    subtract(ring, RECT{inner.left + frame - 1, inner.top + frame - 1, inner.right - frame + 1, inner.bottom - frame + 1});
    for (const RECT& piece : ring) fill(dc, piece, band);
    // This line lies on the innermost pixel of the band, offset 3 in a frame of 4, so it must come
    // after the fill.
    if (w.style & WS_THICKFRAME)
        outline(dc, {all.left + frame - 1, all.top + frame - 1, all.right - frame + 1, all.bottom - frame + 1},
                COLOR_WINDOWFRAME);
}

void paint_system_box(HDC dc, const RECT& box) {
    fill(dc, box, COLOR_BTNFACE);
    const int mid = (box.top + box.bottom) / 2;
    // The bar is centred on the box: in a box from 0 to 18, mid is 9 and the bar covers rows 8 to
    // 10.
    const RECT bar{box.left + kSystemBarInset, mid - 1, box.right - kSystemBarInset - 1, mid - 1 + kSystemBarHeight};
    fill(dc, bar, COLOR_BTNHIGHLIGHT);
    outline(dc, bar, COLOR_WINDOWFRAME);
    fill(dc, {box.right - 1, box.top, box.right, box.bottom}, COLOR_WINDOWFRAME);
}

// Draws the minimize or maximize box. The leftmost column is kept out of the raised part and
// becomes the dividing line; `zoomed` matters just for the maximize box.
void paint_size_box(HDC dc, const RECT& box, bool maximize, bool zoomed) {
    raised_box(dc, {box.left + 1, box.top, box.right, box.bottom});
    fill(dc, {box.left, box.top, box.left + 1, box.bottom}, COLOR_WINDOWFRAME);
    if (!maximize) {
        triangle(dc, box, false, kArrowSize);
    } else if (zoomed) {
        // A zoomed window shows both triangles, one in each half of the box, in place of the
        // single one.
        const int mid = (box.top + box.bottom) / 2;
        triangle(dc, {box.left, box.top, box.right, mid}, true, kArrowSize);
        triangle(dc, {box.left, mid, box.right, box.bottom}, false, kArrowSize);
    } else {
        triangle(dc, box, true, kArrowSize);
    }
}

// Paints from back to front: bar, line under it, boxes, then title. A window whose layout has an
// empty bar has no caption to draw, and boxes with empty rectangles are skipped.
void paint_caption(HDC dc, const Window& w) {
    CaptionLayout layout = caption_layout(w);
    if (is_empty(layout.bar)) return;
    const RECT bar = local(w, layout.bar);
    fill(dc, bar, w.active_caption ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    fill(dc, {bar.left, bar.bottom - 1, bar.right, bar.bottom}, COLOR_WINDOWFRAME);
    // The boxes and the title stand above the line under the caption.
    auto without_line = [](RECT r) { return RECT{r.left, r.top, r.right, r.bottom - 1}; };
    if (!is_empty(layout.system_box)) paint_system_box(dc, without_line(local(w, layout.system_box)));
    if (!is_empty(layout.maximize_box)) paint_size_box(dc, without_line(local(w, layout.maximize_box)), true, w.zoomed());
    if (!is_empty(layout.minimize_box)) paint_size_box(dc, without_line(local(w, layout.minimize_box)), false, false);
    text_centred(dc, w.text.c_str(), without_line(local(w, layout.title)),
                 w.active_caption ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
}

// The bars lie outside the client rectangle, so the strips start at its right and bottom edges.
// The background goes first because the scroll bars are painted on top of it.
void paint_scroll_areas(HDC dc, const Window& w) {
    const RECT c = local(w, w.client_rect);
    const FrameMetrics m = frame_metrics();
    if (w.style & WS_VSCROLL) fill(dc, {c.right, c.top, c.right + m.scroll_bar - m.border, c.bottom}, COLOR_SCROLLBAR);
    if (w.style & WS_HSCROLL) fill(dc, {c.left, c.bottom, c.right, c.bottom + m.scroll_bar - m.border}, COLOR_SCROLLBAR);
    controls::paint_window_scroll_bars(w.handle, dc);
}

}  // namespace

namespace plat::user {

// Paints the whole non-client area at once through a device context of its own. Nothing is drawn
// for a minimized or hidden window, or while redrawing is turned off.
void paint_frame_now(Window& w) {
    if (w.iconic() || !really_visible(w) || w.redraw_off) return;
    RectList area = visible_region(w, Area::Window, true);
    // Taking out the client area keeps the frame painting from touching what the window has drawn
    // there; if nothing is left, no device context is opened.
    subtract(area, w.client_rect);
    if (area.empty()) return;
    HDC dc = gdi::open_screen_dc(w.handle, {w.window_rect.left, w.window_rect.top}, area);
    if (!dc) return;
    paint_border(dc, w);
    paint_caption(dc, w);
    menus::paint_menu_bar(dc, w.handle);
    paint_scroll_areas(dc, w);
    gdi::close_screen_dc(dc);
}

}  // namespace plat::user
