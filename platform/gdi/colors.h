// The display's colour tables and the matching of colours to pixel values.
// Inside the drawing code a colour is 0x00RRGGBB ("rgb32"), the order of
// the screen's pixels; COLORREF (0x00BBGGRR) appears only at the API.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "win16/types.h"

namespace plat::gdi {

using Pixel = std::uint32_t;

constexpr std::uint32_t rgb32_from_colorref(COLORREF color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
constexpr COLORREF colorref_from_rgb32(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
constexpr std::uint32_t rgb32(BYTE red, BYTE green, BYTE blue) {
    return (static_cast<std::uint32_t>(red) << 16) | (green << 8) | blue;
}

inline constexpr int kSystemPaletteSize = 256;
inline constexpr int kStaticColorCount = 20;
// The static colours occupy the first and the last ten entries of a
// 256-entry palette, so that inverting an index inverts the colour.
inline constexpr int kStaticHalf = 10;

// The 20 static colours in the order of the default palette.
const std::array<std::uint32_t, kStaticColorCount>& static_colors();
// System palette index of entry `i` of the default palette.
constexpr int static_index(int i) { return i < kStaticHalf ? i : kSystemPaletteSize - kStaticColorCount + i; }

// The colour table of a palette-based surface of `depth` bits (1, 4 or 8):
// black and white; the 16 VGA colours; the system palette.
std::span<const std::uint32_t> device_colors(int depth);
// The live system palette of an 8-bit display (palette realisation changes it).
std::array<std::uint32_t, kSystemPaletteSize>& system_palette();
void reset_system_palette();

// Pixel value for a solid colour (pens, brushes, text): the nearest static
// colour at 4 and 8 bits, black or white at 1 bit, the colour itself at 24.
Pixel nearest_solid(std::uint32_t rgb, int depth);
// Pixel value for a colour of a picture: as nearest_solid, but at 8 bits
// any entry of the system palette may match (static ones win ties).
Pixel nearest_device(std::uint32_t rgb, int depth);
// Index of the entry of `table` nearest to `rgb` (the first of equals).
int nearest_in(std::span<const std::uint32_t> table, std::uint32_t rgb);
// The colour a pixel value shows on a surface of `depth` bits.
std::uint32_t rgb_of_pixel(Pixel value, int depth);

}  // namespace plat::gdi
