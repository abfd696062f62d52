// The colour palette, the tool box and the picture buttons.
#include <gtest/gtest.h>

#include "color_palette.h"
#include "control_fixture.h"
#include "picture_button.h"
#include "pixel_editor.h"
#include "testing/ui.h"
#include "tool_box.h"

namespace pixbar6::testing {
namespace {

namespace ui = velm::testing::ui;
using plat::user::MouseButton;

// Adds nothing to ControlTest; the name gives the palette tests their own suite, and TEST_F builds
// a fresh fixture object for each test, so no control state carries over from one to the next.
class PaletteTest : public ControlTest {};

// The cells run down each column before moving right: the index is 2 * (x / 20) + y / 20, so (45,
// 30) is column 2, row 1, index 5. Eight columns end at x = 160, and (159, 39) probes the last
// pixel of cell 15.
TEST_F(PaletteTest, ClicksPickTheColourOfTheirCellForTheirButton) {
    const HWND palette = create(kPaletteClass, RECT{10, 10, 210, 50}, 109);  // columns of 20, rows of 20
    const std::vector<Notice> at_creation = take_notices();
    ASSERT_EQ(at_creation.size(), 2u);
    EXPECT_EQ(at_creation[0].code, kPaletteLeftColour);
    EXPECT_EQ(at_creation[0].value, RGB(0, 0, 0));
    EXPECT_EQ(at_creation[1].code, kPaletteRightColour);
    EXPECT_EQ(at_creation[1].value, RGB(255, 255, 255));
    struct Case {
        POINT at;
        MouseButton button;
        WORD code;  // 0: no colour notice
        COLORREF colour;
    };
    // The order matters beyond the loop: the last left and right picks here, RGB(128, 128, 0) and
    // RGB(255, 255, 0), are what the indicator is checked for at the end.
    const Case cases[] = {
        {{45, 30}, MouseButton::Left, kPaletteLeftColour, RGB(0, 0, 255)},  // index 5
        {{5, 5}, MouseButton::Right, kPaletteRightColour, RGB(0, 0, 0)},
        {{150, 5}, MouseButton::Left, kPaletteLeftColour, RGB(128, 128, 0)},
        {{159, 39}, MouseButton::Right, kPaletteRightColour, RGB(255, 255, 0)},
        {{165, 5}, MouseButton::Left, 0, 0},   // the gap before the indicator
        {{185, 30}, MouseButton::Left, 0, 0},  // the indicator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
        forget_notices();
        ui::click(palette, c.at, c.button);
        pump();
        // Both codes are gathered, so a click that also reported the other button's colour would
        // fail the count of one below.
        std::vector<Notice> colours = notices_with(kPaletteLeftColour);
        for (const Notice& n : notices_with(kPaletteRightColour)) colours.push_back(n);
        if (c.code == 0) {
            EXPECT_TRUE(colours.empty());
            continue;
        }
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(colours[0].code, c.code);
        EXPECT_EQ(colours[0].value, c.colour);
        EXPECT_FALSE(notices_with(kPaletteMouseMoved).empty());
    }
    // The colours sit in their cells and the indicator shows the choice.
    EXPECT_EQ(pixel_of(palette, 5, 25), 0x808080u);
    // pixel_of gives 0xRRGGBB, while a COLORREF keeps red in the low byte. Yellow is therefore
    // 0xFFFF00 here but RGB(255, 255, 0), or 0x00FFFF, in the notices.
    EXPECT_EQ(pixel_of(palette, 25, 5), 0xC0C0C0u);
    EXPECT_EQ(pixel_of(palette, 145, 25), 0xFFFF00u);
    EXPECT_EQ(pixel_of(palette, 182, 20), 0x808000u) << "left colour";
    EXPECT_EQ(pixel_of(palette, 195, 20), 0xFFFF00u) << "right colour";
}

class ToolBoxTest : public ControlTest {};

TEST_F(ToolBoxTest, ClicksChooseTheToolUnderThemAndTellItsCursorFirst) {
    const HWND tools = create(kToolsClass, RECT{10, 10, 106, 42}, 110);
    const HCURSOR pencil = LoadCursor(resources, "CPENCIL"), brush = LoadCursor(resources, "CBRUSH"),
                  bucket = LoadCursor(resources, "CPAINT");
    ASSERT_NE(pencil, 0);
    std::vector<Notice> seen = take_notices();
    // At creation the tool is told before its cursor, the reverse of the order that a click must
    // give.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].code, kToolsTool);
    EXPECT_EQ(seen[0].value, kPencil);
    EXPECT_EQ(seen[1].code, kToolsCursor);
    EXPECT_EQ(seen[1].value, pencil);
    struct Case {
        int x;
        // Cursor handles and tool numbers share one list because both arrive in a notice's value;
        // comparing whole lists checks the order and the count together.
        std::vector<DWORD> tool_then_cursor;  // empty: nothing changes
    };
    // The box is 96 wide with tiles of 32, so x / 32 gives the tile: 40 is tile 1 and 64 is tile
    // 2. Each case starts from the tool the one before left: 63 is still the brush and 31 still
    // the pencil, so neither sends anything, and 100 lies past the right edge. The run must end on
    // the pencil for the pixel checks below.
    const Case cases[] = {
        {40, {brush, kBrush}}, {63, {}}, {64, {bucket, kPaintBucket}}, {5, {pencil, kPencil}}, {100, {}}, {31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        forget_notices();
        ui::click(tools, POINT{c.x, 10});
        pump();
        std::vector<DWORD> values;
        // Other notices are passed over, so only cursor and tool changes count towards the
        // expected list.
        for (const Notice& n : notices())
            if (n.code == kToolsCursor || n.code == kToolsTool) values.push_back(n.value);
        EXPECT_EQ(values, c.tool_then_cursor);
        if (!c.tool_then_cursor.empty()) {
            EXPECT_EQ(notices_with(kToolsCursor)[0].value, c.tool_then_cursor[0]) << "the cursor comes first";
        }
    }
    // The current tool is drawn pressed: its tile's top left in black.
    EXPECT_EQ(pixel_of(tools, 0, 0), 0x000000u);
    EXPECT_EQ(pixel_of(tools, 32, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel_of(tools, 64, 0), 0xFFFFFFu);
}

class PictureButtonTest : public ControlTest {};

// The control is an outer window around a real button, and the parent must see the outer one as
// the sender.
TEST_F(PictureButtonTest, TheClickItMakesItselfNeverReachesTheParentButARealOneDoes) {
    const HWND button = create(kPictureButtonClass, RECT{20, 20, 50, 52}, 202, "ROTC,,");
    pump();
    EXPECT_TRUE(take_commands().empty()) << "the button's own first click is swallowed";
    const HWND inner = GetWindow(button, GW_CHILD);
    ASSERT_NE(inner, 0);
    char name[16] = "";
    GetClassName(inner, name, sizeof name);
    EXPECT_EQ(lstrcmpi(name, "button"), 0) << name;
    // The low four bits of a button's style hold its type; the mask drops the other style bits.
    EXPECT_EQ(GetWindowLong(inner, GWL_STYLE) & 0xF, static_cast<LONG>(BS_OWNERDRAW));
    EXPECT_EQ(GetDlgCtrlID(inner), 202);
    ui::click(button, POINT{10, 10});
    pump();
    const std::vector<Command> commands = take_commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 202);
    // The command's lparam packs the sender's handle in the low word and the notification code in
    // the high word. The handle must be the outer window's, not that of the inner button.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(commands[0].lparam)), button);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(commands[0].lparam)), BN_CLICKED);
    SetFocus(button);
    EXPECT_EQ(GetFocus(), inner) << "the focus goes to the inner button";
}

TEST_F(PictureButtonTest, TheFaceHasAnOutlineABevelAndTheIconPressedOrNot) {
    const HWND button = create(kPictureButtonClass, RECT{20, 20, 50, 52}, 202, "ROTC,,");
    pump();
    const HWND inner = GetWindow(button, GW_CHILD);
    // Last column and row of the 30 by 32 control, counted from 0.
    const int right = 29, bottom = 31;
    struct Pixel {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    // Icon probes are written as the icon's origin plus an offset inside it, so (3 + 10, 4 + 9) is
    // icon pixel (10, 9).
    const Pixel raised[] = {
        {0, 10, 0x000000, "outline, left"},    {right, 10, 0x000000, "outline, right"},
        {10, 0, 0x000000, "outline, top"},     {10, bottom, 0x000000, "outline, bottom"},
        {0, 0, 0xC0C0C0, "no corner pixel"},   {1, 10, 0xFFFFFF, "bevel, outer left"},
        {2, 10, 0xFFFFFF, "bevel, inner left"}, {right - 1, 10, 0x808080, "bevel, outer right"},
        {right - 2, 10, 0x808080, "bevel, inner right"}, {3 + 10, 4 + 9, 0x0000FF, "the icon at (3, 4)"},
    };
    for (const Pixel& p : raised) EXPECT_EQ(pixel_of(button, p.x, p.y), p.colour) << p.what;
    SendMessage(button, BM_SETSTATE, 1, 0);  // passed on to the inner button
    pump();
    // The mask keeps the pushed bit alone, since the state can carry others, such as focus.
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    // Pressing is not a plain swap of the bevel's colours: the inner right line turns light grey,
    // not white. The icon's origin goes from (3, 4) to (5, 6), and the same icon pixel (10, 9) is
    // probed again.
    const Pixel pressed[] = {
        {1, 10, 0x808080, "bevel, outer left"}, {2, 10, 0x808080, "bevel, inner left"},
        {right - 1, 10, 0xFFFFFF, "bevel, outer right"}, {right - 2, 10, 0xC0C0C0, "bevel, inner right"},
        {5 + 10, 6 + 9, 0x0000FF, "the pressed icon two pixels on"},
    };
    for (const Pixel& p : pressed) EXPECT_EQ(pixel_of(button, p.x, p.y), p.colour) << p.what;
    SendMessage(inner, BM_SETSTATE, 0, 0);
}

// The text's first field picks the icons and its third is the label, here empty or "Turn".
TEST_F(PictureButtonTest, ALabelMovesTheIconAndANewTextTakesOtherIcons) {
    const HWND button = create(kPictureButtonClass, RECT{20, 20, 80, 60}, 203, "ROTC,,Turn");
    pump();
    // The face is 33 pixels high: the icon comes down (33 - 7/12 of 32) / 2 = 7 pixels.
    EXPECT_EQ(pixel_of(button, 7 + 10, 3 + 7 + 9), 0x0000FFu);
    // The new text has no label, so the icon's origin returns to (3, 4), the same as in the
    // smaller button; it isn't centred in the 60 by 40 one.
    SetWindowText(button, "SCOOTU,,");
    pump();
    EXPECT_EQ(pixel_of(button, 3 + 9, 4 + 2), 0x000000u) << "the arrow of SCOOTU";
    EXPECT_EQ(pixel_of(button, 3 + 10, 4 + 14), 0x0000FFu) << "its square";
}

}  // namespace
}  // namespace pixbar6::testing
