// Statics: text, rectangles and frames in the system colours, icons.
#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using StaticTest = ControlsTest;

// One static style and the system colour index it should draw in. `filled` separates a rectangle,
// whose centre has that colour too, from a frame, whose centre still shows the parent.
struct ShapeCase {
    DWORD style;
    int color;
    bool filled;
};

constexpr ShapeCase kShapes[] = {
    {SS_BLACKRECT, COLOR_WINDOWFRAME, true},   {SS_GRAYRECT, COLOR_BACKGROUND, true},
    {SS_WHITERECT, COLOR_WINDOW, true},        {SS_BLACKFRAME, COLOR_WINDOWFRAME, false},
    {SS_GRAYFRAME, COLOR_BACKGROUND, false},   {SS_WHITEFRAME, COLOR_WINDOW, false},
};

TEST_F(StaticTest, RectanglesAndFramesTakeTheirSystemColour) {
    // A parent painted in a colour none of the shapes uses.
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    answer_with([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
        if (message != WM_ERASEBKGND || hwnd != parent_) return false;
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(static_cast<HDC>(wParam), &r, green);
        *result = TRUE;
        return true;
    });
    // The parent was made visible in SetUp, before the handler existed, so it has to be erased
    // again for the green to get on the screen.
    InvalidateRect(parent_, nullptr, TRUE);
    pump();
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.style);
        HWND shape = control("STATIC", "", c.style, {20, 20, 80, 60}, 1);
        EXPECT_EQ(pixel(shape, {0, 0}), rgb_of_sys_color(c.color));
        // The control runs from 20,20 to 80,60, so its client area is 60 by 40: {59, 39} is the
        // last pixel and {30, 20} the centre.
        EXPECT_EQ(pixel(shape, {59, 39}), rgb_of_sys_color(c.color));
        if (c.filled) EXPECT_EQ(pixel(shape, {30, 20}), rgb_of_sys_color(c.color));
        else EXPECT_EQ(pixel(shape, {30, 20}), 0x00FF00u) << "a frame leaves its inside alone";
        // Each shape takes the same place, so the old one goes and the parent repaints first.
        // Otherwise a frame's centre could show what an earlier shape left there.
        DestroyWindow(shape);
        pump();
    }
    // The handler holds `green` by reference, so it is taken out before the brush is deleted.
    answer_with(nullptr);
    DeleteObject(green);
}

TEST_F(StaticTest, TextIsDrawnAndReplacedBySetText) {
    HWND label = control("STATIC", "", SS_LEFT, {10, 10, 200, 30}, 1);
    auto dark_pixels = [&] { return count_pixels(label, {0, 0, 190, 20}, rgb_of_sys_color(COLOR_WINDOWTEXT)); };
    EXPECT_EQ(dark_pixels(), 0);
    SetWindowText(label, "Hello");
    pump();
    EXPECT_GT(dark_pixels(), 10);
    EXPECT_EQ(text_of(label), "Hello");
    EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(StaticTest, AlignmentPutsTheTextLeftCentredOrRight) {
    struct Case {
        DWORD style;
        int expected_third;  // 0 left, 1 middle, 2 right
    };
    const Case cases[] = {{SS_LEFT, 0}, {SS_CENTER, 1}, {SS_RIGHT, 2}, {SS_LEFTNOWORDWRAP, 0}, {SS_SIMPLE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND label = control("STATIC", "ii", c.style, {10, 10, 310, 30}, 1);
        const int first = first_column_with(label, {0, 0, 300, 20}, rgb_of_sys_color(COLOR_WINDOWTEXT));
        // This has to stop the test: -1 / 100 is 0 in integer division, so a label without any
        // text would pass as left-aligned.
        ASSERT_GE(first, 0);
        // The label is 300 pixels wide, so columns 0 to 99 give 0, 100 to 199 give 1 and 200 to
        // 299 give 2. The text must stay narrow: centred text of width w starts near (300 - w) /
        // 2, which is in the middle third only while w is at most 100.
        EXPECT_EQ(first / 100, c.expected_third);
        DestroyWindow(label);
        pump();
    }
}

TEST_F(StaticTest, IconsComeFromTheSetMessageAndAMissingResourceLeavesNone) {
    HWND icon = control("STATIC", "NOSUCHICON", SS_ICON, {10, 10, 50, 50}, 1);
    ASSERT_NE(icon, 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), 0);
    HICON system_icon = LoadIcon(0, IDI_APPLICATION);
    ASSERT_NE(system_icon, 0);
    // The answer is the icon held before, and there was none.
    EXPECT_EQ(SendMessage(icon, STM_SETICON, system_icon, 0), 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), system_icon);
    RECT r;
    GetClientRect(icon, &r);
    // The control was made 40 by 40, so this size comes from setting the icon.
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));
}

}  // namespace
}  // namespace velm::user_tests
