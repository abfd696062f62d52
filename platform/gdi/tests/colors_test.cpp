/*
 * Checks how the display turns requested colours into shown ones at 1, 4, 8 and 24 bits per pixel,
 * and what it reports about itself through capabilities, metrics and system colours. A test picks
 * a depth with set_depth, fetches a screen context and compares what the drawing calls return with
 * what the screen then holds. Logical palettes add colours of their own beside the static ones.
 * The last two tests work on the screen as a whole, saving it as an image and switching its mode.
 */
#include <fstream>

#include "gdi_test_support.h"

namespace velm::testing {
namespace {

class ColorsTest : public GdiTest {};

struct ShownCase {
    COLORREF asked;
    COLORREF on_16_colours;
    COLORREF on_256_colours;
};

// Plain colours show as the nearest colour the display has: one of the 16
// VGA colours, or one of the 20 static colours of a 256-colour display.
const ShownCase kShown[] = {
    {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
    {RGB(250, 10, 10), RGB(255, 0, 0), RGB(255, 0, 0)},
    {RGB(192, 220, 192), RGB(192, 192, 192), RGB(192, 220, 192)},  // money green is static at 256
    {RGB(100, 100, 100), RGB(128, 128, 128), RGB(128, 128, 128)},
    {RGB(0, 0, 140), RGB(0, 0, 128), RGB(0, 0, 128)},
    {RGB(255, 251, 240), RGB(255, 255, 255), RGB(255, 251, 240)},
};

TEST_F(ColorsTest, ScreenPixelsShowTheNearestColourOfTheDisplay) {
    for (int depth : {4, 8}) {
        set_depth(depth);
        const HDC screen = screen_dc();
        EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), depth);
        // A fresh column for each colour, so within one depth a write that did nothing cannot pass
        // on the pixel left by the case before.
        int x = 0;
        for (const ShownCase& c : kShown) {
            SCOPED_TRACE("depth " + std::to_string(depth) + " colour " + std::to_string(c.asked));
            const COLORREF want = depth == 4 ? c.on_16_colours : c.on_256_colours;
            // Four routes must agree: the colour SetPixel reports, the pixel read back, the match
            // made without drawing, and the screen itself. RGB(100, 100, 100) is 28 away from the
            // grey 128 in each channel but 100 away from black, so it shows as 128.
            EXPECT_EQ(SetPixel(screen, x, 0, c.asked), want);
            EXPECT_EQ(GetPixel(screen, x, 0), want);
            EXPECT_EQ(GetNearestColor(screen, c.asked), want);
            EXPECT_EQ(screen_color(x, 0), want);
            ++x;
        }
    }
}

TEST_F(ColorsTest, MonochromeAndTrueColourScreens) {
    set_depth(1);
    HDC screen = screen_dc();
    // 200 is 55 away from white and 200 away from black, so it turns white; 40 on the next line
    // falls to black.
    EXPECT_EQ(SetPixel(screen, 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(SetPixel(screen, 1, 0, RGB(40, 40, 40)), RGB(0, 0, 0));
    EXPECT_EQ(GetDeviceCaps(screen, NUMCOLORS), 2);
    set_depth(24);
    screen = screen_dc();
    EXPECT_EQ(SetPixel(screen, 0, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(screen, 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(screen_color(0, 0), RGB(1, 2, 3));
}

TEST_F(ColorsTest, LogicalPalettesRealiseIntoTheSystemPalette) {
    const HDC screen = screen_dc();
    // LOGPALETTE ends in an array declared with one entry, so a palette of three needs a larger
    // buffer than the struct itself.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 3;
    logical->palPalEntry[0] = {12, 34, 56, 0};
    logical->palPalEntry[1] = {255, 0, 0, 0};  // a static colour already
    logical->palPalEntry[2] = {200, 100, 50, 0};
    const HPALETTE palette = keep(CreatePalette(logical));
    ASSERT_NE(palette, 0);
    const HPALETTE old = SelectPalette(screen, palette, FALSE);
    EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
    // The result counts the entries that took new places in the system palette. Entry 1 matches
    // the static red, so three entries give 2.
    EXPECT_EQ(RealizePalette(screen), 2u);
    SetPixel(screen, 0, 0, PALETTEINDEX(0));
    SetPixel(screen, 1, 0, PALETTEINDEX(1));
    // PALETTERGB looks for the nearest entry of the selected palette: (201, 99, 52) lies within 2
    // of entry 2 in each channel and shows as (200, 100, 50).
    SetPixel(screen, 2, 0, PALETTERGB(201, 99, 52));
    EXPECT_EQ(GetPixel(screen, 0, 0), RGB(12, 34, 56));
    EXPECT_EQ(GetPixel(screen, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(screen, 2, 0), RGB(200, 100, 50));
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(190, 110, 40)), 2u);
    EXPECT_FALSE(DeleteObject(palette));  // selected
    // A selected palette refuses deletion, so the old one goes back before the test ends.
    SelectPalette(screen, old, FALSE);

    // Plain colours still go to the static colours.
    EXPECT_EQ(GetNearestColor(screen, RGB(12, 34, 56)), RGB(0, 0, 0));
    PALETTEENTRY entries[3] = {};
    // Five entries are asked for from index 1, but the palette ends at index 2, so two are copied.
    // That makes entries[1] palette entry 2, whose red is 200.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 5, entries), 2u);
    EXPECT_EQ(entries[1].peRed, 200);
    // The entries are unchanged, so the refusal below comes from the version alone.
    logical->palVersion = 0x200;
    EXPECT_EQ(CreatePalette(logical), 0);
}

TEST_F(ColorsTest, DeviceCapsDescribeTheScreen) {
    struct CapsCase {
        int depth;
        int index;
        int value;
    };
    // At 8 bits NUMCOLORS gives the 20 static colours while SIZEPALETTE gives the full 256. At 4
    // bits there is no palette to realise, so its size is 0.
    const CapsCase caps[] = {
        {8, HORZRES, kScreenWidth}, {8, VERTRES, kScreenHeight}, {8, BITSPIXEL, 8}, {8, PLANES, 1},
        {8, NUMCOLORS, 20},         {8, SIZEPALETTE, 256},         {8, NUMRESERVED, 20}, {8, LOGPIXELSX, 96},
        {8, LOGPIXELSY, 96},        {4, NUMCOLORS, 16},            {4, SIZEPALETTE, 0},  {24, BITSPIXEL, 24},
        {8, TECHNOLOGY, DT_RASDISPLAY},
    };
    for (const CapsCase& c : caps) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + " index " + std::to_string(c.index));
        set_depth(c.depth);
        EXPECT_EQ(GetDeviceCaps(screen_dc(), c.index), c.value);
    }
    // Set again so that the raster flags do not depend on the depth of the last table row.
    set_depth(8);
    EXPECT_TRUE(GetDeviceCaps(screen_dc(), RASTERCAPS) & RC_PALETTE);
    EXPECT_TRUE(GetDeviceCaps(screen_dc(), RASTERCAPS) & RC_STRETCHBLT);
    EXPECT_EQ(GetDeviceCaps(0x4321, HORZRES), 0);
}

TEST_F(ColorsTest, SystemMetricsAreThoseOfAVgaDisplay) {
    const std::pair<int, int> metrics[] = {
        {SM_CXSCREEN, kScreenWidth}, {SM_CYSCREEN, kScreenHeight}, {SM_CXICON, 32}, {SM_CYICON, 32},
        {SM_CXCURSOR, 32},           {SM_CYCAPTION, 20},           {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
        {SM_CXFRAME, 4},             {SM_CYFRAME, 4},              {SM_CYMENU, 18},  {SM_CXVSCROLL, 17},
        {SM_CYHSCROLL, 17},          {SM_CXDLGFRAME, 4},           {SM_CXSIZE, 18},  {SM_SWAPBUTTON, 0},
        {SM_CXDOUBLECLK, 4},         {SM_MOUSEPRESENT, 1},
    };
    for (auto [index, value] : metrics) EXPECT_EQ(GetSystemMetrics(index), value) << "metric " << index;
}

TEST_F(ColorsTest, SystemColoursStartAtTheDefaultsAndCanChange) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    // 99 is no system colour. The call must still apply the valid entry beside it, and asking for
    // 99 afterwards gives 0, not RGB(4, 5, 6).
    const int indexes[] = {COLOR_WINDOW, 99};
    const COLORREF colors[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    SetSysColors(2, indexes, colors);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(99), 0u);
}

TEST_F(ColorsTest, ScreenshotsAreWrittenAsPng) {
    set_depth(4);
    const HDC screen = screen_dc();
    SetPixel(screen, 0, 0, RGB(255, 0, 0));
    const auto file = root() / "shot.png";
    ASSERT_TRUE(plat::gdi::save_screen_png(file));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG signature holds the letters in bytes 1 to 3, after a leading byte that is not text.
    // The buffer starts zeroed, so a failed read fails the comparison too.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // The directory does not exist, and saving must report that instead of creating it.
    EXPECT_FALSE(plat::gdi::save_screen_png(root() / "missing" / "shot.png"));
}

TEST_F(ColorsTest, ScreenModesOutsideTheSupportedOnesAreIgnored) {
    // A refused mode leaves the previous one in place: depth 16 is not taken and 8 stays, and the
    // zero width below keeps the old width. The third mode is valid and replaces it.
    plat::gdi::set_screen_mode({320, 200, 16});
    EXPECT_EQ(plat::gdi::screen_mode().depth, 8);
    plat::gdi::set_screen_mode({0, 200, 8});
    EXPECT_EQ(plat::gdi::screen_mode().width, kScreenWidth);
    plat::gdi::set_screen_mode({320, 200, 24});
    EXPECT_EQ(plat::gdi::screen_mode().width, 320);
    // One element for each pixel, 320 * 200 = 64000, so the buffer follows the mode.
    EXPECT_EQ(plat::gdi::screen_rgb().size(), 320u * 200u);
    EXPECT_EQ(plat::gdi::screen_rgb()[0], 0xC0C0C0u);  // the desktop colour
}

}  // namespace
}  // namespace velm::testing
