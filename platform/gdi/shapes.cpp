// Pixels, lines, rectangles, ellipses and polygons.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "gdi_state.h"
#include "pens.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// The x goes into the low word and y into the high one, each cut to 16 bits: (-1, 2) becomes
// 0x0002FFFF.
DWORD pack(POINT p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

// A horizontal run of pixels [left, right) on row y.
struct Span {
    int y;
    int left;
    int right;
};

// The interior of a shape: brush with the context's binary raster operation.
void fill_spans(DeviceContext& dc, const std::vector<Span>& spans) {
    const auto pattern = realize_brush(dc, dc.state().brush);
    // Without a pattern the interior stays as it is, and the caller can still draw the outline.
    if (!pattern) return;
    const Rop3 rop = rop3_from_rop2(dc.state().rop2);
    // Each span becomes a rectangle one row high. Spans that do not overlap matter here, since the
    // raster operation may invert and would undo itself on a second visit.
    for (const Span& s : spans) fill(dc, RECT{s.left, s.y, s.right, s.y + 1}, rop, &*pattern);
}

void fill_rect_with_pen(DeviceContext& dc, const RECT& r, Pixel value) {
    const Pattern pattern = solid_pattern(value);
    fill(dc, r, rop3_from_rop2(dc.state().rop2), &pattern);
}

Pixel pen_pixel(DeviceContext& dc) {
    const PenObject* pen = find_pen(dc.state().pen);
    return pen != nullptr ? solid_pixel(dc, pen->pen.lopnColor) : 0;
}

// The rows a shape needs to work out: those of the clip, with a margin
// for a wide pen, so that a huge figure costs no more than a small one.
std::pair<int, int> rows_to_draw(DeviceContext& dc, int top, int bottom, int margin) {
    const RECT box = Region(dc.clip()).box();
    // With rows 0 to 100000, a clip from 0 to 480 and a margin of 2, only rows 0 to 482 are worked
    // out. A figure wholly outside gives a first row at or past the last, and the loops over rows
    // then do nothing.
    return {std::max(top, box.top - margin), std::min(bottom, box.bottom + margin)};
}

// Rows of an ellipse inscribed in `box`, one span a row, for rows [first, last).
std::vector<Span> ellipse_spans(const RECT& box, int first, int last) {
    std::vector<Span> spans;
    // The centre is given in pixel indices, hence the -1, while the half axes cover the full size.
    // For {0,0,10,10} both centres are 4.5 and both axes 5. Row 0 has v = -0.9 and half about
    // 2.18, which gives the span [3, 7).
    const double cx = (box.left + box.right - 1) / 2.0;
    const double cy = (box.top + box.bottom - 1) / 2.0;
    const double a = (box.right - box.left) / 2.0;
    const double b = (box.bottom - box.top) / 2.0;
    for (int y = first; y < last; ++y) {
        const double v = (y - cy) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - v * v));
        const int left = static_cast<int>(std::lround(cx - half + 0.5));
        const int right = static_cast<int>(std::lround(cx + half + 0.5));
        // Rows too narrow to hold a pixel are left out. The width shrinks away from the centre, so
        // this happens only at the top and bottom ends and the remaining rows stay consecutive.
        if (right > left) spans.push_back(Span{y, std::max(left, box.left), std::min(right, box.right)});
    }
    return spans;
}

// Pixels of a span set that lie within `width` of its edge.
void outline_spans(DeviceContext& dc, const std::vector<Span>& spans, int width) {
    // The pen object serves only to tell whether there is an outline. The pixels are plotted
    // directly in the pen's colour, so dashes do not apply.
    PenDrawer pen(dc);
    if (!pen.visible()) return;
    const Pixel value = pen_pixel(dc);
    const Rop3 rop = rop3_from_rop2(dc.state().rop2);
    auto covers = [&](int index, int x) {
        // A row beyond the list counts as not covered, which makes the first and last rows of the
        // figure part of its edge.
        if (index < 0 || index >= static_cast<int>(spans.size())) return false;
        const Span& s = spans[static_cast<std::size_t>(index)];
        return x >= s.left && x < s.right;
    };
    for (int i = 0; i < static_cast<int>(spans.size()); ++i) {
        const Span& s = spans[static_cast<std::size_t>(i)];
        for (int x = s.left; x < s.right; ++x) {
            bool edge = x < s.left + width || x >= s.right - width;
            // Spans are on consecutive rows, so index i - k is the row k above. A pixel is on the
            // edge if any row within the pen's width above or below lacks that column.
            for (int k = 1; k <= width && !edge; ++k) edge = !covers(i - k, x) || !covers(i + k, x);
            if (edge) plot(dc, x, s.y, value, rop);
        }
    }
}

