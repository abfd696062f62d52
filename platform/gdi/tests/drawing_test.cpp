/*
 * Checks the shapes that lines, rectangles, ellipses, polygons, hatches and focus frames leave in
 * a small 8-bit bitmap. The fixture selects a white pen and a dark red brush into a context on
 * that bitmap, and picture() turns the raw pixel values into text, so an expected result reads as
 * a drawing. Tests that draw several shapes call clear() in between, because earlier pixels would
 * otherwise show up in the next picture. Pens, brushes and modes that a test selects stay in force
 * for its later steps.
 */
#include <string>

#include "gdi_test_support.h"

namespace velm::testing {
namespace {

class DrawingTest : public GdiTest {
protected:
    static constexpr int kSide = 8;

    void SetUp() override {
        GdiTest::SetUp();
        // The base class is set up first because bitmap_dc and keep belong to it. The bitmap is
        // cleared before anything is read from it, so untouched pixels are known to be 0.
        dc_ = bitmap_dc(kSide, kSide, 8, &bitmap_);
        clear();
        pen_ = keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));  // index 255
        brush_ = keep(CreateSolidBrush(RGB(128, 0, 0)));          // index 1
        SelectObject(dc_, pen_);
        SelectObject(dc_, brush_);
    }
    void TearDown() override {
        // Selected objects cannot be deleted, so stock ones replace the pen and brush before the
        // base class cleans up. This also covers tests that selected a pen of their own.
        SelectObject(dc_, GetStockObject(BLACK_PEN));
        SelectObject(dc_, GetStockObject(WHITE_BRUSH));
        GdiTest::TearDown();
    }
    // Writes 0 without using the selected pen or brush. It draws through the context, so an origin
    // or a clip set by a test would affect it too.
    void clear() { PatBlt(dc_, 0, 0, kSide, kSide, BLACKNESS); }

    // The bitmap as rows of text: '#' pen (white), 'o' brush, '.' untouched, '?' anything else.
    std::string picture() const {
        std::string out;
        const auto pixels = raw_pixels(bitmap_);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const auto v = pixels[static_cast<std::size_t>(y * kSide + x)];
                out += v == 255 ? '#' : v == 1 ? 'o' : v == 0 ? '.' : '?';
            }
            // The line break makes each row kSide + 1 = 9 characters long, so pixel (x, y) is at y
            // * 9 + x; the tests index and cut the text by that.
            out += '\n';
        }
        return out;
    }

    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
    HPEN pen_ = 0;
    HBRUSH brush_ = 0;
};

struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    const char* picture;
};

// The end point is never drawn.
const LineCase kLines[] = {
    {"right", {1, 1}, {5, 1}, "........\n.####...\n........\n........\n........\n........\n........\n........\n"},
    {"left", {5, 2}, {1, 2}, "........\n........\n..####..\n........\n........\n........\n........\n........\n"},
    {"down", {0, 0}, {0, 3}, "#.......\n#.......\n#.......\n........\n........\n........\n........\n........\n"},
    {"diagonal", {0, 0}, {4, 4}, "#.......\n.#......\n..#.....\n...#....\n........\n........\n........\n........\n"},
    {"shallow", {0, 0}, {6, 2}, "##......\n..###...\n.....#..\n........\n........\n........\n........\n........\n"},
    {"point", {3, 3}, {3, 3}, "........\n........\n........\n........\n........\n........\n........\n........\n"},
};

TEST_F(DrawingTest, LinesLeaveOutTheirEndPoint) {
    for (const LineCase& line : kLines) {
        SCOPED_TRACE(line.name);
        clear();
        MoveTo(dc_, line.from.x, line.from.y);
        EXPECT_TRUE(LineTo(dc_, line.to.x, line.to.y));
        EXPECT_EQ(picture(), line.picture);
        // The position moves to the end point although that pixel is not drawn. The next line
        // starts there and draws it, so joined lines touch it once.
        EXPECT_EQ(GetCurrentPosition(dc_), static_cast<DWORD>(MAKELONG(line.to.x, line.to.y)));
    }
}

TEST_F(DrawingTest, PolylineJoinsItsPointsDrawingEachCornerOnce) {
    SetROP2(dc_, R2_XORPEN);  // a pixel drawn twice would vanish
    // The last point repeats the first. Each side leaves its end to the next one, and the final
    // end (1, 1) was drawn by the first side.
    const POINT points[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}};
    EXPECT_TRUE(Polyline(dc_, points, 5));
    EXPECT_EQ(picture(), "........\n.######.\n.#....#.\n.#....#.\n.#....#.\n.#....#.\n.######.\n........\n");
    // One point makes no line, and the call reports failure.
    EXPECT_FALSE(Polyline(dc_, points, 1));
}

