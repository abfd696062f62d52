/*
 * Turns colours and brushes into pixel values for one device context and applies them to its
 * surface through the clip. A colour is resolved by solid_pixel, using the selected palette when
 * its top byte asks for that. Brushes become 8 x 8 patterns of such pixels, which fill then
 * combines with the surface by a raster operation, while plot does the same for a single pixel.
 * Patterns capture the context's colours, palette and brush origin when they are built, so they
 * must be built again after any of these change.
 */
#include "painter.h"

#include <vector>

#include "gdi_state.h"

namespace plat::gdi {

namespace {

constexpr BYTE kPaletteIndexFlag = 0x01;
constexpr BYTE kPaletteRgbFlag = 0x02;

std::uint32_t entry_rgb(const PALETTEENTRY& e) { return rgb32(e.peRed, e.peGreen, e.peBlue); }

// Rows of the hatch patterns: bit x set where the hatch line passes.
std::array<BYTE, kPatternSide> hatch_rows(int hatch) {
    std::array<BYTE, kPatternSide> rows{};
    // Bit x stands for column x, counted from the left. HS_CROSS gives 0x80 for rows 0 to 6 and
    // 0xFF for row 7; HS_FDIAGONAL gives 0x01 in row 0 and 0x80 in row 7. An unknown hatch leaves
    // all rows 0.
    for (int y = 0; y < kPatternSide; ++y) {
        BYTE bits = 0;
        for (int x = 0; x < kPatternSide; ++x) {
            const bool horizontal = y == kPatternSide - 1;
            const bool vertical = x == kPatternSide - 1;
            const bool forward = x == y;
            const bool backward = x == kPatternSide - 1 - y;
            bool on = false;
            switch (hatch) {
            case HS_HORIZONTAL: on = horizontal; break;
            case HS_VERTICAL: on = vertical; break;
            case HS_FDIAGONAL: on = forward; break;
            case HS_BDIAGONAL: on = backward; break;
            case HS_CROSS: on = horizontal || vertical; break;
            case HS_DIAGCROSS: on = forward || backward; break;
            default: break;
            }
            if (on) bits = static_cast<BYTE>(bits | (1 << x));
        }
        rows[static_cast<std::size_t>(y)] = bits;
    }
    return rows;
}

// The background goes into the cells as well, so opaque mode needs no special handling. In
// transparent mode the drawn bits tell fill which pixels to leave alone.
Pattern hatch_pattern(DeviceContext& dc, const LOGBRUSH& brush) {
    Pattern pattern;
    const Pixel line = solid_pixel(dc, brush.lbColor);
    const Pixel background = solid_pixel(dc, dc.state().bk_color);
    pattern.drawn = hatch_rows(brush.lbHatch);
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x)
            pattern.cells[static_cast<std::size_t>(y * kPatternSide + x)] =
                (pattern.drawn[static_cast<std::size_t>(y)] >> x) & 1 ? line : background;
    pattern.masked = dc.state().bk_mode == TRANSPARENT;
    return pattern;
}

// The order of the depth tests matters: a monochrome pattern on a monochrome target is copied bit
// for bit, and the text and background colours apply only when the target is deeper. There a 0 bit
// takes the text colour and a 1 bit the background.
Pattern bitmap_pattern(DeviceContext& dc, const Surface& bits) {
    Pattern pattern;
    const int depth = target_depth(dc);
    const Pixel text = solid_pixel(dc, dc.state().text_color);
    const Pixel background = solid_pixel(dc, dc.state().bk_color);
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x) {
            const Pixel source = bits.row(y)[x];
            Pixel value;
            if (bits.depth == depth) value = source;
            else if (bits.depth == 1) value = source ? background : text;  // monochrome: text and background colours
            else value = nearest_device(rgb_of_pixel(source, bits.depth), depth);
            pattern.cells[static_cast<std::size_t>(y * kPatternSide + x)] = value;
        }
    return pattern;
}

}  // namespace

// All cells are filled although fill reads just the first of a solid pattern, so a lookup at any
// position also works.
Pattern solid_pattern(Pixel value) {
    Pattern pattern;
    pattern.cells.fill(value);
    pattern.solid = true;
    return pattern;
}

// The index must be below the number of entries, as the fallback reads the entry unchecked. An
// entry beyond the end of the mapping is matched by colour, just as in an unrealised palette.
Pixel palette_system_index(const PaletteObject& palette, std::size_t index) {
    if (palette.realized && index < palette.mapping.size()) return palette.mapping[index];
    return nearest_device(entry_rgb(palette.entries[index]), 8);
}

