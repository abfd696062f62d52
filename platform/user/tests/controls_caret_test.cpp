// The caret: inverted pixels where it stands while shown, nested hiding,
// moving and destroying.
#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using CaretTest = ControlsTest;

TEST_F(CaretTest, AShownCaretInvertsItsRectangleAndHidingNests) {
    HWND hwnd = control("STATIC", "", SS_WHITERECT, {20, 20, 120, 80}, 1);
    const std::uint32_t white = rgb_of_sys_color(COLOR_WINDOW);
    // Flipping the 24 colour bits twice gives the first colour back, so the caret can be taken
    // away without saving what was under it. Window colour 0xFFFFFF would turn into 0x000000.
    const std::uint32_t inverted = white ^ 0xFFFFFFu;
    CreateCaret(hwnd, 0, 2, 10);
    SetCaretPos(30, 20);
    EXPECT_EQ(pixel(hwnd, {30, 20}), white) << "a new caret is hidden";
    ShowCaret(hwnd);
    EXPECT_EQ(pixel(hwnd, {30, 20}), inverted);
    // The caret is 2 by 10 at (30, 20), so it covers columns 30 to 31 and rows 20 to 29. This is
    // its last pixel.
    EXPECT_EQ(pixel(hwnd, {31, 29}), inverted);
    EXPECT_EQ(pixel(hwnd, {32, 20}), white) << "two pixels wide";
    // Hides are counted. The caret was made with one hide pending and shown once, which is 0. Two
    // hides make 2, the next show leaves 1, and only the show after that uncovers it.
    HideCaret(hwnd);
    HideCaret(hwnd);
    ShowCaret(hwnd);
    EXPECT_EQ(pixel(hwnd, {30, 20}), white) << "still hidden once";
    ShowCaret(hwnd);
    EXPECT_EQ(pixel(hwnd, {30, 20}), inverted);
    SetCaretPos(50, 30);
    EXPECT_EQ(pixel(hwnd, {30, 20}), white);
    EXPECT_EQ(pixel(hwnd, {50, 30}), inverted);
    POINT where{};
    GetCaretPos(&where);
    EXPECT_EQ(where.x, 50);
    EXPECT_EQ(where.y, 30);
    DestroyCaret();
    EXPECT_EQ(pixel(hwnd, {50, 30}), white);
}

TEST_F(CaretTest, OnlyTheOwnerShowsOrHidesTheCaret) {
    HWND owner = control("STATIC", "", SS_WHITERECT, {20, 20, 120, 80}, 1);
    HWND other = control("STATIC", "", SS_WHITERECT, {140, 20, 240, 80}, 2);
    // The position is never set here, so the checks look for the caret at (0, 0).
    CreateCaret(owner, 0, 1, 5);
    ShowCaret(other);
    EXPECT_EQ(pixel(owner, {0, 0}), rgb_of_sys_color(COLOR_WINDOW));
    ShowCaret(owner);
    HideCaret(other);
    EXPECT_NE(pixel(owner, {0, 0}), rgb_of_sys_color(COLOR_WINDOW));
    DestroyCaret();
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    SetCaretBlinkTime(0);
    EXPECT_EQ(GetCaretBlinkTime(), 530u) << "0 is refused";
}

// A window that paints over its shown caret: painting hides the caret
// first, so that taking the caret away later leaves nothing behind.
TEST_F(CaretTest, PaintingOverAShownCaretLeavesNoCaretBehindWhenItGoes) {
    HWND hwnd = control("STATIC", "", SS_WHITERECT, {20, 20, 120, 80}, 1);
    const std::uint32_t white = rgb_of_sys_color(COLOR_WINDOW);
    CreateCaret(hwnd, 0, 1, 10);
    SetCaretPos(30, 20);
    ShowCaret(hwnd);
    // Without this the test could pass with a caret that was never drawn.
    ASSERT_NE(pixel(hwnd, {30, 25}), white);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_NE(pixel(hwnd, {30, 25}), white) << "the caret shows again after painting";
    // Taking a shown caret away inverts its pixels once more. Had painting wiped the caret
    // unnoticed, this would leave a dark bar on fresh white.
    DestroyCaret();
    EXPECT_EQ(pixel(hwnd, {30, 25}), white);
}

TEST_F(CaretTest, AFocusedEditShowsItsCaretAfterTheText) {
    HWND edit = control("EDIT", "", ES_AUTOHSCROLL, {20, 20, 220, 44}, 1);
    SetFocus(edit);
    pump();
    POINT at{};
    GetCaretPos(&at);
    const POINT empty = at;
    velm::testing::ui::type("abc");
    GetCaretPos(&at);
    EXPECT_GT(at.x, empty.x);
    // The caret stands past the last letter, so the pixel under it is plain background, inverted.
    EXPECT_EQ(pixel(edit, {at.x, at.y + 2}), rgb_of_sys_color(COLOR_WINDOW) ^ 0xFFFFFFu);
}

}  // namespace
}  // namespace velm::user_tests
