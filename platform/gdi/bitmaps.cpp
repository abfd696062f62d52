// Device-dependent bitmaps: creation and their bits in the device's format
// (rows top-down, padded to 16 bits; 1, 4, 8 or 24 bits a pixel).
#include <cstring>

#include "device_context.h"
#include "device_format.h"
#include "gdi_state.h"

using namespace plat;
using namespace plat::gdi;

namespace plat::gdi {

// A size or depth that the checks refuse gives 0 before any surface is made. Otherwise the new
// object is entered in the handle table and its handle returned.
HBITMAP create_bitmap(int width, int height, int depth) {
    if (!valid_surface_size(width, height) || !valid_depth(depth)) return 0;
    auto bitmap = std::make_shared<BitmapObject>();
    bitmap->surface = Surface(width, height, depth);
    return add_object(ObjectKind::Bitmap, bitmap);
}

// Bits are rounded up to whole 16-bit words and then counted as bytes. Ten pixels at 1 bit give
// (10 + 15) / 16 = 1 word, 2 bytes; three pixels at 24 bits give (72 + 15) / 16 = 5 words, 10
// bytes.
std::size_t device_stride(int width, int depth) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(depth) + 15) / 16) * 2;
}

// Widens a packed row to one Pixel per pixel: a palette index at 1, 4 and 8 bits, a 0x00RRGGBB
// colour otherwise. `in` must hold all the bytes that `width` pixels take.
void unpack_row(const BYTE* in, int depth, Pixel* out, int width) {
    switch (depth) {
    case 1:
        // The leftmost pixel is the high bit: x = 10 reads byte 1 and shifts it right by 7 - 2 =
        // 5.
        for (int x = 0; x < width; ++x) out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1;
        return;
    case 4:
        // The even pixel of each pair sits in the high half of the byte.
        for (int x = 0; x < width; ++x) out[x] = (x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4);
        return;
    case 8:
        for (int x = 0; x < width; ++x) out[x] = in[x];
        return;
    default:
        for (int x = 0; x < width; ++x) {
            // The three bytes are stored blue, green, red, so red is p[2].
            const BYTE* p = in + static_cast<std::size_t>(x) * 3;
            out[x] = rgb32(p[2], p[1], p[0]);
        }
        return;
    }
}

// The inverse of unpack_row. At 1 and 4 bits it changes only the bits of the pixels it writes, so
// padding keeps whatever `out` held before.
void pack_row(const Pixel* in, int depth, BYTE* out, int width) {
    switch (depth) {
    case 1:
        for (int x = 0; x < width; ++x)
            if (in[x] & 1) out[x >> 3] = static_cast<BYTE>(out[x >> 3] | (0x80 >> (x & 7)));
            else out[x >> 3] = static_cast<BYTE>(out[x >> 3] & ~(0x80 >> (x & 7)));
        return;
    case 4:
        for (int x = 0; x < width; ++x) {
            BYTE& b = out[x >> 1];
            // Two pixels share a byte, so each write keeps the other half: x = 3 replaces the low
            // half of byte 1 and leaves x = 2 in the high half.
            b = (x & 1) ? static_cast<BYTE>((b & 0xF0) | (in[x] & 0x0F)) : static_cast<BYTE>((b & 0x0F) | ((in[x] & 0x0F) << 4));
        }
        return;
    case 8:
        for (int x = 0; x < width; ++x) out[x] = static_cast<BYTE>(in[x]);
        return;
    default:
        for (int x = 0; x < width; ++x) {
            BYTE* p = out + static_cast<std::size_t>(x) * 3;
            p[0] = static_cast<BYTE>(in[x]);
            p[1] = static_cast<BYTE>(in[x] >> 8);
            p[2] = static_cast<BYTE>(in[x] >> 16);
        }
        return;
    }
}

// `size` may end anywhere. With a stride of 4 and a size of 10, rows 0 and 1 load whole, row 2
// gets two bytes followed by zeros, and the rows below keep their pixels.
void load_device_bits(Surface& surface, const BYTE* bits, std::size_t size) {
    const std::size_t stride = device_stride(surface.width, surface.depth);
    std::vector<BYTE> padded(stride);
    for (int y = 0; y < surface.height; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * stride;
        // This test must come before the subtraction below, which is unsigned and would wrap to a
        // huge count.
        if (offset >= size) break;
        const std::size_t available = std::min(stride, size - offset);
        // Clearing the buffer for each row keeps bytes of the row before out of a short last row.
        std::fill(padded.begin(), padded.end(), BYTE{0});
        std::memcpy(padded.data(), bits + offset, available);
        unpack_row(padded.data(), surface.depth, surface.row(y), surface.width);
        if (available < stride) break;
    }
}

}  // namespace plat::gdi

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    const int depth = static_cast<int>(planes * bits_per_pixel);
    const HBITMAP handle = create_bitmap(width, height, depth);
    if (handle != 0 && bits != nullptr) {
        Surface& surface = find_bitmap(handle)->surface;
        // The byte count is computed from the size and depth, so the caller's buffer must hold
        // every row in full, padding included.
        load_device_bits(surface, static_cast<const BYTE*>(bits), device_stride(width, depth) * static_cast<std::size_t>(height));
    }
    return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
    if (bitmap == nullptr) return 0;
    // No row length is passed on; rows are read with the stride that device_stride gives for the
    // width and depth.
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    DeviceContext* dc = find_dc(handle);
    if (dc == nullptr) return 0;
    // An empty size gives a one-pixel monochrome bitmap.
    if (width == 0 || height == 0) return create_bitmap(1, 1, 1);
    return create_bitmap(width, height, target_depth(*dc));
}

// Returns the number of bytes written, 0 for a bad handle, a null buffer or a count that is not
// positive. A count may cut a row: with a stride of 4, a count of 10 copies 4, 4 and 2 bytes.
LONG GetBitmapBits(HBITMAP handle, LONG count, void* bits) {
    const BitmapObject* bitmap = find_bitmap(handle);
    if (bitmap == nullptr || bits == nullptr || count <= 0) return 0;
    const Surface& surface = bitmap->surface;
    const std::size_t stride = device_stride(surface.width, surface.depth);
    std::vector<BYTE> row(stride);
    auto* out = static_cast<BYTE*>(bits);
    std::size_t written = 0;
    for (int y = 0; y < surface.height && written < static_cast<std::size_t>(count); ++y) {
        // pack_row leaves padding bits alone, so the row is cleared first to send them out as
        // zeros.
        std::fill(row.begin(), row.end(), BYTE{0});
        pack_row(surface.row(y), surface.depth, row.data(), surface.width);
        const std::size_t n = std::min(stride, static_cast<std::size_t>(count) - written);
        std::memcpy(out + written, row.data(), n);
        written += n;
    }
    return static_cast<LONG>(written);
}

LONG SetBitmapBits(HBITMAP handle, DWORD count, const void* bits) {
    BitmapObject* bitmap = find_bitmap(handle);
    if (bitmap == nullptr || bits == nullptr) return 0;
    Surface& surface = bitmap->surface;
    const std::size_t total = device_stride(surface.width, surface.depth) * static_cast<std::size_t>(surface.height);
    // A count beyond the bitmap's own size is cut to it, and the cut count is what the caller gets
    // back. `bits` needs to hold only that many bytes.
    const std::size_t used = std::min<std::size_t>(count, total);
    load_device_bits(surface, static_cast<const BYTE*>(bits), used);
    return static_cast<LONG>(used);
}
