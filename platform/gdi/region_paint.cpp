// Painting regions: filled, painted with the selected brush, inverted, framed.
#include "painter.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// Applies a fill to every rectangle of a region given in logical units.
template <class Fill>
BOOL for_region(HDC handle, HRGN region_handle, Fill&& fill_one) {
    DeviceContext* dc = find_dc(handle);
    const RegionObject* region = find_region(region_handle);
    if (dc == nullptr || region == nullptr) return FALSE;
    // Each rectangle is converted by itself, as the region is kept in logical units and the fill
    // works in those of the target.
    for (const RECT& r : region->region.rects()) fill_one(*dc, dc->to_target(r));
    return TRUE;
}

}  // namespace

BOOL FillRgn(HDC handle, HRGN region, HBRUSH brush) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    const auto pattern = brush_or_system_color(*dc, brush);
    if (!pattern) return FALSE;
    return for_region(handle, region, [&](DeviceContext& target, const RECT& r) { fill(target, r, kRopPatCopy, &*pattern); });
}

BOOL PaintRgn(HDC handle, HRGN region) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return FALSE;
    // The selected brush goes through FillRgn, so it replaces the pixels and the context's binary
    // raster operation plays no part.
    return FillRgn(handle, region, dc->state().brush);
}

BOOL InvertRgn(HDC handle, HRGN region) {
    // Inverting relies on the region's rectangles not overlapping: a pixel visited twice would
    // return to its old value. The operation reads only the destination, hence no pattern.
    return for_region(handle, region, [](DeviceContext& target, const RECT& r) { fill(target, r, kRopDstInvert, nullptr); });
}

BOOL FrameRgn(HDC handle, HRGN region_handle, HBRUSH brush, int width, int height) {
    DeviceContext* dc = find_dc(handle);
    const RegionObject* region = find_region(region_handle);
    if (dc == nullptr || region == nullptr || width <= 0 || height <= 0) return FALSE;
    const auto pattern = brush_or_system_color(*dc, brush);
    if (!pattern) return FALSE;
    // The frame is the region less the region shrunk by the frame's size.
    Region inner = region->region;
    // A point stays in the inner part only if it lies in all nine shifted copies. For {0,0,10,10}
    // with width and height 2 the shifts leave {2,2,8,8}, so the frame is two units thick on each
    // side. The shifts are in logical units, before the conversion to the target.
    for (int dy : {-height, 0, height})
        for (int dx : {-width, 0, width}) {
            Region moved = region->region;
            moved.offset_by(dx, dy);
            inner = inner.intersected(moved);
        }
    const Region frame = region->region.subtracted(inner);
    for (const RECT& r : frame.rects()) fill(*dc, dc->to_target(r), kRopPatCopy, &*pattern);
    return TRUE;
}
