// Packing pixel values into the byte rows of bitmaps, shared by the
// device-dependent calls, the DIB calls and icons.
#pragma once

#include <cstddef>

#include "surface.h"

namespace plat::gdi {

HBITMAP create_bitmap(int width, int height, int depth);
// Bytes a row takes in the device format (padded to 16 bits).
std::size_t device_stride(int width, int depth);
// Rows of 1 bit (most significant first), 4 bits (high nibble first),
// 8 bits, or 24 bits (blue, green, red) to pixel values, and back.
void unpack_row(const BYTE* in, int depth, Pixel* out, int width);
void pack_row(const Pixel* in, int depth, BYTE* out, int width);
// Fills the surface from device-format rows, as far as `size` bytes go.
void load_device_bits(Surface& surface, const BYTE* bits, std::size_t size);

}  // namespace plat::gdi
