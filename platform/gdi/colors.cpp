/*
 * Matches 0x00RRGGBB colours to pixel values and back, using one colour table each for 1, 4 and 8
 * bits a pixel. The 8-bit table is the only one that can change: it is filled on first use and
 * handed out by reference, so a caller's change affects later picture matching and lookups. Solid
 * colours at 8 bits are matched against the constant static colours instead, whatever the live
 * palette holds. At other depths the pixel is the colour itself and no table takes part.
 */
#include "colors.h"

#include <limits>

namespace plat::gdi {

namespace {

constexpr std::array<std::uint32_t, 2> kMonoColors = {0x000000, 0xFFFFFF};

constexpr std::array<std::uint32_t, 16> kVgaColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The order matters, since static_index splits it: entries 0 to 9 go to palette slots 0 to 9, and
// entries 10 to 19 to slots 246 to 255.
constexpr std::array<std::uint32_t, kStaticColorCount> kStaticColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0xC0DCC0, 0xA6CAF0,  // money green, sky blue
    0xFFFBF0, 0xA0A0A4,  // cream, medium grey
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Levels of the colour cube that fills the free middle of the system palette.
constexpr std::array<BYTE, 6> kCubeLevels = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
constexpr int kCubeSize = 6 * 6 * 6;

std::array<std::uint32_t, kSystemPaletteSize> g_system_palette;
bool g_system_palette_ready = false;

// The sum of squared channel differences. No root is needed to compare distances, and the largest
// value, 3 * 255 * 255 = 195075, fits an int.
int distance(std::uint32_t a, std::uint32_t b) {
    const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// The search gives a place among the 20 static colours, which is then turned into a palette slot:
// white is entry 19 and becomes 255.
int nearest_static(std::uint32_t rgb) {
    const int entry = nearest_in(kStaticColors, rgb);
    return static_index(entry);
}

}  // namespace

const std::array<std::uint32_t, kStaticColorCount>& static_colors() { return kStaticColors; }

// Writes every slot: the static colours at both ends, the cube in 10 to 225 and the greys in 226
// to 245. Changes made to the live palette are lost.
void reset_system_palette() {
    for (int i = 0; i < kStaticColorCount; ++i) g_system_palette[static_index(i)] = kStaticColors[i];
    int slot = kStaticHalf;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) g_system_palette[slot++] = rgb32(kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
    // A grey ramp fills what the cube leaves of the middle.
    const int greys = kSystemPaletteSize - kStaticColorCount - kCubeSize;
    for (int i = 0; i < greys; ++i) {
        // The 256 - 20 - 216 = 20 greys run from 8 to 8 + 19 * 12 = 236, so the level fits a byte.
        const auto level = static_cast<BYTE>(8 + i * 12);
        g_system_palette[slot++] = rgb32(level, level, level);
    }
    g_system_palette_ready = true;
}

std::array<std::uint32_t, kSystemPaletteSize>& system_palette() {
    // The flag keeps later calls from refilling the palette and undoing changes made to it.
    if (!g_system_palette_ready) reset_system_palette();
    return g_system_palette;
}

// The 8-bit span views the live palette rather than a copy. A depth without a table gives an empty
// span.
std::span<const std::uint32_t> device_colors(int depth) {
    switch (depth) {
    case 1: return kMonoColors;
    case 4: return kVgaColors;
    case 8: return system_palette();
    default: return {};
    }
}

// An empty table gives 0, so the caller must make sure that the table has entries before using the
// result as an index.
int nearest_in(std::span<const std::uint32_t> table, std::uint32_t rgb) {
    int best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int d = distance(table[i], rgb);
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<int>(i);
            if (d == 0) break;
        }
    }
    return best;
}

Pixel nearest_solid(std::uint32_t rgb, int depth) {
    switch (depth) {
    case 1: return static_cast<Pixel>(nearest_in(kMonoColors, rgb));
    case 4: return static_cast<Pixel>(nearest_in(kVgaColors, rgb));
    case 8: return static_cast<Pixel>(nearest_static(rgb));
    default: return rgb & 0xFFFFFF;
    }
}

Pixel nearest_device(std::uint32_t rgb, int depth) {
    if (depth != 8) return nearest_solid(rgb, depth);
    const auto& palette = system_palette();
    // The static match is the one to beat. Only the middle slots 10 to 245 are scanned, and a slot
    // must be strictly nearer to replace it; an exact match ends the scan.
    int best = nearest_static(rgb);
    int best_distance = distance(palette[best], rgb);
    for (int i = kStaticHalf; i < kSystemPaletteSize - kStaticHalf && best_distance > 0; ++i) {
        const int d = distance(palette[i], rgb);
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return static_cast<Pixel>(best);
}

// The masks keep the index inside its table, so higher bits of the value are ignored.
std::uint32_t rgb_of_pixel(Pixel value, int depth) {
    switch (depth) {
    case 1: return kMonoColors[value & 1];
    case 4: return kVgaColors[value & 0xF];
    case 8: return system_palette()[value & 0xFF];
    default: return value & 0xFFFFFF;
    }
}

}  // namespace plat::gdi
