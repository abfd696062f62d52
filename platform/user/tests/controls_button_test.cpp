// Buttons: checks and states by style, clicks and keys with their notices,
// radio groups, owner drawing, colours asked of the parent, and pixels.
#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using velm::testing::ui::click;
using velm::testing::ui::double_click;
using velm::testing::ui::press;

using ButtonTest = ControlsTest;

// 120 by 24 pixels, so client points run from (0, 0) to (119, 23).
constexpr RECT kButtonRect{10, 10, 130, 34};

// The check expected after one, two and three clicks on the same button. Three are enough to see a
// full cycle: BS_AUTO3STATE goes 1, 2, 0 and BS_AUTOCHECKBOX 1, 0, 1, while BS_AUTORADIOBUTTON
// stays at 1 because clicking it again does not clear it.
struct ClickCase {
    DWORD style;
    UINT check_after_one_click;
    UINT check_after_two_clicks;
    UINT check_after_three_clicks;
};

// Only the automatic forms change their own check; the parent does it for the rest.
constexpr ClickCase kClickCases[] = {
    {BS_PUSHBUTTON, 0, 0, 0},     {BS_DEFPUSHBUTTON, 0, 0, 0}, {BS_CHECKBOX, 0, 0, 0},
    {BS_AUTOCHECKBOX, 1, 0, 1},   {BS_3STATE, 0, 0, 0},        {BS_AUTO3STATE, 1, 2, 0},
    {BS_RADIOBUTTON, 0, 0, 0},    {BS_AUTORADIOBUTTON, 1, 1, 1},
};

TEST_F(ButtonTest, EachClickSendsClickedAndTheAutomaticFormsChangeTheirCheck) {
    // A new id for each style ties a notice to the button of this round.
    WORD id = 100;
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.style);
        HWND button = control("BUTTON", "&Press", c.style, kButtonRect, id);
        const UINT expected[3] = {c.check_after_one_click, c.check_after_two_clicks, c.check_after_three_clicks};
        for (UINT expected_check : expected) {
            clear_log();
            click(button, {20, 10});
            // Without the pause the next click would count as the second half of a double click,
            // and a radio button would send BN_DOUBLECLICKED in place of BN_CLICKED.
            advance(GetDoubleClickTime() + 1);
            const auto got = notices();
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].id, id);
            EXPECT_EQ(got[0].control, button);
            EXPECT_EQ(got[0].code, BN_CLICKED);
            EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expected_check));
        }
        DestroyWindow(button);
        ++id;
    }
}

// A check beyond what the style can show is brought down to its highest: 2 on a BS_CHECKBOX reads
// back as 1, while 2 on a BS_3STATE stays. Push buttons and group boxes have no check and read 0.
TEST_F(ButtonTest, SetCheckKeepsToWhatTheStyleCanShow) {
    struct Case {
        DWORD style;
        WPARAM asked;
        LRESULT shown;
    };
    const Case cases[] = {
        {BS_PUSHBUTTON, 1, 0}, {BS_CHECKBOX, 1, 1}, {BS_CHECKBOX, 2, 1},   {BS_3STATE, 2, 2},
        {BS_AUTO3STATE, 2, 2}, {BS_RADIOBUTTON, 1, 1}, {BS_GROUPBOX, 1, 0}, {BS_AUTOCHECKBOX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.style << " check " << c.asked);
        HWND button = control("BUTTON", "Box", c.style, kButtonRect, 7);
        SendMessage(button, BM_SETCHECK, c.asked, 0);
        EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), c.shown);
        // BM_GETSTATE carries the check in its low bits and must agree with BM_GETCHECK.
        EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_CHECKMASK, c.shown);
        DestroyWindow(button);
    }
}

TEST_F(ButtonTest, StateShowsPushedAndFocus) {
    HWND button = control("BUTTON", "OK", BS_PUSHBUTTON, kButtonRect, 1);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0);
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    SetFocus(button);
    pump();
    // The whole value is compared, so this also proves that the pushed bit is gone.
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_FOCUS));
    EXPECT_TRUE(notices().empty()) << "setting the state is not a click";
}

