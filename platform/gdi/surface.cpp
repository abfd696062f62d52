/*
 * Allocates a surface with every pixel set to one value; the size and depth checks stand apart
 * from the constructor, which runs neither of them on its arguments.
 */
#include "surface.h"

namespace plat::gdi {

Surface::Surface(int width, int height, int depth, Pixel fill)
    : width(width), height(height), depth(depth),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

bool valid_surface_size(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide &&
           static_cast<long long>(width) * height <= kMaxSurfacePixels;
}

bool valid_depth(int depth) { return depth == 1 || depth == 4 || depth == 8 || depth == 24; }

}  // namespace plat::gdi