TEST_F(DrawingTest, RectanglesFramePenInsideAndFillBrushWithin) {
    // The right and bottom edges are left out, so the box covers columns 1 to 6 and rows 1 to 5.
    Rectangle(dc_, 1, 1, 7, 6);
    EXPECT_EQ(picture(), "........\n.######.\n.#oooo#.\n.#oooo#.\n.#oooo#.\n.######.\n........\n........\n");

    clear();
    const HPEN wide = keep(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
    SelectObject(dc_, wide);
    // The box covers pixels 0 to 6, and the pen of width 2 lies wholly inside it, which leaves 7 -
    // 2 * 2 = 3 pixels for the brush.
    Rectangle(dc_, 0, 0, 7, 7);
    EXPECT_EQ(picture(), "#######.\n#######.\n##ooo##.\n##ooo##.\n##ooo##.\n#######.\n#######.\n........\n");

    // Without a pen the filled area is one pixel smaller on the right and at the bottom.
    clear();
    SelectObject(dc_, GetStockObject(NULL_PEN));
    // Columns 1 to 3 and rows 1 and 2 are filled, where a pen would have reached column 4 and row
    // 3.
    Rectangle(dc_, 1, 1, 5, 4);
    EXPECT_EQ(picture(), "........\n.ooo....\n.ooo....\n........\n........\n........\n........\n........\n");

    // And without a brush only the frame is drawn.
    clear();
    SelectObject(dc_, pen_);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, 0, 0, 4, 3);
    EXPECT_EQ(picture(), "####....\n#..#....\n####....\n........\n........\n........\n........\n........\n");
}

TEST_F(DrawingTest, DottedPensDrawDashesAndFillGapsWhenOpaque) {
    const HPEN dots = keep(CreatePen(PS_DOT, 1, RGB(255, 255, 255)));
    SelectObject(dc_, dots);
    // The background matches the brush colour, so filled gaps appear as 'o' in the picture.
    SetBkColor(dc_, RGB(128, 0, 0));
    SetBkMode(dc_, TRANSPARENT);
    MoveTo(dc_, 0, 0);
    LineTo(dc_, 8, 0);
    SetBkMode(dc_, OPAQUE);
    MoveTo(dc_, 0, 1);
    LineTo(dc_, 8, 1);
    // The pattern is three pixels on and three off, starting afresh at each MoveTo. The
    // transparent line leaves its gaps alone; the opaque one fills them.
    EXPECT_EQ(picture().substr(0, 18), "###...##\n###ooo##\n");
    clear();
    // The mode is still opaque here, yet a null pen must not paint the background either.
    SelectObject(dc_, GetStockObject(NULL_PEN));
    MoveTo(dc_, 0, 0);
    LineTo(dc_, 8, 0);
    EXPECT_EQ(picture().substr(0, 9), "........\n");
}

TEST_F(DrawingTest, FillFrameAndInvertWorkOnRectanglesWithoutTheEdge) {
    const RECT r{1, 1, 4, 4};
    EXPECT_TRUE(FillRect(dc_, &r, brush_));
    EXPECT_EQ(picture().substr(0, 36), "........\n.ooo....\n.ooo....\n.ooo....\n");
    clear();
    const RECT frame{0, 0, 5, 4};
    EXPECT_TRUE(FrameRect(dc_, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    EXPECT_EQ(picture().substr(0, 45), "#####...\n#...#...\n#...#...\n#####...\n........\n");
    // The inverted square meets the frame in row 3, so its columns 1 to 3 go dark there while the
    // empty middle of rows 1 and 2 turns white.
    InvertRect(dc_, &r);
    EXPECT_EQ(picture().substr(0, 45), "#####...\n#####...\n#####...\n#...#...\n........\n");
    // A system colour number plus one stands for its brush.
    const RECT corner{7, 7, 8, 8};
    EXPECT_TRUE(FillRect(dc_, &corner, static_cast<HBRUSH>(COLOR_WINDOW + 1)));
    EXPECT_EQ(picture()[7 * (kSide + 1) + 7], '#');
}

TEST_F(DrawingTest, FocusRectanglesVanishWhenDrawnAgain) {
    const RECT r{0, 0, 6, 5};
    const auto before = raw_pixels(bitmap_);
    // On the frame, the pixels whose x + y is even are inverted. Since the pattern depends on
    // position alone, drawing again inverts the same pixels and restores them.
    DrawFocusRect(dc_, &r);
    // Every other pixel of the frame is inverted.
    EXPECT_EQ(picture(), "#.#.#...\n.....#..\n#.......\n.....#..\n#.#.#...\n........\n........\n........\n");
    DrawFocusRect(dc_, &r);
    EXPECT_EQ(raw_pixels(bitmap_), before);
}

TEST_F(DrawingTest, EllipsesStayInsideTheirBoxAndAreSymmetric) {
    Ellipse(dc_, 0, 0, 8, 8);
    const std::string p = picture();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const char here = p[static_cast<std::size_t>(y * (kSide + 1) + x)];
            // Compares each pixel with its mirror image, column 7 - x here and row 7 - y on the
            // next line, so no exact outline is fixed.
            EXPECT_EQ(here, p[static_cast<std::size_t>(y * (kSide + 1) + (kSide - 1 - x))]) << x << "," << y;
            EXPECT_EQ(here, p[static_cast<std::size_t>((kSide - 1 - y) * (kSide + 1) + x)]) << x << "," << y;
        }
    EXPECT_EQ(p[0], '.');                      // the corners stay clear
    EXPECT_EQ(p[3 * (kSide + 1) + 3], 'o');    // the middle is filled
    EXPECT_EQ(p[3 * (kSide + 1) + 0], '#');    // the edge is drawn
}

TEST_F(DrawingTest, PolygonsFillByTheAlternateRule) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    const POINT square[] = {{1, 1}, {7, 1}, {7, 7}, {1, 7}};
    Polygon(dc_, square, 4);
    // The null pen leaves just the filled area, columns and rows 1 to 6. Rectangle with a null pen
    // would stop one pixel earlier on the right and at the bottom.
    EXPECT_EQ(picture(), "........\n.oooooo.\n.oooooo.\n.oooooo.\n.oooooo.\n.oooooo.\n.oooooo.\n........\n");
}