// Rows of a polygon filled by the alternate (even-odd) rule, sampled at pixel centres.
std::vector<Span> polygon_spans(DeviceContext& dc, const std::vector<POINT>& points) {
    std::vector<Span> spans;
    // Two points enclose nothing, so such a polygon has an outline only.
    if (points.size() < 3) return spans;
    int top = points[0].y, bottom = points[0].y;
    for (const POINT& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // No margin is needed, because the outline is drawn from the points and not from these spans.
    std::tie(top, bottom) = rows_to_draw(dc, top, bottom, 0);
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        // Corners have whole coordinates and the sample lies halfway between them, so a scan line
        // does not run through a corner.
        const double sample = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const POINT a = points[i];
            const POINT b = points[(i + 1) % points.size()];
            // An edge counts only if its ends lie on different sides of the scan line. Horizontal
            // edges drop out here, which also keeps the division below from having a zero divisor.
            if ((a.y <= sample) == (b.y <= sample)) continue;
            crossings.push_back(a.x + (sample - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // A closed outline crosses a scan line an even number of times, so the sorted crossings
        // pair up into inside runs.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel belongs to the run if its centre lies from the left crossing up to but not
            // including the right one. Crossings 2.3 and 5.6 give [2, 6), with centres 2.5 to 5.5.
            // Shapes that share an edge thus do not both claim a pixel.
            const int left = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int right = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            if (right > left) spans.push_back(Span{y, left, right});
        }
    }
    return spans;
}

// A chequerboard of all-ones and zero cells: under exclusive or, the first kind inverts a pixel
// and the second leaves it.
Pattern focus_pattern(Pixel mask) {
    Pattern pattern;
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x)
            pattern.cells[static_cast<std::size_t>(y * kPatternSide + x)] = ((x + y) & 1) == 0 ? mask : 0;
    return pattern;
}


}  // namespace

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->target() == nullptr) return CLR_INVALID;
    const POINT p = dc->to_target(x, y);
    // Outside the visible area nothing is drawn, and the caller learns of it through CLR_INVALID.
    if (!dc->visible_at(p.x, p.y)) return CLR_INVALID;
    plot(*dc, p.x, p.y, solid_pixel(*dc, color), kRopPatCopy);
    // The answer is the colour the device shows for the request, which may differ from the one
    // asked for.
    return shown_color(*dc, color);
}

COLORREF GetPixel(HDC handle, int x, int y) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->target() == nullptr) return CLR_INVALID;
    const POINT p = dc->to_target(x, y);
    if (!dc->visible_at(p.x, p.y)) return CLR_INVALID;
    const Surface& surface = *dc->target();
    return colorref_from_rgb32(rgb_of_pixel(surface.row(p.y)[p.x], surface.depth));
}

