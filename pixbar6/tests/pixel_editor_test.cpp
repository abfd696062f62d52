// The pixel editor, pixel by pixel: its zoom and grid, the three tools with
// the mouse, the image operations and the one level of undo.
#include <gtest/gtest.h>

#include "bitmap_tools.h"
#include "control_fixture.h"
#include "pixel_editor.h"
#include "testing/ui.h"

namespace pixbar6::testing {
namespace {

namespace ui = velm::testing::ui;

// Screen colours are written 0xRRGGBB, while RGB() puts red in the low byte: a pixel painted with
// RGB(255, 0, 0) is compared with 0xFF0000 below.
constexpr std::uint32_t kScreenBlack = 0x000000;
constexpr std::uint32_t kScreenDarkGrey = 0x808080;
constexpr std::uint32_t kScreenLightGrey = 0xC0C0C0;

class PixelEditorTest : public ControlTest {
protected:
    HWND make_editor(int width = 240, int height = 160) {
        return create(kEditorClass, RECT{10, 10, 10 + width, 10 + height}, 108);
    }
    // The bitmap is deleted as soon as the command returns, so the editor has to work from pixels
    // of its own afterwards. The pump lets the repaint happen before a test reads the screen.
    void give(HWND editor, const std::vector<std::string>& rows) {
        const HBITMAP image = bitmap_from_rows(rows);
        send_command(editor, kEditorTakeImage, image);
        DeleteObject(image);
        pump();
    }
    // Width and height must be those of the image last given. The bitmap starts out black, so a
    // command that copied nothing would show up as rows of 'K'.
    std::vector<std::string> image_of(HWND editor, int width, int height) {
        const HBITMAP copy = solid_bitmap(width, height, RGB(0, 0, 0));
        send_command(editor, kEditorCopyImage, copy);
        std::vector<std::string> rows = rows_of(copy);
        DeleteObject(copy);
        return rows;
    }
    // The middle of the cell of pixel (column, row) at zoom `z`, in client coordinates.
    static POINT cell_middle(int column, int row, int z) { return POINT{column * z + 1 + z / 2, row * z + 1 + z / 2}; }
    void click(HWND editor, POINT at, bool left = true) {
        ui::click(editor, at, left ? plat::user::MouseButton::Left : plat::user::MouseButton::Right);
        pump();
    }
};

std::vector<std::string> rows(int width, int height, char fill) {
    return std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), fill));
}

TEST_F(PixelEditorTest, TheZoomFitsTheImageIntoTheControl) {
    struct Case {
        int control_width, control_height, image_width, image_height, zoom;
    };
    // The zoom is the smaller of (control width - 3) / image width and (control height - 3) /
    // image height, both rounded down. The second case gives 237 / 16 = 14 against 297 / 15 = 19,
    // so the width decides; the last gives 97 / 24 = 4 against 77 / 23 = 3, so the height does.
    const Case cases[] = {
        {240, 160, 16, 15, 10},  // 237 / 16 = 14 by width, then 157 / 15 by height
        {240, 300, 16, 15, 14},
        {100, 100, 24, 23, 4},
        {100, 80, 24, 23, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control_width << " x " << c.control_height);
        const HWND editor = make_editor(c.control_width, c.control_height);
        give(editor, rows(c.image_width, c.image_height, 'W'));
        // Cells start at coordinate 1, so the closing line lies at size * zoom + 1. For 16 pixels
        // at zoom 10 that is 161, and 162 must already be background.
        const int right = c.image_width * c.zoom + 1, bottom = c.image_height * c.zoom + 1;
        EXPECT_EQ(pixel_of(editor, right, 3), kScreenBlack) << "the frame's right edge";
        EXPECT_EQ(pixel_of(editor, right + 1, 3), kScreenLightGrey) << "nothing beyond the frame";
        EXPECT_EQ(pixel_of(editor, 3, bottom), kScreenBlack) << "the frame's bottom edge";
        EXPECT_EQ(pixel_of(editor, 3, bottom + 1), kScreenLightGrey);
        // Every case makes its editor at the same place, so the old one has to go before the next
        // is measured.
        DestroyWindow(editor);
    }
}

