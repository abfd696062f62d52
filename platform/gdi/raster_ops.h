// Raster operations on rows of pixel values. A ternary operation code is
// the truth table over (pattern, source, destination): bit (P*4 + S*2 + D)
// of the code is the result for those three input bits, applied to every
// bit of the pixel values.
#pragma once

#include "colors.h"

namespace plat::gdi {

using Rop3 = BYTE;

inline constexpr Rop3 kRopBlackness = 0x00;
inline constexpr Rop3 kRopNotSrcErase = 0x11;
inline constexpr Rop3 kRopNotSrcCopy = 0x33;
inline constexpr Rop3 kRopSrcErase = 0x44;
inline constexpr Rop3 kRopDstInvert = 0x55;
inline constexpr Rop3 kRopPatInvert = 0x5A;
inline constexpr Rop3 kRopSrcInvert = 0x66;
inline constexpr Rop3 kRopSrcAnd = 0x88;
inline constexpr Rop3 kRopNop = 0xAA;
inline constexpr Rop3 kRopMergePaint = 0xBB;
inline constexpr Rop3 kRopMergeCopy = 0xC0;
inline constexpr Rop3 kRopSrcCopy = 0xCC;
inline constexpr Rop3 kRopSrcPaint = 0xEE;
inline constexpr Rop3 kRopPatCopy = 0xF0;
inline constexpr Rop3 kRopPatPaint = 0xFB;
inline constexpr Rop3 kRopWhiteness = 0xFF;

constexpr Rop3 rop3_of(DWORD rop) { return static_cast<Rop3>((rop >> 16) & 0xFF); }
constexpr bool rop_uses_source(Rop3 rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }
constexpr bool rop_uses_pattern(Rop3 rop) { return ((rop >> 4) & 0x0F) != (rop & 0x0F); }
constexpr bool rop_uses_destination(Rop3 rop) { return ((rop >> 1) & 0x55) != (rop & 0x55); }

// The ternary code that applies a pen's binary operation (R2_*, 1..16),
// with the pen colour in the pattern's place.
constexpr Rop3 rop3_from_rop2(int rop2) {
    const int table = (rop2 - 1) & 0x0F;  // bit (P*2 + D)
    Rop3 code = 0;
    for (int i = 0; i < 8; ++i) {
        const int p = (i >> 2) & 1;
        const int d = i & 1;
        if (table & (1 << (p * 2 + d))) code = static_cast<Rop3>(code | (1 << i));
    }
    return code;
}

Pixel rop3_pixel(Rop3 rop, Pixel pattern, Pixel source, Pixel destination);

// destination[i] = rop(pattern[i], source[i], destination[i]) & mask for i < count.
// `pattern` or `source` may be null when the operation does not use them.
void rop3_row(Rop3 rop, Pixel* destination, const Pixel* source, const Pixel* pattern, int count, Pixel mask);

}  // namespace plat::gdi
