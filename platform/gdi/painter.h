// The drawing primitives every call is built from: colours resolved for a
// context, brushes realised as 8 x 8 patterns, clipped fills and pixels.
#pragma once

#include <array>
#include <optional>

#include "device_context.h"
#include "raster_ops.h"

namespace plat::gdi {

struct Pattern {
    std::array<Pixel, kPatternSide * kPatternSide> cells{};
    // Bit x of row y set: the pattern draws that pixel (transparent hatches).
    std::array<BYTE, kPatternSide> drawn{};
    bool masked = false;
    bool solid = false;
    POINT origin{0, 0};

    Pixel at(int x, int y) const {
        return cells[static_cast<std::size_t>(((y - origin.y) & 7) * kPatternSide + ((x - origin.x) & 7))];
    }
    bool draws(int x, int y) const { return !masked || (drawn[(y - origin.y) & 7] >> ((x - origin.x) & 7)) & 1; }
};

Pattern solid_pattern(Pixel value);

// The pixel value a colour gives on the context's surface, through the
// selected palette for palette-relative colours.
Pixel solid_pixel(DeviceContext& dc, COLORREF color);
// The colour actually shown for `color` on the context.
COLORREF shown_color(DeviceContext& dc, COLORREF color);
// The system palette index of entry `index` of a logical palette.
Pixel palette_system_index(const PaletteObject& palette, std::size_t index);

// Nothing for a null brush or a handle that is not a brush.
std::optional<Pattern> realize_brush(DeviceContext& dc, HBRUSH brush);
// As realize_brush, but a system colour number plus one (COLOR_WINDOW + 1)
// also stands for a brush of that colour, as FillRect takes it.
std::optional<Pattern> brush_or_system_color(DeviceContext& dc, HBRUSH brush);

// Applies `rop` to every visible pixel of `area` (target coordinates).
void fill(DeviceContext& dc, const RECT& area, Rop3 rop, const Pattern* pattern);
// One pixel with a pen value and a raster operation, if visible.
void plot(DeviceContext& dc, int x, int y, Pixel value, Rop3 rop);

}  // namespace plat::gdi