TEST_F(DrawingTest, HatchesShowTheBackgroundOnlyWhenOpaque) {
    const LOGBRUSH logical{BS_HATCHED, RGB(255, 255, 255), HS_CROSS};
    const HBRUSH cross = keep(CreateBrushIndirect(&logical));
    ASSERT_NE(cross, 0);
    LOGBRUSH back{};
    EXPECT_EQ(GetObject(cross, sizeof(back), &back), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(back.lbHatch, HS_CROSS);
    const RECT all{0, 0, kSide, kSide};
    SetBkColor(dc_, RGB(128, 0, 0));
    FillRect(dc_, &all, cross);
    // The pattern repeats after 8 pixels, with its lines in column 7 and row 7. The background
    // colour fills the rest because the mode is opaque.
    EXPECT_EQ(picture(), "ooooooo#\nooooooo#\nooooooo#\nooooooo#\nooooooo#\nooooooo#\nooooooo#\n########\n");
    clear();
    SetBkMode(dc_, TRANSPARENT);
    FillRect(dc_, &all, cross);
    EXPECT_EQ(picture(), ".......#\n.......#\n.......#\n.......#\n.......#\n.......#\n.......#\n########\n");
    // The brush origin moves the pattern.
    clear();
    // The lines move from column 7 to (7 + 2) mod 8 = 1 and from row 7 to (7 + 3) mod 8 = 2.
    SetBrushOrg(dc_, 2, 3);
    FillRect(dc_, &all, cross);
    EXPECT_EQ(picture(), ".#......\n.#......\n########\n.#......\n.#......\n.#......\n.#......\n.#......\n");
    EXPECT_EQ(CreateHatchBrush(9, 0), 0);
}

TEST_F(DrawingTest, HugeCoordinatesAreClippedNotOverflowed) {
    // 15 below the largest 32-bit int, so a width of 2 * kFar or a sum of two such values does not
    // fit in 32 bits.
    constexpr int kFar = 0x7FFFFFF0;
    SelectObject(dc_, GetStockObject(NULL_PEN));
    EXPECT_TRUE(Rectangle(dc_, -kFar, -kFar, kFar, kFar));
    EXPECT_EQ(picture(), "oooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\n");
    clear();
    EXPECT_TRUE(Ellipse(dc_, -kFar, -kFar, kFar, kFar));
    EXPECT_EQ(picture()[4 * (kSide + 1) + 4], 'o');
    clear();
    SelectObject(dc_, pen_);
    MoveTo(dc_, -kFar, -kFar);
    EXPECT_TRUE(LineTo(dc_, -kFar, kFar));  // far to the left: nothing to draw, and no long walk
    EXPECT_EQ(picture(), "........\n........\n........\n........\n........\n........\n........\n........\n");
    // Position plus size overflows upwards here and downwards on the next line; both calls succeed
    // with nothing to draw.
    EXPECT_TRUE(PatBlt(dc_, kFar, kFar, kFar, kFar, WHITENESS));
    EXPECT_TRUE(PatBlt(dc_, -kFar, -kFar, -kFar, -kFar, WHITENESS));
    // The viewport origin is added to the logical point, so the sum has to be formed in a wider
    // type or checked; the pixel is far outside and is refused.
    SetViewportOrg(dc_, kFar, kFar);
    EXPECT_EQ(SetPixel(dc_, kFar, kFar, RGB(255, 255, 255)), CLR_INVALID);
}

TEST_F(DrawingTest, PixelsAreSetToTheNearestColourAndReadBack) {
    // The result is the colour stored, not the one asked for.
    EXPECT_EQ(SetPixel(dc_, 2, 3, RGB(250, 5, 5)), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 2, 3), RGB(255, 0, 0));
    // Column 8 is one past the last, and -1 below is one before the first.
    EXPECT_EQ(SetPixel(dc_, 8, 0, RGB(255, 0, 0)), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc_, -1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(0x7777, 0, 0), CLR_INVALID);
}

}  // namespace
}  // namespace velm::testing
