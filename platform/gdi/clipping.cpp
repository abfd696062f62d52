// The clip calls of a device context. The clip region is kept in device
// units; rectangles given in logical units are moved there first.
#include "device_context.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// Without a clip region a context may draw anywhere on its surface.
Region current_clip(DeviceContext& dc) {
    if (dc.state().clip) return *dc.state().clip;
    // With no surface the size stays 0 by 0, and the region made from it covers nothing.
    const Surface* surface = dc.target();
    const int width = surface != nullptr ? surface->width : 0;
    const int height = surface != nullptr ? surface->height : 0;
    const POINT origin = dc.origin();
    // Subtracting the origin turns surface coordinates into device units: a surface 100 wide with
    // its origin at x = 20 spans -20 to 80.
    return Region(RECT{-origin.x, -origin.y, width - origin.x, height - origin.y});
}

// Both corners are converted first and put in order afterwards, so a caller may give right before
// left or bottom before top.
RECT device_rect(DeviceContext& dc, int left, int top, int right, int bottom) {
    const POINT a = dc.to_device(left, top);
    const POINT b = dc.to_device(right, bottom);
    return normalized(a.x, a.y, b.x, b.y);
}

// Stores the region in device units and answers with the kind of the context's resulting clip, not
// of the region passed in: none, one or several rectangles.
int set_clip(DeviceContext& dc, Region region) {
    dc.state().clip = std::move(region);
    // Must come before the dc.clip() calls below, so that they reflect the region just stored.
    dc.invalidate_clip();
    return dc.clip().empty() ? NULLREGION : (dc.clip().size() == 1 ? SIMPLEREGION : COMPLEXREGION);
}

}  // namespace

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return ERROR;
    // A context without a clip region starts from its whole surface, so the first call leaves the
    // part of the rectangle inside it.
    return set_clip(*dc, current_clip(*dc).intersected(Region(device_rect(*dc, left, top, right, bottom))));
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return ERROR;
    return set_clip(*dc, current_clip(*dc).subtracted(Region(device_rect(*dc, left, top, right, bottom))));
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return ERROR;
    // This is a copy. If no region was set, the whole surface becomes an explicit region here and
    // is then moved.
    Region region = current_clip(*dc);
    region.offset_by(dx, dy);
    return set_clip(*dc, std::move(region));
}

int SelectClipRgn(HDC handle, HRGN region_handle) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return ERROR;
    // A zero handle removes the clip region, which opens the whole surface again; an empty region
    // would instead hide everything.
    if (region_handle == 0) {
        dc->state().clip.reset();
        dc->invalidate_clip();
        return dc->clip().size() == 1 ? SIMPLEREGION : (dc->clip().empty() ? NULLREGION : COMPLEXREGION);
    }
    const RegionObject* region = find_region(region_handle);
    // An unknown region handle fails before the current clip is touched.
    if (region == nullptr) return ERROR;
    return set_clip(*dc, region->region);
}

int GetClipBox(HDC handle, RECT* box) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || box == nullptr) return ERROR;
    // The clip is a list of target rectangles; a Region built from it supplies both the bounding
    // box and the kind to return.
    const Region visible(dc->clip());
    const RECT target_box = visible.box();
    const POINT a = dc->target_to_logical(target_box.left, target_box.top);
    const POINT b = dc->target_to_logical(target_box.right, target_box.bottom);
    *box = visible.empty() ? RECT{0, 0, 0, 0} : RECT{a.x, a.y, b.x, b.y};
    return visible.type();
}

BOOL PtVisible(HDC handle, int x, int y) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    // The clip is kept in target coordinates, so the logical point is converted before the test.
    const POINT p = dc->to_target(x, y);
    return dc->visible_at(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC handle, const RECT* rect) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || rect == nullptr) return FALSE;
    const RECT target = dc->to_target(*rect);
    // One overlapping rectangle is enough, so a partly visible rectangle counts as visible.
    for (const RECT& r : dc->clip())
        if (!rect_empty(intersect(r, target))) return TRUE;
    return FALSE;
}
