/*
 * Checks the rules that device contexts keep about the objects, modes, origins and clipping they
 * hold. Objects move in and out through SelectObject, which hands back the previous one, and a
 * selected object created by a test cannot be deleted until another takes its place. The clipping
 * and origin tests draw through a context and then read raw bitmap values or screen pixels, so a
 * wrong mapping shows as a pixel in the wrong place. Window contexts come from plat::gdi with an
 * origin and a list of visible rectangles, and are closed there as well.
 */
#include "gdi_test_support.h"

namespace velm::testing {
namespace {

class DeviceContextTest : public GdiTest {};

TEST_F(DeviceContextTest, StockObjectsAreSharedAndSurviveDeletion) {
    struct StockCase {
        int index;
        int size;  // what GetObject fills
    };
    const StockCase stock[] = {
        {WHITE_BRUSH, sizeof(LOGBRUSH)}, {LTGRAY_BRUSH, sizeof(LOGBRUSH)}, {GRAY_BRUSH, sizeof(LOGBRUSH)},
        {DKGRAY_BRUSH, sizeof(LOGBRUSH)}, {BLACK_BRUSH, sizeof(LOGBRUSH)}, {NULL_BRUSH, sizeof(LOGBRUSH)},
        {WHITE_PEN, sizeof(LOGPEN)},      {BLACK_PEN, sizeof(LOGPEN)},      {NULL_PEN, sizeof(LOGPEN)},
        {OEM_FIXED_FONT, sizeof(LOGFONT)}, {ANSI_FIXED_FONT, sizeof(LOGFONT)}, {ANSI_VAR_FONT, sizeof(LOGFONT)},
        {SYSTEM_FONT, sizeof(LOGFONT)},   {DEVICE_DEFAULT_FONT, sizeof(LOGFONT)}, {DEFAULT_PALETTE, sizeof(WORD)},
        {SYSTEM_FIXED_FONT, sizeof(LOGFONT)},
    };
    for (const StockCase& s : stock) {
        SCOPED_TRACE("stock object " + std::to_string(s.index));
        const HGDIOBJ object = GetStockObject(s.index);
        ASSERT_NE(object, 0);
        EXPECT_EQ(GetStockObject(s.index), object);
        // Deleting a stock object reports success but does nothing: the GetObject call after it
        // must still find the object.
        EXPECT_TRUE(DeleteObject(object));
        // The size returned also tells the kind of object, since brushes, pens, fonts and palettes
        // fill different structures. The temporary buffer lives until the end of this statement.
        EXPECT_EQ(GetObject(object, 64, std::vector<BYTE>(64).data()), s.size);
    }
    // Number 9 is a gap between the pens and the fonts, and 17 lies just past SYSTEM_FIXED_FONT.
    EXPECT_EQ(GetStockObject(9), 0);
    EXPECT_EQ(GetStockObject(17), 0);

    LOGBRUSH brush{};
    GetObject(GetStockObject(LTGRAY_BRUSH), sizeof(brush), &brush);
    EXPECT_EQ(brush.lbStyle, BS_SOLID);
    EXPECT_EQ(brush.lbColor, RGB(192, 192, 192));
    WORD entries = 0;
    // For a palette GetObject gives the number of entries, not the entries themselves; the default
    // palette holds the 20 static colours.
    GetObject(GetStockObject(DEFAULT_PALETTE), sizeof(entries), &entries);
    EXPECT_EQ(entries, 20);
}

TEST_F(DeviceContextTest, SelectedObjectsCannotBeDeleted) {
    const HDC dc = memory_dc();
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    // A new context starts with the black pen and the white brush, and SelectObject returns what
    // it replaces.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(brush));
    // Putting the stock objects back releases the pen and the brush; without this the deletions
    // below would fail as the first ones did.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    // Stale and wrong handles fail cleanly.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, pen), 0);
    EXPECT_EQ(GetObject(pen, sizeof(LOGPEN), nullptr), 0);
    // The context handle is live but is not an object that can be selected.
    EXPECT_EQ(SelectObject(dc, dc), 0);
}

TEST_F(DeviceContextTest, ABitmapIsSelectedIntoOneMemoryContextAtATime) {
    const HBITMAP bitmap = CreateBitmap(4, 4, 1, 8, nullptr);
    const HDC first = memory_dc();
    const HDC second = memory_dc();
    const HGDIOBJ original = SelectObject(first, bitmap);
    ASSERT_NE(original, 0);
    BITMAP info{};
    GetObject(original, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 1);  // a new memory context holds a 1 x 1 monochrome bitmap
    EXPECT_EQ(info.bmBitsPixel, 1);
    // The first context still holds the bitmap, so the second is refused and keeps what it had.
    EXPECT_EQ(SelectObject(second, bitmap), 0);
    EXPECT_FALSE(DeleteObject(bitmap));
    // A screen context takes no bitmap.
    EXPECT_EQ(SelectObject(screen_dc(), bitmap), 0);
    SelectObject(first, original);
    EXPECT_NE(SelectObject(second, bitmap), 0);
    // The first context already has this default bitmap back, so the call works only because the
    // default is exempt from the rule of one context at a time. Were it refused, the test's bitmap
    // would stay selected and the deletion below would fail.
    SelectObject(second, original);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(DeviceContextTest, CompatibleBitmapsFollowWhatTheContextHolds) {
    const HDC screen = screen_dc();
    const HDC memory = memory_dc();
    BITMAP info{};
    const HBITMAP colour = keep(CreateCompatibleBitmap(screen, 8, 8));
    GetObject(colour, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 8);
    // The memory context still holds its default monochrome bitmap, so the new one gets 1 bit per
    // pixel although the screen has 8. Code that wants colour must pass the screen context.
    const HBITMAP mono = keep(CreateCompatibleBitmap(memory, 8, 8));
    GetObject(mono, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
}

TEST_F(DeviceContextTest, RestoreDCBringsBackObjectsModesAndOrigins) {
    const HDC dc = memory_dc();
    const HPEN pen = keep(CreatePen(PS_DOT, 1, RGB(1, 2, 3)));
    SetTextColor(dc, RGB(10, 20, 30));
    // SaveDC returns the level of the saved state, counted from 1, which RestoreDC accepts later.
    const int first = SaveDC(dc);
    EXPECT_EQ(first, 1);
    SelectObject(dc, pen);
    SetTextColor(dc, RGB(40, 50, 60));
    SetBkMode(dc, TRANSPARENT);
    SetViewportOrg(dc, 5, 6);
    IntersectClipRect(dc, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(dc), 2);
    SetROP2(dc, R2_XORPEN);
    // -1 takes back the latest save. The drawing mode was changed after it and reverts; the text
    // colour was changed before it and stays at (40, 50, 60).
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetTextColor(dc), RGB(40, 50, 60));
    // Going back to level 1 undoes what followed the first save and uses up that level, so no
    // saved state is left for the calls at the end.
    EXPECT_TRUE(RestoreDC(dc, first));
    EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetViewportOrg(dc), 0u);
    // Getting the black pen back shows that the restore had already taken the dotted pen out.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_FALSE(RestoreDC(dc, 1));  // nothing saved any more
    EXPECT_FALSE(RestoreDC(dc, -1));
}

TEST_F(DeviceContextTest, SavedStatesKeepTheirObjectsFromDeletion) {
    const HDC dc = memory_dc();
    const HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    SelectObject(dc, brush);
    SaveDC(dc);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // The brush is no longer selected, but the saved state still refers to it and RestoreDC will
    // select it again, so deletion must be refused.
    EXPECT_FALSE(DeleteObject(brush));
    RestoreDC(dc, -1);
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(brush));
}

// A window's context draws only where the window is visible: here two
// rectangles of the screen, with the context's origin at (10, 10).
TEST_F(DeviceContextTest, DrawingIsClippedToTheVisibleRectangles) {
    // These are screen coordinates, with the right and bottom edges left out: the first covers
    // columns 10 to 19, the second 25 to 29.
    const std::vector<RECT> visible = {{10, 10, 20, 20}, {25, 10, 30, 40}};
    const HDC dc = plat::gdi::open_screen_dc(0x1234, POINT{10, 10}, visible);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(plat::gdi::window_of_dc(dc), 0x1234);
    // The origin is packed into one value, x in the low word and y in the high word.
    EXPECT_EQ(GetDCOrg(dc), static_cast<DWORD>(MAKELONG(10, 10)));
    const HDC screen = screen_dc();
    const RECT all{0, 0, kScreenWidth, kScreenHeight};
    FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The generation is a counter that has to grow when drawing changes the screen.
    const std::uint64_t generation = plat::gdi::screen_generation();
    // Moved by the origin, this spans screen pixels 0 to 109 and so covers both visible rectangles
    // with room around them. What stays white is due to clipping.
    const RECT everything{-10, -10, 100, 100};
    FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_GT(plat::gdi::screen_generation(), generation);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool inside = (x >= 10 && x < 20 && y >= 10 && y < 20) || (x >= 25 && x < 30 && y >= 10 && y < 40);
            // ASSERT stops at the first wrong pixel, where EXPECT could report thousands.
            ASSERT_EQ(screen_color(x, y), inside ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x << "," << y;
        }
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 12, 0), CLR_INVALID);  // screen (22, 10) lies between the two
    RECT box{};
    // The box comes back in the window's own coordinates: the right edge is 30 - 10 = 20 and the
    // bottom 40 - 10 = 30.
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 30);

    // The window moves: the same context now covers another part of the screen.
    plat::gdi::set_screen_dc_area(dc, POINT{40, 0}, {{40, 0, 42, 2}});
    // One rectangle is left, so the region is simple again, and its right edge is 42 - 40 = 2.
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 2);
    EXPECT_TRUE(SetPixel(dc, 1, 1, RGB(0, 0, 0)) != CLR_INVALID);
    EXPECT_EQ(screen_color(41, 1), RGB(0, 0, 0));
    EXPECT_FALSE(DeleteDC(dc));  // the window system frees its own contexts
    EXPECT_TRUE(plat::gdi::close_screen_dc(dc));
    EXPECT_FALSE(plat::gdi::close_screen_dc(dc));
}

