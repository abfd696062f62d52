// The picture loader's check that a bitmap resource holds every row its
// header promises.
#include <gtest/gtest.h>

#include "picture_fit.h"

namespace {

// Checks PictureBitsOffset, which takes a bitmap header and the resource's size and returns where
// the pixel rows begin, or 0 to refuse the picture. The helper builds an uncompressed header, and
// the cases vary one property at a time around the exact size needed.
BITMAPINFOHEADER header_of(LONG width, LONG height, WORD bits, DWORD colours_used = 0) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    header.biClrUsed = colours_used;
    return header;
}

TEST(PictureFit, EveryRowMustFitInTheResource) {
    struct Case {
        const char* what;
        BITMAPINFOHEADER header;
        DWORD size;
        DWORD offset;  // 0: refused
    };
    // A 32 x 32 picture of 4 bits: 40 + 16 * 4 bytes before 16 bytes a row.
    constexpr DWORD kFourBitBits = 40 + 64;
    // Three pixels of 24 bits take 9 bytes, padded to 12. Two colours in use take 8 bytes, so the
    // rows start at 48. The huge colour table of 0x40000000 entries of 4 bytes would wrap to 0 in
    // 32 bits and must still be refused.
    const Case cases[] = {
        {"exactly the rows", header_of(32, 32, 4), kFourBitBits + 32 * 16, kFourBitBits},
        {"top-down rows", header_of(32, -32, 4), kFourBitBits + 32 * 16, kFourBitBits},
        {"one byte short", header_of(32, 32, 4), kFourBitBits + 32 * 16 - 1, 0},
        {"rows padded to four bytes", header_of(3, 2, 24), 40 + 2 * 12, 40},
        {"padding missing", header_of(3, 2, 24), 40 + 2 * 9, 0},
        {"colours in use", header_of(8, 1, 8, 2), 40 + 8 + 8, 48},
        {"huge width", header_of(0x7FFFFFFF, 1, 24), 0xFFFFFFFF, 0},
        {"huge colour table", header_of(1, 1, 24, 0x40000000), 0xFFFFFFFF, 0},
        {"no width", header_of(0, 4, 8), 2000, 0},
        {"no height", header_of(4, 0, 8), 2000, 0},
        {"two bits a pixel", header_of(4, 4, 2), 2000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureBitsOffset(c.header, c.size), c.offset) << c.what;

    BITMAPINFOHEADER compressed = header_of(4, 4, 8);
    compressed.biCompression = 1;
    // The size is ample, as 40 + 1024 + 16 = 1080 bytes would do, so only the compression can
    // cause the refusal.
    EXPECT_EQ(PictureBitsOffset(compressed, 4000), 0u);
    BITMAPINFOHEADER short_header = header_of(4, 4, 8);
    short_header.biSize = 12;
    EXPECT_EQ(PictureBitsOffset(short_header, 4000), 0u);
}

}  // namespace