// The top byte selects the meaning. With 0x01 the low 16 bits are an entry number, so 0x01000005
// is entry 5, and a number past the end falls back to entry 0. With 0x02 the nearest palette entry
// is used. Without a usable palette the low 24 bits are taken as a plain colour.
Pixel solid_pixel(DeviceContext& dc, COLORREF color) {
    const int depth = target_depth(dc);
    const BYTE flag = static_cast<BYTE>(color >> 24);
    const PaletteObject* palette = find_palette(dc.state().palette);
    if ((flag == kPaletteIndexFlag || flag == kPaletteRgbFlag) && palette != nullptr && !palette->entries.empty()) {
        std::size_t index = 0;
        if (flag == kPaletteIndexFlag) {
            index = color & 0xFFFF;
            if (index >= palette->entries.size()) index = 0;
        } else {
            std::vector<std::uint32_t> table;
            for (const PALETTEENTRY& e : palette->entries) table.push_back(entry_rgb(e));
            index = static_cast<std::size_t>(nearest_in(table, rgb32_from_colorref(color & 0xFFFFFF)));
        }
        // On an 8-bit target the pixel is itself a system palette index, so the entry's mapping is
        // used directly; other depths need the entry's colour converted.
        if (depth == 8) return palette_system_index(*palette, index);
        return nearest_solid(entry_rgb(palette->entries[index]), depth);
    }
    return nearest_solid(rgb32_from_colorref(color & 0xFFFFFF), depth);
}

COLORREF shown_color(DeviceContext& dc, COLORREF color) {
    return colorref_from_rgb32(rgb_of_pixel(solid_pixel(dc, color), target_depth(dc)));
}

std::optional<Pattern> realize_brush(DeviceContext& dc, HBRUSH handle) {
    const BrushObject* brush = find_brush(handle);
    if (brush == nullptr) return std::nullopt;
    Pattern pattern;
    switch (brush->brush.lbStyle) {
    case BS_SOLID: pattern = solid_pattern(solid_pixel(dc, brush->brush.lbColor)); break;
    case BS_HATCHED: pattern = hatch_pattern(dc, brush->brush); break;
    case BS_PATTERN:
        if (!brush->pattern) return std::nullopt;
        pattern = bitmap_pattern(dc, *brush->pattern);
        break;
    default: return std::nullopt;
    }
    // The builders leave the origin at 0,0, so it is set here once for every style.
    pattern.origin = dc.state().brush_org;
    return pattern;
}

std::optional<Pattern> brush_or_system_color(DeviceContext& dc, HBRUSH brush) {
    // A real brush handle wins over a colour number. The lower bound keeps a zero handle out,
    // since the index is the number less one: 6 reads colour 5.
    if (find_brush(brush) == nullptr && brush >= 1 && brush <= kSysColorCount)
        return solid_pattern(solid_pixel(dc, state().sys_colors[brush - 1]));
    return realize_brush(dc, brush);
}

// Each clip rectangle is handled on its own, so they must not overlap, or an inverting operation
// would hit shared pixels twice. Without a pattern only operations that ignore it are carried out.
void fill(DeviceContext& dc, const RECT& area, Rop3 rop, const Pattern* pattern) {
    Surface* surface = dc.target();
    if (surface == nullptr || rect_empty(area)) return;
    if (pattern == nullptr && rop_uses_pattern(rop)) return;
    // Operations that invert also set bits above the surface's depth; the mask removes them before
    // the pixel is stored.
    const Pixel mask = surface->value_mask();
    std::vector<Pixel> pattern_row;
    bool drew = false;
    for (const RECT& clip : dc.clip()) {
        const RECT r = intersect(area, clip);
        if (rect_empty(r)) continue;
        drew = true;
        const int count = r.right - r.left;
        pattern_row.resize(static_cast<std::size_t>(count));
        // A solid row is the same on every line, so it is filled once for each clip rectangle;
        // other patterns are rebuilt line by line below.
        if (pattern != nullptr && pattern->solid) std::fill(pattern_row.begin(), pattern_row.end(), pattern->cells[0]);
        for (int y = r.top; y < r.bottom; ++y) {
            Pixel* row = surface->row(y) + r.left;
            if (pattern != nullptr && !pattern->solid)
                for (int i = 0; i < count; ++i) pattern_row[static_cast<std::size_t>(i)] = pattern->at(r.left + i, y);
            // This shortcut stores the value without the mask, so a solid pattern must already
            // hold a pixel that fits the target's depth.
            if (pattern != nullptr && pattern->solid && rop == kRopPatCopy) {
                std::fill(row, row + count, pattern->cells[0]);
            } else if (pattern != nullptr && pattern->masked) {
                for (int i = 0; i < count; ++i)
                    if (pattern->draws(r.left + i, y))
                        row[i] = rop3_pixel(rop, pattern_row[static_cast<std::size_t>(i)], 0, row[i]) & mask;
            } else {
                rop3_row(rop, row, nullptr, pattern_row.data(), count, mask);
            }
        }
    }
    // The context is notified once after all rectangles, and not at all when clipping left nothing
    // to draw.
    if (drew) dc.touched();
}

void plot(DeviceContext& dc, int x, int y, Pixel value, Rop3 rop) {
    Surface* surface = dc.target();
    // The visibility test must come before the row access, which uses x and y directly.
    if (surface == nullptr || !dc.visible_at(x, y)) return;
    Pixel& pixel = surface->row(y)[x];
    pixel = rop3_pixel(rop, value, 0, pixel) & surface->value_mask();
    dc.touched();
}

}  // namespace plat::gdi