DWORD MoveTo(HDC handle, int x, int y) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return 0;
    // Stores the new position and answers the old one, both in logical units.
    return pack(std::exchange(dc->state().position, POINT{x, y}));
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    const POINT old = std::exchange(dc->state().position, POINT{x, y});
    if (previous != nullptr) *previous = old;
    return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    const POINT from = dc->state().position;
    // The position moves on even when there is no target to draw on, so later calls start from the
    // right point.
    dc->state().position = POINT{x, y};
    if (dc->target() == nullptr) return TRUE;
    // The end point is left out, so a following LineTo that starts there does not draw it twice,
    // which would show with an inverting operation. Each call makes a new pen, so its dashes start
    // afresh.
    PenDrawer(*dc).line(dc->to_target(from.x, from.y), dc->to_target(x, y));
    return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || points == nullptr || count < 2) return FALSE;
    if (dc->target() == nullptr) return TRUE;
    // One pen serves all the segments, so the dash pattern runs on across the corners. The
    // context's current position is neither used nor changed.
    PenDrawer pen(*dc);
    for (int i = 1; i < count; ++i)
        pen.line(dc->to_target(points[i - 1].x, points[i - 1].y), dc->to_target(points[i].x, points[i].y));
    return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || points == nullptr || count < 2) return FALSE;
    if (dc->target() == nullptr) return TRUE;
    std::vector<POINT> target;
    for (int i = 0; i < count; ++i) target.push_back(dc->to_target(points[i].x, points[i].y));
    // The interior comes first so that the outline lies on top of it.
    fill_spans(*dc, polygon_spans(*dc, target));
    PenDrawer pen(*dc);
    // The modulo leads the last side back to the first point. Each side leaves out its end, which
    // the next side draws as its start.
    for (int i = 0; i < count; ++i) pen.line(target[static_cast<std::size_t>(i)], target[static_cast<std::size_t>((i + 1) % count)]);
    return TRUE;
}

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    if (dc->target() == nullptr) return TRUE;
    const RECT box = dc->to_target(RECT{left, top, right, bottom});
    PenDrawer pen(*dc);
    if (!pen.visible()) {
        // Without a pen the figure is one pixel smaller on the right and at the bottom.
        const auto pattern = realize_brush(*dc, dc->state().brush);
        if (pattern) fill(*dc, RECT{box.left, box.top, box.right - 1, box.bottom - 1}, rop3_from_rop2(dc->state().rop2), &*pattern);
        return TRUE;
    }
    const int w = pen.width();
    // The interior stops where the pen begins, so the brush and the pen do not both apply their
    // operation to a pixel. For {0,0,10,10} and width 1 it is {1,1,9,9}.
    const RECT inside{box.left + w, box.top + w, box.right - w, box.bottom - w};
    if (!rect_empty(inside)) {
        const auto pattern = realize_brush(*dc, dc->state().brush);
        if (pattern) fill(*dc, inside, rop3_from_rop2(dc->state().rop2), &*pattern);
    }
    if (w == 1) {
        // Right and bottom edges are exclusive, so the last column and row drawn are one less.
        const POINT corners[] = {{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1},
                                 {box.left, box.bottom - 1}, {box.left, box.top}};
        // In a box one pixel thick, opposite sides would fall on the same pixels, and a single
        // pixel would give lines of no length. Filling the box covers each pixel once.
        if (box.right - box.left == 1 || box.bottom - box.top == 1) {
            fill_rect_with_pen(*dc, box, pen_pixel(*dc));
            return TRUE;
        }
        for (int i = 0; i < 4; ++i) pen.line(corners[i], corners[i + 1]);
        return TRUE;
    }
    const Pixel value = pen_pixel(*dc);
    fill_rect_with_pen(*dc, RECT{box.left, box.top, box.right, std::min(box.bottom, box.top + w)}, value);
    if (box.bottom - w > box.top + w) {
        fill_rect_with_pen(*dc, RECT{box.left, box.bottom - w, box.right, box.bottom}, value);
        // The side bars run between the top and bottom bars, so the corners are painted once even
        // under an inverting operation.
        fill_rect_with_pen(*dc, RECT{box.left, box.top + w, std::min(box.right, box.left + w), box.bottom - w}, value);
        if (box.right - w > box.left + w)
            fill_rect_with_pen(*dc, RECT{box.right - w, box.top + w, box.right, box.bottom - w}, value);
    }
    return TRUE;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    if (dc->target() == nullptr) return TRUE;
    const RECT box = dc->to_target(RECT{left, top, right, bottom});
    // An empty box must stop here, since the ellipse's rows are worked out by dividing by half its
    // height.
    if (rect_empty(box)) return TRUE;
    PenDrawer pen(*dc);
    // The extra rows keep the clip's border from looking like the figure's edge. With a clip top
    // of 100 and a pen 3 wide, rows start at 96, and the false edge covers only 96 to 98, outside
    // what is visible.
    const auto [first, last] = rows_to_draw(*dc, box.top, box.bottom, pen.width() + 1);
    const std::vector<Span> spans = ellipse_spans(box, first, last);
    fill_spans(*dc, spans);
    if (pen.visible()) outline_spans(*dc, spans, pen.width());
    return TRUE;
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr) return FALSE;
    const auto pattern = brush_or_system_color(*dc, brush);
    if (!pattern) return FALSE;
    fill(*dc, dc->to_target(*rect), kRopPatCopy, &*pattern);
    return TRUE;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr) return FALSE;
    const auto pattern = brush_or_system_color(*dc, brush);
    if (!pattern) return FALSE;
    const RECT r = dc->to_target(*rect);
    if (rect_empty(r)) return TRUE;
    fill(*dc, RECT{r.left, r.top, r.right, r.top + 1}, kRopPatCopy, &*pattern);
    // A frame one pixel high has its only row painted already.
    if (r.bottom - r.top > 1) fill(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, kRopPatCopy, &*pattern);
    // The sides leave the corner pixels to the top and bottom rows.
    fill(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, kRopPatCopy, &*pattern);
    if (r.right - r.left > 1) fill(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, kRopPatCopy, &*pattern);
    return TRUE;
}

void InvertRect(HDC handle, const RECT* rect) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr) return;
    // Calling this twice with the same rectangle restores the pixels.
    fill(*dc, dc->to_target(*rect), kRopDstInvert, nullptr);
}

void DrawFocusRect(HDC handle, const RECT* rect) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr || dc->target() == nullptr) return;
    // Every other pixel of the frame inverted, so that drawing it again removes it.
    const Pattern pattern = focus_pattern(dc->target()->value_mask());
    const RECT r = dc->to_target(*rect);
    if (rect_empty(r)) return;
    fill(*dc, RECT{r.left, r.top, r.right, r.top + 1}, kRopPatInvert, &pattern);
    // The four strips must not share a pixel, as a second exclusive or would cancel the first. A
    // height of one therefore draws no bottom row, and the sides leave out the corners.
    if (r.bottom - r.top > 1) fill(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, kRopPatInvert, &pattern);
    fill(*dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, kRopPatInvert, &pattern);
    if (r.right - r.left > 1) fill(*dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, kRopPatInvert, &pattern);
}