TEST_F(DeviceContextTest, ClipRectanglesAreInLogicalUnitsAndCombine) {
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(20, 20, 8, &bitmap);
    SetWindowOrg(dc, 5, 5);  // logical (5, 5) is pixel (0, 0)
    // In pixels this keeps 0 to 9 in both directions, since each logical value is 5 more than its
    // pixel.
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 15, 15), SIMPLEREGION);
    // Logical 8 to 10 takes out pixels 3 and 4. The hole makes the region complex, but its
    // bounding box below does not change.
    EXPECT_EQ(ExcludeClipRect(dc, 8, 8, 10, 10), COMPLEXREGION);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 15);
    // The fill covers pixels -5 to 34, more than the whole bitmap, so the clip region alone
    // decides what turns white.
    PatBlt(dc, 0, 0, 40, 40, WHITENESS);
    const auto pixels = raw_pixels(bitmap);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 20 + x)]; };
    EXPECT_EQ(at(0, 0), 0xFFu);
    EXPECT_EQ(at(9, 9), 0xFFu);
    EXPECT_EQ(at(3, 3), 0u);  // excluded
    EXPECT_EQ(at(10, 10), 0u);  // outside the intersection
    // PtVisible takes logical points: (8, 8) is the excluded pixel (3, 3), while (7, 7) is pixel
    // (2, 2), just before the hole.
    EXPECT_FALSE(PtVisible(dc, 8, 8));
    EXPECT_TRUE(PtVisible(dc, 7, 7));

    const HRGN region = keep(CreateRectRgn(0, 0, 2, 2));
    const HRGN other = keep(CreateRectRgn(18, 18, 20, 20));
    // The target is also the first source, so the result must be worked out before the target is
    // overwritten.
    EXPECT_EQ(CombineRgn(region, region, other, RGN_OR), COMPLEXREGION);
    // Region coordinates are device pixels that the window origin does not shift. Selecting the
    // region replaces the earlier clip instead of narrowing it, so the box reaches pixel 20,
    // logical 25.
    EXPECT_EQ(SelectClipRgn(dc, region), COMPLEXREGION);
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);  // device (0, 0) is logical (5, 5)
    EXPECT_EQ(box.bottom, 25);
    // Passing 0 removes the clip and leaves the whole bitmap as one rectangle.
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(region, region, other, RGN_DIFF), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(region, region, region, RGN_XOR), NULLREGION);
    // RGN_AND needs two sources; RGN_COPY ignores the second and may be given 0.
    EXPECT_EQ(CombineRgn(region, region, 0, RGN_AND), ERROR);
}

