#include "pens.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace plat::gdi {

namespace {

// Lengths of the dashes and gaps of the styled pens, in pixels, alternately on and off.
constexpr std::array<int, 2> kDash = {18, 6};
constexpr std::array<int, 2> kDot = {3, 3};
constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};
// Every pattern above repeats within this many pixels.
constexpr int kDashCycle = 24;

std::span<const int> dashes_of(UINT style) {
    switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

bool dash_on(UINT style, int step) {
    const std::span<const int> dashes = dashes_of(style);
    if (dashes.empty()) return true;
    int period = 0;
    for (int d : dashes) period += d;
    int at = step % period;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        if (at < dashes[i]) return i % 2 == 0;
        at -= dashes[i];
    }
    return true;
}

}  // namespace

PenDrawer::PenDrawer(DeviceContext& dc) : dc_(dc) {
    const PenObject* pen = find_pen(dc.state().pen);
    if (pen == nullptr) {
        style_ = PS_NULL;
        return;
    }
    style_ = pen->pen.lopnStyle;
    width_ = std::max(1, pen->pen.lopnWidth.x);
    // Styles apply to one-pixel pens only; wider ones draw solid.
    if (width_ > 1 && style_ != PS_NULL) style_ = PS_SOLID;
    color_ = solid_pixel(dc, pen->pen.lopnColor);
    background_ = solid_pixel(dc, dc.state().bk_color);
    fill_gaps_ = dc.state().bk_mode == OPAQUE;
    rop_ = rop3_from_rop2(dc.state().rop2);
}

void PenDrawer::dot(int x, int y, bool on) {
    if (!on && !fill_gaps_) return;
    const Pixel value = on ? color_ : background_;
    if (width_ == 1) {
        plot(dc_, x, y, value, rop_);
        return;
    }
    const int half = width_ / 2;
    for (int dy = 0; dy < width_; ++dy)
        for (int dx = 0; dx < width_; ++dx) plot(dc_, x - half + dx, y - half + dy, value, rop_);
}

void PenDrawer::line(POINT from, POINT to) {
    if (!visible()) return;
    // A line wholly to one side of what may be drawn only moves the dashes on.
    const RECT box = Region(dc_.clip()).box();
    const int reach = width_;
    if ((from.x < box.left - reach && to.x < box.left - reach) || (from.x >= box.right + reach && to.x >= box.right + reach) ||
        (from.y < box.top - reach && to.y < box.top - reach) || (from.y >= box.bottom + reach && to.y >= box.bottom + reach)) {
        step_ = (step_ + std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))) % kDashCycle;
        return;
    }
    // Bresenham's line, stopping before the end point.
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    while (x != to.x || y != to.y) {
        dot(x, y, dash_on(style_, step_));
        step_ = (step_ + 1) % kDashCycle;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

}  // namespace plat::gdi