TEST_F(PixelEditorTest, GridLinesAreDarkGreyRoundBlackPixelsAndBlackRoundOthers) {
    const HWND editor = make_editor();
    std::vector<std::string> image = rows(16, 15, 'W');
    image[0][0] = 'K';
    image[2][3] = 'R';
    give(editor, image);
    // The default control of 240 x 160 gives a 16 x 15 image this zoom: 237 / 16 = 14, but 157 /
    // 15 = 10.
    constexpr int z = 10;
    struct Case {
        int column, row;
        std::uint32_t line, inside;
    };
    // Only the black pixel gets dark grey lines, where black ones could not be told from its
    // inside. The white, the red and the last pixel of the image have black lines.
    const Case cases[] = {
        {0, 0, kScreenDarkGrey, 0x000000},
        {1, 0, kScreenBlack, 0xFFFFFF},
        {3, 2, kScreenBlack, 0xFF0000},
        {15, 14, kScreenBlack, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pixel " << c.column << ", " << c.row);
        // The grid line takes the first column and row of a cell and the pixel's colour the other
        // nine. Pixel (3, 2) has its lines at x = 31 and y = 21 and its inside from (32, 22) to
        // (40, 30), the two corners read below.
        const int x = c.column * z + 1, y = c.row * z + 1;
        EXPECT_EQ(pixel_of(editor, x, y + 5), c.line) << "left edge";
        EXPECT_EQ(pixel_of(editor, x + 5, y), c.line) << "top edge";
        EXPECT_EQ(pixel_of(editor, x + 1, y + 1), c.inside);
        EXPECT_EQ(pixel_of(editor, x + z - 1, y + z - 1), c.inside);
    }
    // The last row and column have no neighbour whose line would close them, so one more line is
    // expected at 15 * 10 + 1 = 151 and at 16 * 10 + 1 = 161.
    EXPECT_EQ(pixel_of(editor, 5, 15 * z + 1), kScreenBlack) << "the grid is closed at the bottom";
    EXPECT_EQ(pixel_of(editor, 16 * z + 1, 5), kScreenBlack) << "and at the right";
}

TEST_F(PixelEditorTest, PencilPaintsOnePixelInTheColourOfTheButton) {
    const HWND editor = make_editor();
    give(editor, rows(16, 15, 'W'));
    send_command(editor, kEditorTool, kPencil);
    send_command(editor, kEditorLeftColour, RGB(255, 0, 0));
    send_command(editor, kEditorRightColour, RGB(0, 0, 0));
    // Notices from the setup commands are dropped here, so the count of two below is one for each
    // click.
    forget_notices();
    // cell_middle gives (36, 46) here: 3 * 10 + 1 + 5 across and 4 * 10 + 1 + 5 down. The second
    // click takes the last pixel of the image with the right button, which tests the other colour
    // and the far corner together.
    click(editor, cell_middle(3, 4, 10));
    click(editor, cell_middle(15, 14, 10), false);
    std::vector<std::string> expected = rows(16, 15, 'W');
    expected[4][3] = 'R';
    expected[14][15] = 'K';
    EXPECT_EQ(image_of(editor, 16, 15), expected);
    EXPECT_EQ(notices_with(kEditorImageChanged).size(), 2u);
    EXPECT_EQ(pixel_of(editor, 3 * 10 + 5, 4 * 10 + 5), 0xFF0000u);
    // Painting changes the inside only: x = 31 is the cell's line and stays black round red. The
    // cell painted black needs its line redrawn in dark grey, which the next check reads at x =
    // 151.
    EXPECT_EQ(pixel_of(editor, 3 * 10 + 1, 4 * 10 + 5), kScreenBlack) << "the cell's grid line";
    EXPECT_EQ(pixel_of(editor, 15 * 10 + 1, 14 * 10 + 5), kScreenDarkGrey) << "round a black pixel";
    EXPECT_FALSE(notices_with(kEditorMouseMoved).empty());
}

TEST_F(PixelEditorTest, BrushAtTheCornerPaintsTheFourPixelsInsideAndTellsOnceAtTheEnd) {
    const HWND editor = make_editor();
    give(editor, rows(16, 15, 'W'));
    send_command(editor, kEditorTool, kBrush);
    send_command(editor, kEditorLeftColour, RGB(0, 0, 255));
    forget_notices();
    // The point (2, 2) lies in the cell of pixel (0, 0). Only pixels 0 and 1 in each direction may
    // change, so whatever the brush covers beyond the left and top edges must be dropped and not
    // wrap round or reach the frame.
    click(editor, POINT{2, 2});
    std::vector<std::string> expected = rows(16, 15, 'W');
    expected[0][0] = expected[0][1] = expected[1][0] = expected[1][1] = 'B';
    EXPECT_EQ(image_of(editor, 16, 15), expected);
    EXPECT_EQ(notices_with(kEditorImageChanged).size(), 1u) << "one notice, when the button comes up";
    EXPECT_EQ(pixel_of(editor, 0, 5), kScreenBlack) << "the frame stays";
    EXPECT_EQ(pixel_of(editor, 5, 0), kScreenBlack);
}

TEST_F(PixelEditorTest, BucketFillsTheAreaItStartsInAndNothingOfTheSameColour) {
    const HWND editor = make_editor();
    const std::vector<std::string> ring = {
        "WWWWWW", "WKKKKW", "WKWWKW", "WKWWKW", "WKKKKW", "WWWWWW",
    };
    give(editor, ring);
    send_command(editor, kEditorTool, kPaintBucket);
    send_command(editor, kEditorLeftColour, RGB(255, 0, 0));
    send_command(editor, kEditorRightColour, RGB(255, 255, 255));
    // The zoom is 26 here, so x = 35 falls in column 1 of the top row, a white pixel. Filling
    // white with white must end at once and leave the image as it was.
    click(editor, POINT{35, 3}, false);  // white on white
    EXPECT_EQ(image_of(editor, 6, 6), ring);
    // This repeats the editor's zoom rule for a 6 x 6 image: 237 / 6 = 39 by width, 157 / 6 = 26
    // by height, and the smaller one counts.
    const int z = (240 - 3) / 6 < (160 - 3) / 6 ? (240 - 3) / 6 : (160 - 3) / 6;
    click(editor, cell_middle(2, 2, z));
    const std::vector<std::string> filled = {
        "WWWWWW", "WKKKKW", "WKRRKW", "WKRRKW", "WKKKKW", "WWWWWW",
    };
    EXPECT_EQ(image_of(editor, 6, 6), filled);
    // This fill starts outside the black ring, in the bottom left corner. It has to run all the
    // way round the border, and the ring must keep its colour.
    click(editor, cell_middle(0, 5, z));
    const std::vector<std::string> outside = {
        "RRRRRR", "RKKKKR", "RKRRKR", "RKRRKR", "RKKKKR", "RRRRRR",
    };
    EXPECT_EQ(image_of(editor, 6, 6), outside);
}

// A square image whose pixels tell apart every position of the n x n part.
std::vector<std::string> marked(int width, int height) {
    // The three marks round the origin differ, so a turn cannot pass for a mirror image or for a
    // turn the other way.
    std::vector<std::string> image = rows(width, height, 'W');
    image[0][0] = 'R';
    image[0][1] = 'B';
    image[1][0] = 'Y';
    image[static_cast<std::size_t>(height - 1)][0] = 'E';
    // In the sizes used below the width is larger than the height, so this mark lies outside the
    // square that turns. It must vanish under the grey and not appear anywhere in the result.
    image[static_cast<std::size_t>(height - 1)][static_cast<std::size_t>(width - 1)] = 'K';
    return image;
}

TEST_F(PixelEditorTest, QuarterTurnsMoveTheSquareAndGreyTheRest) {
    struct Case {
        int width, height;
        WORD command;
    };
    const Case cases[] = {
        {16, 15, kEditorRotateClockwise},
        {16, 15, kEditorRotateCounterClockwise},
        {24, 22, kEditorRotateClockwise},
        {24, 22, kEditorRotateCounterClockwise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " " << c.command);
        const HWND editor = make_editor();
        const std::vector<std::string> before = marked(c.width, c.height);
        give(editor, before);
        send_command(editor, c.command);
        const std::vector<std::string> after = image_of(editor, c.width, c.height);
        // Only the square at the top left turns: 15 x 15 of a 16 x 15 image, 22 x 22 of a 24 x 22
        // one. Columns from n on are expected in light grey.
        const int n = std::min(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                if (x >= n || y >= n) {
                    EXPECT_EQ(after[y][x], 'G') << x << ", " << y;
                    continue;
                }
                const bool clockwise = c.command == kEditorRotateClockwise;
                // The old pixel that lands on (x, y).
                const int old_x = clockwise ? y : n - 1 - y;
                // The check runs backwards, from each new place to the pixel it came from, so no
                // place is left out. With n = 15 and a clockwise turn, (14, 0) reads the old (0,
                // 0), and (0, 0) reads the old (0, 14), the mark 'E'.
                const int old_y = clockwise ? n - 1 - x : x;
                EXPECT_EQ(after[y][x], before[old_y][old_x]) << x << ", " << y;
            }
        if (c.width == 16 && c.command == kEditorRotateClockwise) {
            EXPECT_EQ(after[0][14], 'R') << "(0, 0) goes to (14, 0)";
        }
        DestroyWindow(editor);
    }
}

TEST_F(PixelEditorTest, FlipsMirrorTheImage) {
    const HWND editor = make_editor();
    give(editor, {"RWB", "WWW", "KWY"});
    send_command(editor, kEditorMirrorLeftRight);
    EXPECT_EQ(image_of(editor, 3, 3), (std::vector<std::string>{"BWR", "WWW", "YWK"}));
    // The second flip works on the result of the first, so the last image is the original turned
    // by half a circle.
    send_command(editor, kEditorMirrorTopBottom);
    EXPECT_EQ(image_of(editor, 3, 3), (std::vector<std::string>{"YWK", "WWW", "BWR"}));
}

TEST_F(PixelEditorTest, ShiftsMoveOnlyWhenTheFallingEdgeIsLightGrey) {
    struct Case {
        WORD command;
        std::vector<std::string> before, after;
    };
    // The first four cases push out an edge that is all light grey, and the edge that opens is
    // filled with light grey. In the last four a single coloured pixel lies on the falling edge,
    // so the image must stay as it is.
    const Case cases[] = {
        {kEditorShiftLeft, {"GRW", "GBW", "GGG"}, {"RWG", "BWG", "GGG"}},
        {kEditorShiftRight, {"RWG", "BWG", "GGG"}, {"GRW", "GBW", "GGG"}},
        {kEditorShiftUp, {"GGG", "RWB", "KYE"}, {"RWB", "KYE", "GGG"}},
        {kEditorShiftDown, {"RWB", "KYE", "GGG"}, {"GGG", "RWB", "KYE"}},
        {kEditorShiftLeft, {"GRW", "BGW", "GGG"}, {"GRW", "BGW", "GGG"}},  // one pixel of colour on the edge
        {kEditorShiftDown, {"GGG", "GGG", "GGR"}, {"GGG", "GGG", "GGR"}},  // at the end of the edge
        {kEditorShiftUp, {"RGG", "GGG", "GGG"}, {"RGG", "GGG", "GGG"}},    // at its start
        {kEditorShiftRight, {"GGB", "GGG", "GGG"}, {"GGB", "GGG", "GGG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.command << " " << c.before[0] << "/" << c.before[1] << "/" << c.before[2]);
        const HWND editor = make_editor();
        // The black image comes first so that it becomes the undo image when the real one, of the
        // same size, replaces it. After a shift that moved, undo must give the image before the
        // shift; after a refused one it must still give black.
        give(editor, {"KKK", "KKK", "KKK"});
        give(editor, c.before);
        const bool moves = c.before != c.after;
        // The command's return value tells whether the image moved.
        EXPECT_EQ(send_command(editor, c.command), moves ? 1 : 0);
        EXPECT_EQ(image_of(editor, 3, 3), c.after);
        send_command(editor, kEditorUndo);
        EXPECT_EQ(image_of(editor, 3, 3), moves ? c.before : (std::vector<std::string>{"KKK", "KKK", "KKK"}))
            << "a refused shift leaves the undo image alone";
        DestroyWindow(editor);
    }
}

TEST_F(PixelEditorTest, UndoExchangesTheImageAndTheUndoImage) {
    const HWND editor = make_editor();
    give(editor, rows(4, 4, 'W'));
    give(editor, rows(4, 4, 'B'));
    send_command(editor, kEditorUndo);
    EXPECT_EQ(image_of(editor, 4, 4), rows(4, 4, 'W')) << "undo after a new image of the same size";
    // Clearing makes the white image the undo image. The two undos that follow change white and
    // grey back and forth, so undo also serves as redo and there is no deeper history.
    send_command(editor, kEditorClear, RGB(192, 192, 192));
    EXPECT_EQ(image_of(editor, 4, 4), rows(4, 4, 'G'));
    send_command(editor, kEditorUndo);
    EXPECT_EQ(image_of(editor, 4, 4), rows(4, 4, 'W'));
    send_command(editor, kEditorUndo);
    EXPECT_EQ(image_of(editor, 4, 4), rows(4, 4, 'G')) << "undo twice comes back to where it was";
    // The 4 x 4 undo image does not fit a 5 x 4 image, so undo must not bring it back.
    give(editor, rows(5, 4, 'R'));
    send_command(editor, kEditorUndo);
    EXPECT_EQ(image_of(editor, 5, 4), rows(5, 4, 'R')) << "an image of another size starts a new undo";
}

TEST_F(PixelEditorTest, ThePreviewShowsTheImageWithoutGridAndPaintsNothing) {
    const HWND preview = make_editor(40, 40);
    send_command(preview, kEditorDisplayOnly, 1);
    give(preview, {"KW", "WK"});
    // 37 / 2 gives zoom 18. The image then covers 1 to 36 in both directions.
    const int z = (40 - 3) / 2;
    // The pencil and a colour are set on purpose: if display-only mode were ignored, the click on
    // pixel (1, 0) would paint it red.
    send_command(preview, kEditorTool, kPencil);
    send_command(preview, kEditorLeftColour, RGB(255, 0, 0));
    forget_notices();
    click(preview, POINT{z + 3, 3});
    EXPECT_EQ(image_of(preview, 2, 2), (std::vector<std::string>{"KW", "WK"}));
    EXPECT_EQ(notices_with(kEditorClicked).size(), 1u);
    EXPECT_TRUE(notices_with(kEditorImageChanged).empty());
    EXPECT_EQ(pixel_of(preview, 1, 1), kScreenBlack);
    // At x = 19, where pixel (1, 0) begins, an editor with a grid would have a black line; here
    // the pixel's own white must start at once.
    EXPECT_EQ(pixel_of(preview, z + 1, 1), 0xFFFFFFu) << "no grid line";
    EXPECT_EQ(pixel_of(preview, 0, 3), kScreenBlack) << "the frame";
    EXPECT_EQ(pixel_of(preview, 2 * z, 3), 0xFFFFFFu) << "the image reaches the frame's last column";
    // With a grid the closing line would be at 2 * 18 + 1 = 37. Without one, that column is
    // already background.
    EXPECT_EQ(pixel_of(preview, 2 * z + 1, 3), kScreenLightGrey) << "the frame ends one pixel sooner";
}

}  // namespace
}  // namespace pixbar6::testing
