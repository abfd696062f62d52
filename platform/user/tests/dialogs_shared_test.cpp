// Group boxes and shared mnemonics in a dialog: the mouse reaches the
// controls through the group box, its caption sits a little in from the
// frame, and a key that several controls share goes round them.
#include "dialogs_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

class SharedDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped()) return;
        run_task([this] { DialogBox(module_, "SHARED", 0, recording_proc); });
        dialog_ = ui::find_by_caption("Shared");
        ASSERT_NE(dialog_, 0);
        group_ = GetWindow(dialog_, GW_CHILD);
        dialog_log_.clear();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) PostMessage(dialog_, WM_COMMAND, IDOK, 0);
        pump_tasks();
        DialogTest::TearDown();
    }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    static POINT screen_centre(HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    HWND dialog_ = 0;
    HWND group_ = 0;
};

TEST_F(SharedDialogTest, TheMouseReachesTheControlsInsideAGroupBox) {
    const POINT in_edit = screen_centre(item(IDC_NAME));
    EXPECT_EQ(WindowFromPoint(in_edit), item(IDC_NAME));
    // Inside the frame but on no control, the dialog itself lies there.
    RECT group;
    GetWindowRect(group_, &group);
    EXPECT_EQ(WindowFromPoint(POINT{group.right - 3, group.bottom - 3}), dialog_);
    ui::click_screen(in_edit);
    pump_tasks();
    EXPECT_EQ(GetFocus(), item(IDC_NAME));
    ui::click_screen(screen_centre(item(IDC_MEDIUM)));
    pump_tasks();
    EXPECT_EQ(SendMessage(item(IDC_MEDIUM), BM_GETCHECK, 0, 0), 1);
}

TEST_F(SharedDialogTest, TheCaptionOfAGroupBoxSitsAFewPixelsInFromTheFrame) {
    RECT group;
    GetWindowRect(group_, &group);
    const std::uint32_t face = screen_pixel(group.left + 2, group.top + 20);
    // The frame's top line: where it runs from the corner and where it
    // stops for the caption, then the caption's first ink.
    int line_y = group.top;
    while (line_y < group.top + 12 && screen_pixel(group.left, line_y) == face) ++line_y;
    int line_end = group.left;
    while (line_end < group.right && screen_pixel(line_end, line_y) != face) ++line_end;
    int ink = line_end;
    auto column_has_ink = [&](int x) {
        for (int y = group.top; y < line_y + 8; ++y)
            if (screen_pixel(x, y) != face) return true;
        return false;
    };
    while (ink < group.right && !column_has_ink(ink)) ++ink;
    EXPECT_GE(line_end - group.left, 6) << "the frame runs a little way before the caption";
    EXPECT_GE(ink - line_end, 2) << "the caption stands clear of the frame";
}

TEST_F(SharedDialogTest, AMnemonicThatControlsShareMovesTheFocusRoundThemWithoutPressing) {
    SetFocus(item(IDC_SMALL));
    pump_tasks();
    struct Step {
        char key;
        int focused;
    };
    // "&Play Sound" and "&Play" share P, "&Beep" and "&Browse..." B.
    const Step steps[] = {{'P', IDC_BOLD}, {'P', IDC_SMALL}, {'P', IDC_BOLD}, {'B', IDC_MEDIUM}, {'B', IDC_APPLY}};
    for (const Step& step : steps) {
        ui::press(step.key, false, false, /*alt=*/true);
        pump_tasks();
        EXPECT_EQ(GetFocus(), item(step.focused)) << step.key;
    }
    EXPECT_TRUE(commands().empty()) << "a shared mnemonic presses nothing";
    EXPECT_EQ(SendMessage(item(IDC_MEDIUM), BM_GETCHECK, 0, 0), 0);
    // A mnemonic of its own still presses its button.
    ui::press('D', false, false, /*alt=*/true);
    pump_tasks();
    EXPECT_EQ(commands(), (std::vector<WORD>{IDOK}));
}

}  // namespace
}  // namespace velm::user_tests