TEST_F(ButtonTest, SetStyleTurnsAPushButtonIntoTheDefaultOne) {
    HWND button = control("BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, kButtonRect, 1);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // The low four bits hold the kind of button. BM_SETSTYLE must replace these and leave the rest
    // of the style, such as WS_TABSTOP, in place.
    EXPECT_EQ(GetWindowLong(button, GWL_STYLE) & 0x0F, static_cast<LONG>(BS_DEFPUSHBUTTON));
    EXPECT_TRUE(GetWindowLong(button, GWL_STYLE) & WS_TABSTOP) << "the window styles stay";
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, ReleasingOutsideTheButtonIsNoClick) {
    HWND button = control("BUTTON", "OK", BS_PUSHBUTTON, kButtonRect, 1);
    // The press at (10, 10) lands on the button and the release at (300, 300) far outside it. No
    // notice may follow, and the button must give up both its pushed look and the mouse capture.
    velm::testing::ui::drag(button, {10, 10}, {300, 300});
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButton) {
    HWND box = control("BUTTON", "Box", BS_AUTOCHECKBOX, kButtonRect, 5);
    SetFocus(box);
    pump();
    // Drops what taking the focus logged, so that the notice found below comes from the space bar.
    clear_log();
    press(VK_SPACE);
    pump();
    EXPECT_EQ(notice_codes(box), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 1);
}

TEST_F(ButtonTest, AutoRadioButtonsUncheckTheOthersOfTheirGroupOnly) {
    // WS_GROUP marks the first button of a group, in creation order: A, B and C form one group,
    // and D starts the next.
    HWND a = control("BUTTON", "A", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
    HWND b = control("BUTTON", "B", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
    HWND c = control("BUTTON", "C", BS_AUTORADIOBUTTON, {10, 70, 100, 90}, 3);
    HWND d = control("BUTTON", "D", BS_AUTORADIOBUTTON | WS_GROUP, {10, 100, 100, 120}, 4);
    SendMessage(a, BM_SETCHECK, 1, 0);
    // A and D both start checked, so the click on C has one button to clear and one it must leave
    // alone.
    SendMessage(d, BM_SETCHECK, 1, 0);
    click(c, {5, 5});
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(d, BM_GETCHECK, 0, 0), 1) << "another group";
    EXPECT_EQ(notice_codes(c), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ButtonTest, DoubleClickOnRadioAndOwnerDrawnButtonsIsTold) {
    HWND radio = control("BUTTON", "R", BS_RADIOBUTTON, {10, 10, 100, 30}, 1);
    HWND push = control("BUTTON", "P", BS_PUSHBUTTON, {10, 40, 100, 60}, 2);
    double_click(radio, {5, 5});
    // A radio button reports the second press as BN_DOUBLECLICKED; the push button below takes it
    // as another plain click.
    EXPECT_EQ(notice_codes(radio), (std::vector<WORD>{BN_CLICKED, BN_DOUBLECLICKED}));
    advance(GetDoubleClickTime() + 1);
    clear_log();
    double_click(push, {5, 5});
    EXPECT_EQ(notice_codes(push), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDraw) {
    std::vector<DRAWITEMSTRUCT> drawn;
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
        if (message != WM_DRAWITEM) return false;
        // Copied at once, because the structure lParam points to belongs to the sender and need
        // not outlive the message.
        drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        *result = TRUE;
        return true;
    });
    HWND button = control("BUTTON", "Own", BS_OWNERDRAW, kButtonRect, 42);
    // Creating the button may already have drawn it; the entries wanted are those of the repaint
    // asked for next.
    drawn.clear();
    InvalidateRect(button, nullptr, TRUE);
    pump();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().CtlType, ODT_BUTTON);
    EXPECT_EQ(drawn.back().CtlID, 42);
    EXPECT_EQ(drawn.back().hwndItem, button);
    EXPECT_EQ(drawn.back().itemAction, ODA_DRAWENTIRE);
    // The item rectangle is in the button's own coordinates, so its right edge is the width, 130 -
    // 10 = 120, not 130.
    EXPECT_EQ(drawn.back().rcItem.right, kButtonRect.right - kButtonRect.left);
    drawn.clear();
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    // There is no pump() before this check: a change of the pushed state must be drawn during the
    // call, not at the next paint.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().itemAction, ODA_SELECT);
    EXPECT_TRUE(drawn.back().itemState & ODS_SELECTED);
}

TEST_F(ButtonTest, ColoursAreAskedOfTheParentInTheOldPacking) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    std::vector<LoggedMessage> asked;
    answer_with([&](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
        if (message != WM_CTLCOLOR) return false;
        asked.push_back({0, message, wParam, lParam});
        *result = red;
        return true;
    });
    HWND box = control("BUTTON", "", BS_CHECKBOX, kButtonRect, 3);
    UpdateWindow(box);
    pump();
    ASSERT_FALSE(asked.empty());
    // The packing has the control's handle in the low word of lParam and the kind of control in
    // the high word, with the device context in wParam.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(asked.back().lParam)), box);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(asked.back().lParam)), CTLCOLOR_BTN);
    EXPECT_NE(asked.back().wParam, 0) << "the device context";
    // Right of the box, where only the background shows.
    EXPECT_EQ(pixel(box, {100, 3}), 0xFF0000u);
    // The handler refers to local variables and hands out the brush, so it is removed before the
    // window and the brush go.
    answer_with(nullptr);
    DestroyWindow(box);
    DeleteObject(red);
}

