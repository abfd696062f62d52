// BitBlt, StretchBlt and PatBlt.
#include "transfer.h"

using namespace plat;
using namespace plat::gdi;

namespace {

// Only the corner is converted; width and height pass through unscaled. That fits the text mapping
// mode, the one mode SetMapMode accepts, where a logical unit is a pixel.
RECT target_rect(DeviceContext& dc, int x, int y, int width, int height) {
    return extent_rect(dc.to_target(x, y), width, height);
}

// The common path of the three calls. Every check that can fail comes before run_transfer, so
// FALSE means that nothing was drawn.
BOOL transfer(HDC handle, int x, int y, int width, int height, HDC source_handle, int xs, int ys, int source_width,
              int source_height, DWORD rop_code) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr || dc->target() == nullptr) return FALSE;
    const Rop3 rop = rop3_of(rop_code);
    // Transfer holds plain pointers to the pattern and the converter, so both live in this
    // function until run_transfer has returned.
    std::optional<Pattern> pattern;
    if (rop_uses_pattern(rop)) {
        pattern = realize_brush(*dc, dc->state().brush);
        if (!pattern) return TRUE;  // a null brush leaves the destination alone
    }
    Transfer t;
    t.destination = target_rect(*dc, x, y, width, height);
    t.rop = rop;
    t.pattern = pattern ? &*pattern : nullptr;
    t.stretch_mode = dc->state().stretch_mode;
    std::optional<PixelConverter> converter;
    // The source handle is looked up only when the operation reads a source; for others it may be
    // 0.
    if (rop_uses_source(rop)) {
        DeviceContext* source = find_dc(source_handle);
        if (source == nullptr || source->target() == nullptr) return FALSE;
        t.source = source->target();
        t.source_rect = target_rect(*source, xs, ys, source_width, source_height);
        // The picture flips only when the signs differ: a width of -10 from a source width of 10
        // mirrors, while -10 from -10 cancels out.
        t.mirror_x = (width < 0) != (source_width < 0);
        t.mirror_y = (height < 0) != (source_height < 0);
        converter.emplace(*t.source, source, *dc);
        t.converter = &*converter;
    }
    run_transfer(*dc, t);
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int x_source, int y_source, DWORD rop) {
    // Both rectangles get the same extents, so nothing is stretched or mirrored.
    return transfer(dc, x, y, width, height, source, x_source, y_source, width, height, rop);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int x_source, int y_source,
                int source_width, int source_height, DWORD rop) {
    return transfer(dc, x, y, width, height, source, x_source, y_source, source_width, source_height, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    // There is no source here, so an operation that needs one is refused. The zeros below fill
    // source arguments that transfer then leaves unread.
    if (rop_uses_source(rop3_of(rop))) return FALSE;
    return transfer(dc, x, y, width, height, 0, 0, 0, 0, 0, rop);
}