TEST_F(DeviceContextTest, RegionsFillFrameAndInvert) {
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(8, 4, 8, &bitmap);
    const HRGN region = keep(CreateRectRgn(0, 0, 3, 3));
    const HRGN other = keep(CreateRectRgn(5, 1, 8, 4));
    CombineRgn(region, region, other, RGN_OR);
    EXPECT_EQ(plat::gdi::region_rects(region).size(), 2u);
    // A context handle is not a region, and the answer is an empty list.
    EXPECT_TRUE(plat::gdi::region_rects(dc).empty());
    const RECT inside{6, 2, 7, 3};
    // Columns 3 and 4 are the gap between the two squares. The rectangle lies inside the bounding
    // box of the region, so a test against the box alone would wrongly say yes.
    const RECT outside{3, 0, 5, 4};
    EXPECT_TRUE(RectInRegion(region, &inside));
    EXPECT_FALSE(RectInRegion(region, &outside));
    EXPECT_FALSE(EqualRgn(region, other));
    // CombineRgn writes into an existing region, so an empty one is made to receive the copy.
    const HRGN same = keep(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(same, region, 0, RGN_COPY);
    EXPECT_TRUE(EqualRgn(region, same));

    EXPECT_TRUE(FillRgn(dc, region, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    const std::vector<std::uint32_t> filled = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(raw_pixels(bitmap), filled);
    // Inverting turns 0xFF into 0 inside the region and leaves the zeros around it, which gives an
    // empty bitmap for the frame test.
    EXPECT_TRUE(InvertRgn(dc, region));
    EXPECT_EQ(raw_pixels(bitmap), std::vector<std::uint32_t>(32, 0));
    EXPECT_TRUE(FrameRgn(dc, other, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 1, 1));
    const auto framed = raw_pixels(bitmap);
    EXPECT_EQ(framed[1 * 8 + 5], 0xFFu);
    EXPECT_EQ(framed[2 * 8 + 6], 0u);  // the middle of a 3 x 3 square stays
    EXPECT_EQ(framed[3 * 8 + 7], 0xFFu);
}

TEST_F(DeviceContextTest, OriginsMoveLogicalCoordinatesOntoPixels) {
    HBITMAP bitmap = 0;
    const HDC dc = bitmap_dc(10, 10, 8, &bitmap);
    EXPECT_EQ(SetViewportOrg(dc, 3, 4), 0u);
    EXPECT_EQ(SetWindowOrg(dc, 1, 1), 0u);
    EXPECT_EQ(GetViewportOrg(dc), static_cast<DWORD>(MAKELONG(3, 4)));
    SetPixel(dc, 1, 1, RGB(255, 255, 255));
    // The pixel is logical minus window origin plus viewport origin: x is 1 - 1 + 3 = 3 and y is 1
    // - 1 + 4 = 4.
    EXPECT_EQ(raw_pixels(bitmap)[4 * 10 + 3], 0xFFu);
    POINT p{1, 1};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    DPtoLP(dc, &p, 1);
    EXPECT_EQ(p.x, 1);
    MoveTo(dc, 7, 8);
    // The current position is kept in logical units; as a pixel it would be (9, 11).
    EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(7, 8)));
}

TEST_F(DeviceContextTest, DisplayContextsNeedTheDisplayDriver) {
    EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(CreateDC(nullptr, nullptr, nullptr, nullptr), 0);
    // The driver name is matched without regard to case.
    const HDC info = CreateIC("display", nullptr, nullptr, nullptr);
    ASSERT_NE(info, 0);
    EXPECT_EQ(GetDeviceCaps(info, HORZRES), kScreenWidth);
    // An information context answers questions about the device but has no pixels to read.
    EXPECT_EQ(GetPixel(info, 0, 0), CLR_INVALID);
    EXPECT_TRUE(DeleteDC(info));
    EXPECT_FALSE(DeleteDC(info));
}

}  // namespace
}  // namespace velm::testing
