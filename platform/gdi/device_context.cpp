/*
 * Answers where a context's drawing lands, which target pixels it may change and how logical
 * points map there. DeviceContext picks a surface by kind: the screen, the selected bitmap or
 * none. From that surface, the visible area and the selected clip region, clip() builds a list of
 * rectangles and caches it, so changes to these inputs must drop the cache or move the screen
 * epoch. create_dc fills in the default objects and registers the context, while retain_state and
 * release_state keep the selection counts of those objects in step.
 */
#include "device_context.h"

#include <algorithm>

#include "gdi_state.h"

namespace plat::gdi {

namespace {

// A handle that finds no object is skipped, so a state can be counted with its bitmap field still
// 0.
void adjust_selection(HGDIOBJ handle, int delta) {
    if (GdiObject* object = find_gdi_object(handle)) object->selections += delta;
}

}  // namespace

DeviceContext::DeviceContext(DcKind kind, HWND window, POINT origin, std::vector<RECT> visible)
    : kind_(kind), window_(window), origin_(origin), visible_(std::move(visible)) {}

DeviceContext::~DeviceContext() = default;

void DeviceContext::set_area(POINT origin, std::vector<RECT> visible) {
    origin_ = origin;
    visible_ = std::move(visible);
    clip_valid_ = false;
}

Surface* DeviceContext::target() {
    switch (kind_) {
    case DcKind::Window:
    case DcKind::Display: return &gdi::state().screen;
    case DcKind::Memory: {
        BitmapObject* bitmap = find_bitmap(state_.bitmap);
        return bitmap != nullptr ? &bitmap->surface : nullptr;
    }
    case DcKind::Information: return nullptr;
    }
    return nullptr;
}

const std::vector<RECT>& DeviceContext::clip() {
    const bool on_screen = kind_ == DcKind::Window || kind_ == DcKind::Display;
    // Screen contexts also compare epochs, because the screen can change without a call on this
    // context. For a memory context only the flag counts, so selecting another bitmap has to go
    // with invalidate_clip.
    if (clip_valid_ && (!on_screen || clip_epoch_ == gdi::state().screen_epoch)) return clip_cache_;
    clip_cache_.clear();
    Surface* surface = target();
    if (surface != nullptr) {
        const Region bounds(RECT{0, 0, surface->width, surface->height});
        Region area = kind_ == DcKind::Window ? Region(visible_).intersected(bounds) : bounds;
        if (state_.clip) {
            // Works on a copy, since the stored region must stay in device units while this one is
            // shifted to target coordinates.
            Region clip = *state_.clip;
            clip.offset_by(origin().x, origin().y);
            area = area.intersected(clip);
        }
        clip_cache_ = area.rects();
    }
    clip_valid_ = true;
    clip_epoch_ = gdi::state().screen_epoch;
    return clip_cache_;
}

bool DeviceContext::visible_at(int x, int y) {
    for (const RECT& r : clip())
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

int clamp_coordinate(long long value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

POINT DeviceContext::to_device(int x, int y) const {
    // Widening x first makes the whole sum 64-bit, so it is clamped before it is narrowed. With x
    // 10, window origin 4 and viewport origin 100 the result is 106.
    return POINT{clamp_coordinate(static_cast<long long>(x) - state_.window_org.x + state_.viewport_org.x),
                 clamp_coordinate(static_cast<long long>(y) - state_.window_org.y + state_.viewport_org.y)};
}

POINT DeviceContext::to_target(int x, int y) const {
    const POINT device = to_device(x, y);
    return POINT{clamp_coordinate(static_cast<long long>(device.x) + origin().x),
                 clamp_coordinate(static_cast<long long>(device.y) + origin().y)};
}

RECT DeviceContext::to_target(const RECT& logical) const {
    const POINT a = to_target(logical.left, logical.top);
    const POINT b = to_target(logical.right, logical.bottom);
    return normalized(a.x, a.y, b.x, b.y);
}

// Undoes to_target for points that were not clamped: with area origin 50, viewport origin 100 and
// window origin 4, logical 10 maps to 156, and 156 - 50 - 100 + 4 gives 10 again.
POINT DeviceContext::target_to_logical(int x, int y) const {
    return POINT{x - origin().x - state_.viewport_org.x + state_.window_org.x,
                 y - origin().y - state_.viewport_org.y + state_.window_org.y};
}

void DeviceContext::touched() {
    if (kind_ == DcKind::Window || kind_ == DcKind::Display) touch_screen();
}

DeviceContext* find_dc(HDC dc) { return handles().find<DeviceContext>(dc, ObjectKind::DeviceContext); }

void retain_state(const DcState& s, HDC owner) {
    adjust_selection(s.pen, 1);
    adjust_selection(s.brush, 1);
    adjust_selection(s.font, 1);
    adjust_selection(s.palette, 1);
    adjust_selection(s.bitmap, 1);
    if (BitmapObject* bitmap = find_bitmap(s.bitmap); bitmap != nullptr && !bitmap->stock)
        bitmap->selected_into = owner;
}

void release_state(const DcState& s) {
    adjust_selection(s.pen, -1);
    adjust_selection(s.brush, -1);
    adjust_selection(s.font, -1);
    adjust_selection(s.palette, -1);
    adjust_selection(s.bitmap, -1);
    // Tested after the count went down: a bitmap that another state still counts keeps its owner.
    if (BitmapObject* bitmap = find_bitmap(s.bitmap); bitmap != nullptr && bitmap->selections <= 0)
        bitmap->selected_into = 0;
}

HDC create_dc(DcKind kind, HWND window, POINT origin, std::vector<RECT> visible) {
    auto dc = std::make_shared<DeviceContext>(kind, window, origin, std::move(visible));
    DcState& s = dc->state();
    s.pen = stock_object(BLACK_PEN);
    s.brush = stock_object(WHITE_BRUSH);
    s.font = stock_object(SYSTEM_FONT);
    s.palette = stock_object(DEFAULT_PALETTE);
    if (kind == DcKind::Memory) s.bitmap = default_bitmap();
    const HDC handle = add_object(ObjectKind::DeviceContext, dc);
    // Counting waits for the handle because the bitmap records it as its owner; if none was given,
    // no count has changed.
    if (handle != 0) retain_state(s, handle);
    return handle;
}

int target_depth(DeviceContext& dc) {
    if (Surface* surface = dc.target()) return surface->depth;
    return state().screen.depth;
}

}  // namespace plat::gdi
