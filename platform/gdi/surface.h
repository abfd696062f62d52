// A rectangle of pixels: the screen or a bitmap. Every pixel is one 32-bit
// value whatever the depth (a palette index below 24 bits, 0x00RRGGBB at
// 24), so that the raster loops work on whole rows of one type.
#pragma once

#include <cstddef>
#include <vector>

#include "colors.h"

namespace plat::gdi {

struct Surface {
    int width = 0;
    int height = 0;
    int depth = 1;
    std::vector<Pixel> pixels;

    Surface() = default;
    Surface(int width, int height, int depth, Pixel fill = 0);

    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The bits a pixel value may have: the result of every raster operation is cut to them.
    Pixel value_mask() const { return value_mask_for(depth); }
    static Pixel value_mask_for(int depth) { return depth >= 24 ? 0xFFFFFF : (1u << depth) - 1; }
};

// Bitmaps larger than this (in pixels) are refused rather than allocated.
inline constexpr long long kMaxSurfacePixels = 64LL * 1024 * 1024;
inline constexpr int kMaxSurfaceSide = 32767;
bool valid_surface_size(int width, int height);
bool valid_depth(int depth);

}  // namespace plat::gdi
