/*
 * Checks raster operations by comparing raw pixels with the same formula worked out on plain
 * integers. The table-driven tests write known values with set_raw_pixels, draw once, read back
 * with raw_pixels and mask the expected value to the bitmap's depth. The destination is written
 * afresh for each operation, since the one before has changed it. Two further tests cover a
 * pattern brush drawn twice on the screen and the null brush, where the point is which pixels stay
 * as they were.
 */
#include <functional>

#include "gdi_test_support.h"

namespace velm::testing {
namespace {

using Fn = std::function<std::uint32_t(std::uint32_t p, std::uint32_t s, std::uint32_t d)>;

// The function receives pattern, source and destination as raw pixel values, in that order, and
// works on all 32 bits. The result means nothing until it is masked to the depth.
struct RopCase {
    const char* name;
    DWORD rop;
    Fn expected;
};

// The inverting rows set bits above the pixel: NOTSRCCOPY of 0x07 gives 0xFFFFFFF8, which is 0xF8
// at 8 bits. The last row amounts to a choice per bit: where S is 0 the result is P, where S is 1
// it is D.
const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, [](auto, auto s, auto) { return s; }},
    {"SRCPAINT", SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
    {"SRCAND", SRCAND, [](auto, auto s, auto d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](auto p, auto, auto) { return p; }},
    {"PATPAINT", PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
    {"WHITENESS", WHITENESS, [](auto, auto, auto) { return ~0u; }},
    // An operation without a name of its own: P xor (S and (D xor P)).
    {"PSDPxax", 0x00B8074A, [](auto p, auto s, auto d) { return p ^ (s & (d ^ p)); }},
};

// Source and destination must be equally long, because the source's length becomes the bitmap
// width and indexes both. The brush is what GDI is given, and brush_value is the pixel the
// formulas use for it.
struct DepthCase {
    int depth;
    std::uint32_t mask;
    COLORREF brush;
    std::uint32_t brush_value;  // what the brush colour is on a bitmap of that depth
    std::vector<std::uint32_t> source;
    std::vector<std::uint32_t> destination;
};

// At 1 bit the two rows pair up as 00, 01, 10 and 11, the full truth table of source and
// destination. At 4 and 8 bits dark red is expected to be palette index 1; at 24 bits the brush
// value is the colour itself.
const DepthCase kDepths[] = {
    {1, 0x1, RGB(255, 255, 255), 1, {0, 0, 1, 1}, {0, 1, 0, 1}},
    {4, 0xF, RGB(128, 0, 0), 1, {0x0, 0x7, 0x8, 0xF, 0xA, 0x3}, {0x1, 0xF, 0xC, 0x0, 0x5, 0x6}},
    {8, 0xFF, RGB(128, 0, 0), 1, {0x00, 0x07, 0xF8, 0xFF, 0x5A, 0x13}, {0x01, 0xFF, 0x0C, 0x00, 0xA5, 0x77}},
    {24, 0xFFFFFF, RGB(0x12, 0x34, 0x56), 0x123456, {0x000000, 0xFFFFFF, 0x808080, 0x00FF00, 0x0F0F0F, 0x123456},
     {0xFFFFFF, 0x0000FF, 0xC0C0C0, 0xFF00FF, 0xF0F0F0, 0x654321}},
};

class RasterOpsTest : public GdiTest {};

// Every named operation combines pattern, source and destination bitwise,
// on palette indices at 8 bits and on colour values at 24.
TEST_F(RasterOpsTest, TernaryOperationsCombinePixelValuesBitwise) {
    for (const DepthCase& depth : kDepths) {
        // The screen's depth changes first, so that the contexts made below accept bitmaps of that
        // depth. Each depth gets its own pair of contexts and bitmaps.
        set_depth(depth.depth);
        const int width = static_cast<int>(depth.source.size());
        HBITMAP source_bitmap = 0, target_bitmap = 0;
        const HDC source = bitmap_dc(width, 1, depth.depth, &source_bitmap);
        const HDC target = bitmap_dc(width, 1, depth.depth, &target_bitmap);
        const HBRUSH brush = keep(CreateSolidBrush(depth.brush));
        SelectObject(target, brush);
        // Once per depth is enough, because the blits read from this bitmap and never write to it.
        set_raw_pixels(source_bitmap, depth.source);
        for (const RopCase& rop : kRops) {
            SCOPED_TRACE(std::string(rop.name) + " at " + std::to_string(depth.depth) + " bits");
            set_raw_pixels(target_bitmap, depth.destination);
            ASSERT_TRUE(BitBlt(target, 0, 0, width, 1, source, 0, 0, rop.rop));
            const std::vector<std::uint32_t> result = raw_pixels(target_bitmap);
            for (int x = 0; x < width; ++x) {
                // At 8 bits DSTINVERT of 0x0C gives 0xFFFFFFF3, and the mask leaves 0xF3, the byte
                // that raw_pixels returns.
                const std::uint32_t want = rop.expected(depth.brush_value, depth.source[x], depth.destination[x]) & depth.mask;
                EXPECT_EQ(result[x], want) << "pixel " << x;
            }
        }
        // Selecting a stock brush releases the test's own one; the context itself lives on until
        // TearDown.
        SelectObject(target, GetStockObject(WHITE_BRUSH));
    }
}

// Fn is shared with the ternary table, so a source argument remains; the test passes 0 and no row
// here reads it.
struct Rop2Case {
    int mode;
    Fn expected;  // of pen (p) and destination (d)
};

// One pen bit and one destination bit can be combined in sixteen ways, and the table has a row for
// each.
const Rop2Case kRop2s[] = {
    {R2_BLACK, [](auto, auto, auto) { return 0u; }},
    {R2_NOTMERGEPEN, [](auto p, auto, auto d) { return ~(p | d); }},
    {R2_MASKNOTPEN, [](auto p, auto, auto d) { return ~p & d; }},
    {R2_NOTCOPYPEN, [](auto p, auto, auto) { return ~p; }},
    {R2_MASKPENNOT, [](auto p, auto, auto d) { return p & ~d; }},
    {R2_NOT, [](auto, auto, auto d) { return ~d; }},
    {R2_XORPEN, [](auto p, auto, auto d) { return p ^ d; }},
    {R2_NOTMASKPEN, [](auto p, auto, auto d) { return ~(p & d); }},
    {R2_MASKPEN, [](auto p, auto, auto d) { return p & d; }},
    {R2_NOTXORPEN, [](auto p, auto, auto d) { return ~(p ^ d); }},
    {R2_NOP, [](auto, auto, auto d) { return d; }},
    {R2_MERGENOTPEN, [](auto p, auto, auto d) { return ~p | d; }},
    {R2_COPYPEN, [](auto p, auto, auto) { return p; }},
    {R2_MERGEPENNOT, [](auto p, auto, auto d) { return p | ~d; }},
    {R2_MERGEPEN, [](auto p, auto, auto d) { return p | d; }},
    {R2_WHITE, [](auto, auto, auto) { return ~0u; }},
};

TEST_F(RasterOpsTest, PenBinaryOperationsCombinePenAndDestination) {
    set_depth(24);
    const std::vector<std::uint32_t> destination = {0x000000, 0xFFFFFF, 0x123456, 0xF0F00F};
    // The same colour as the pen below, written as a raw pixel. With R2_XORPEN over 0x123456 the
    // result must be 0x2E6EF3.
    constexpr std::uint32_t kPen = 0x3C5AA5;
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(4, 1, 24, &bitmap);
    const HPEN pen = keep(CreatePen(PS_SOLID, 1, RGB(0x3C, 0x5A, 0xA5)));
    SelectObject(dc, pen);
    for (const Rop2Case& rop : kRop2s) {
        SCOPED_TRACE("R2 mode " + std::to_string(rop.mode));
        set_raw_pixels(bitmap, destination);
        SetROP2(dc, rop.mode);
        // LineTo leaves the current position at its end point, so each round has to go back to the
        // start. The end point itself is not drawn: a line to x = 4 covers pixels 0 to 3.
        MoveTo(dc, 0, 0);
        LineTo(dc, 4, 0);
        const std::vector<std::uint32_t> result = raw_pixels(bitmap);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(result[x], rop.expected(kPen, 0, destination[x]) & 0xFFFFFF) << "pixel " << x;
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

// XOR drawing is undone by drawing again: a pattern brush inverted twice
// over the screen leaves every pixel as it was.
TEST_F(RasterOpsTest, PatternBrushInvertedTwiceRestoresTheScreen) {
    for (int depth : {4, 8, 24}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        set_depth(depth);
        const HDC screen = screen_dc();
        const HBRUSH stripes = keep(CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0)));
        const RECT band{5, 5, 40, 30};
        // The hatch puts lines and gaps on the screen, so refilling with a single colour could not
        // pass for a restored picture.
        FillRect(screen, &band, stripes);
        const std::vector<std::uint32_t> before = plat::gdi::screen_rgb();

        // A row of 8 one-bit pixels still fills a 16-bit word, so every second byte is padding.
        // 0xAA and 0x55 are shifted by one pixel and make a checkerboard.
        const BYTE checker[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
        const HBITMAP pattern = keep(CreateBitmap(8, 8, 1, 1, checker));
        const HBRUSH brush = keep(CreatePatternBrush(pattern));
        // A monochrome pattern has no colours of its own: its 0 bits take the text colour and its
        // 1 bits the background colour.
        SetTextColor(screen, RGB(0, 0, 255));
        SetBkColor(screen, RGB(255, 255, 0));
        const HGDIOBJ old = SelectObject(screen, brush);
        // The area covers x 3 to 52 and y 2 to 41, so it takes in the hatched band and a margin
        // around it.
        PatBlt(screen, 3, 2, 50, 40, PATINVERT);
        // Without this check a PATINVERT that did nothing would also pass the comparison after the
        // second call.
        EXPECT_NE(plat::gdi::screen_rgb(), before);
        PatBlt(screen, 3, 2, 50, 40, PATINVERT);
        EXPECT_EQ(plat::gdi::screen_rgb(), before);
        SelectObject(screen, old);
    }
}

TEST_F(RasterOpsTest, NullBrushLeavesPatternOperationsUndone) {
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(4, 4, 8, &bitmap);
    PatBlt(dc, 0, 0, 4, 4, WHITENESS);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Success is reported even though nothing is painted: all 16 pixels keep 0xFF, the value
    // WHITENESS left at 8 bits.
    EXPECT_TRUE(PatBlt(dc, 0, 0, 4, 4, PATCOPY));
    EXPECT_EQ(raw_pixels(bitmap), std::vector<std::uint32_t>(16, 0xFF));
    // PatBlt takes no source.
    EXPECT_FALSE(PatBlt(dc, 0, 0, 4, 4, SRCCOPY));
}

}  // namespace
}  // namespace velm::testing
