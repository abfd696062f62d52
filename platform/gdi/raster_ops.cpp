/*
 * Combines pattern, source and destination pixels bit by bit under a ternary operation code,
 * writing over the destination row in place. A row with a frequent code runs in a loop of its own,
 * and the rest are worked out pixel by pixel from the truth table. Complements set bits above the
 * pixel depth, so those results are cut with the mask, while the plain copies need inputs that
 * already fit it.
 */
#include "raster_ops.h"

#include <algorithm>

namespace plat::gdi {

Pixel rop3_pixel(Rop3 rop, Pixel pattern, Pixel source, Pixel destination) {
    Pixel result = 0;
    // Each set bit of the code adds the bit positions where its input combination holds. For 0x5A
    // bits 1, 3, 4 and 6 are set, which are the cases where pattern and destination differ, so the
    // result is their exclusive or.
    for (int i = 0; i < 8; ++i) {
        if ((rop & (1 << i)) == 0) continue;
        const Pixel p = (i & 4) ? pattern : ~pattern;
        const Pixel s = (i & 2) ? source : ~source;
        const Pixel d = (i & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    return result;
}

void rop3_row(Rop3 rop, Pixel* dst, const Pixel* src, const Pixel* pat, int count, Pixel mask) {
    // The operations that drawing uses all the time get loops of their own;
    // every other code goes through the truth table.
    switch (rop) {
    case kRopBlackness: std::fill(dst, dst + count, Pixel{0}); return;
    case kRopWhiteness: std::fill(dst, dst + count, mask); return;
    case kRopNop: return;
    case kRopSrcCopy: std::copy(src, src + count, dst); return;
    case kRopPatCopy: std::copy(pat, pat + count, dst); return;
    case kRopDstInvert:
        for (int i = 0; i < count; ++i) dst[i] ^= mask;
        return;
    case kRopPatInvert:
        for (int i = 0; i < count; ++i) dst[i] ^= pat[i];
        return;
    case kRopSrcInvert:
        for (int i = 0; i < count; ++i) dst[i] ^= src[i];
        return;
    case kRopSrcAnd:
        for (int i = 0; i < count; ++i) dst[i] &= src[i];
        return;
    case kRopSrcPaint:
        for (int i = 0; i < count; ++i) dst[i] |= src[i];
        return;
    case kRopNotSrcCopy:
        for (int i = 0; i < count; ++i) dst[i] = ~src[i] & mask;
        return;
    default: break;
    }
    const Pixel zero = 0;
    for (int i = 0; i < count; ++i) {
        const Pixel p = pat != nullptr ? pat[i] : zero;
        const Pixel s = src != nullptr ? src[i] : zero;
        dst[i] = rop3_pixel(rop, p, s, dst[i]) & mask;
    }
}

}  // namespace plat::gdi
