/*
 * Works out from a bitmap header where the pixel bits start and whether they end within the
 * resource. Sizes are summed in 64 bits, so large header values cannot wrap round and seem to fit.
 */
#include "picture_fit.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr WORD kMaxIndexedBits = 8;
constexpr LONG kMaxSide = 4096;

bool DrawnDepth(WORD bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// Bytes of the colour table that follows the header.
std::uint64_t ColourTableBytes(const BITMAPINFOHEADER& header) {
    if (header.biBitCount > kMaxIndexedBits) return std::uint64_t{header.biClrUsed} * sizeof(RGBQUAD);
    // A count of 0 means the full table: 4 bits a pixel give 16 colours, or 64 bytes.
    const std::uint64_t colours = header.biClrUsed != 0 ? header.biClrUsed : (1u << header.biBitCount);
    return colours * sizeof(RGBQUAD);
}

}  // namespace

DWORD PictureBitsOffset(const BITMAPINFOHEADER& header, DWORD resource_size) {
    if (header.biSize < sizeof header || header.biPlanes != 1 || !DrawnDepth(header.biBitCount) ||
        header.biCompression != BI_RGB)
        return 0;
    const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (header.biWidth <= 0 || header.biWidth > kMaxSide || height == 0 || height > kMaxSide) return 0;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, which take 32 bytes.
    const std::uint64_t row = (std::uint64_t{static_cast<DWORD>(header.biWidth)} * header.biBitCount + 31) / 32 * 4;
    const std::uint64_t bits_at = std::uint64_t{header.biSize} + ColourTableBytes(header);
    if (bits_at + row * static_cast<std::uint64_t>(height) > resource_size) return 0;
    return static_cast<DWORD>(bits_at);
}