TEST_F(ButtonTest, ACheckedBoxShowsItsMarkAndAnUncheckedOneDoesNot) {
    HWND box = control("BUTTON", "Check", BS_CHECKBOX, {10, 10, 130, 23}, 3);
    // The box is 13 pixels square at the left, its centre at (6, 6).
    const POINT centre{6, 6};
    // The same point is read before and after the check, so the mark itself must account for the
    // change of colour.
    EXPECT_EQ(pixel(box, centre), rgb_of_sys_color(COLOR_WINDOW));
    SendMessage(box, BM_SETCHECK, 1, 0);
    pump();
    EXPECT_EQ(pixel(box, centre), rgb_of_sys_color(COLOR_WINDOWTEXT));
    // x = 0 is the left edge of the box, where the frame runs.
    EXPECT_EQ(pixel(box, {0, 6}), rgb_of_sys_color(COLOR_WINDOWFRAME)) << "the box's frame";
}

TEST_F(ButtonTest, ACheckedRadioButtonShowsItsDot) {
    HWND radio = control("BUTTON", "Radio", BS_RADIOBUTTON, {10, 10, 130, 23}, 3);
    // The dot covers the same centre point as the mark of a check box.
    EXPECT_EQ(pixel(radio, {6, 6}), rgb_of_sys_color(COLOR_WINDOW));
    SendMessage(radio, BM_SETCHECK, 1, 0);
    pump();
    EXPECT_EQ(pixel(radio, {6, 6}), rgb_of_sys_color(COLOR_WINDOWTEXT));
}

TEST_F(ButtonTest, PushButtonHasAFaceAndAFrameWithRoundedCorners) {
    HWND button = control("BUTTON", "", BS_PUSHBUTTON, kButtonRect, 1);
    EXPECT_EQ(pixel(button, {60, 12}), rgb_of_sys_color(COLOR_BTNFACE));
    EXPECT_EQ(pixel(button, {60, 0}), rgb_of_sys_color(COLOR_WINDOWFRAME));
    // The frame's colour at (60, 0) but not at (0, 0) is what makes the corner look round.
    EXPECT_NE(pixel(button, {0, 0}), rgb_of_sys_color(COLOR_WINDOWFRAME)) << "the corner is left out";
    // x = 1 is the first column inside the left frame, the lit side.
    EXPECT_EQ(pixel(button, {1, 5}), rgb_of_sys_color(COLOR_BTNHIGHLIGHT));
    // With a height of 24 the bottom frame is row 23, so row 22 is the first one inside it, on the
    // shaded side.
    EXPECT_EQ(pixel(button, {60, 22}), rgb_of_sys_color(COLOR_BTNSHADOW));
}

}  // namespace
}  // namespace velm::user_tests
