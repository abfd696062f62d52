// A modal dialog from the template library, run by a program task and
// driven with the keyboard and the mouse as a user would.
#include <algorithm>

#include "dialogs_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

// Runs a modal dialog in a program task and plays its user with injected keys and clicks, then
// reads focus, check marks and the dialog's result. DialogBox blocks inside the task, so the test
// finds the window by its caption, and result_ keeps kNotFinished until the call returns. The
// value -100 is none of the results expected here, so an open dialog cannot pass for an ended one.
// The on_dialog_ hook sees the dialog's messages, which lets a test add a control or read an edit
// before the window is gone.
constexpr int kNotFinished = -100;

class DialogKeyboardTest : public DialogTest {
protected:
    // Starts the OPTIONS dialog modally in a task of its own.
    void start(const char* name = "OPTIONS", const char* caption = "Options") {
        // A test may start a second dialog and must not read the result of the first.
        result_ = kNotFinished;
        // The lambda copies the name pointer but writes result_ through the fixture, as DialogBox
        // returns only after start has. Both the string and the fixture must outlive the dialog.
        run_task([this, name] { result_ = DialogBox(module_, name, 0, recording_proc); });
        // This is 0 if no such window came up, so callers assert on dialog_ before using it.
        dialog_ = ui::find_by_caption(caption);
    }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    // F4 drops the focused combo box's list; Enter and Escape each close it
    // without reaching the dialog.
    void expect_closing_keys_close_the_list(HWND combo) {
        // Each round drops the list again, because the key before it closed it. An unchanged
        // result_ and a living window show that the dialog heard neither key.
        for (const BYTE key : {VK_RETURN, VK_ESCAPE}) {
            ui::press(VK_F4);
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << key;
            ui::press(key);
            EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << key;
            EXPECT_EQ(result_, kNotFinished) << key;
            EXPECT_TRUE(IsWindow(dialog_)) << key;
        }
    }

    HWND dialog_ = 0;
    int result_ = kNotFinished;
    // Read from the edit while the dialog still exists, since its controls are gone once it has
    // ended.
    std::string name_at_ok_;
};

TEST_F(DialogKeyboardTest, TabMovesThroughTabStopsBothWaysAndEnterPressesTheDefault) {
    start();
    ASSERT_NE(dialog_, 0);
    EXPECT_EQ(GetFocus(), item(IDC_NAME));
    ui::type("Ada");
    ui::press(VK_TAB);
    EXPECT_EQ(GetFocus(), item(IDC_SMALL));
    // The radio group counts as one tab stop: a single Tab goes from the small button to the check
    // box, past medium and large.
    ui::press(VK_TAB);
    EXPECT_EQ(GetFocus(), item(IDC_BOLD));
    ui::press(VK_TAB, /*shift=*/true);
    EXPECT_EQ(GetFocus(), item(IDC_SMALL));
    ui::press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), item(IDC_NAME));
    // Going back from the first control wraps to the last one, and the Tab after it wraps forward
    // again.
    ui::press(VK_TAB, true);
    EXPECT_EQ(GetFocus(), item(IDC_APPLY));
    ui::press(VK_TAB);
    EXPECT_EQ(GetFocus(), item(IDC_NAME));
    EXPECT_EQ(result_, kNotFinished);

    // Returning nullopt leaves the command to the usual handling, which still ends the dialog with
    // IDOK; the hook only takes a copy of the name first.
    on_dialog_ = [this](HWND d, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
        if (message == WM_COMMAND && wParam == IDOK) {
            char name[16] = {};
            GetDlgItemText(d, IDC_NAME, name, sizeof name);
            name_at_ok_ = name;
        }
        return std::nullopt;
    };
    ui::press(VK_RETURN);
    EXPECT_EQ(result_, IDOK);
    EXPECT_EQ(name_at_ok_, "Ada");
    EXPECT_FALSE(IsWindow(dialog_));
}

TEST_F(DialogKeyboardTest, EscapeCancelsAndAFocusedPushButtonTakesEnter) {
    start();
    ASSERT_NE(dialog_, 0);
    ui::press(VK_ESCAPE);
    EXPECT_EQ(result_, IDCANCEL);

    start();
    ASSERT_NE(dialog_, 0);
    // With TRUE as the last argument, the third is the handle of the control to focus. Unlike a
    // bare SetFocus, this message also moves the default frame.
    SendMessage(dialog_, WM_NEXTDLGCTL, item(IDC_APPLY), TRUE);
    EXPECT_EQ(GetFocus(), item(IDC_APPLY));
    // The focused push button wears the default frame while it has the focus.
    EXPECT_TRUE(SendMessage(item(IDC_APPLY), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    // OK has given up the default frame, so Enter ends the dialog with IDC_APPLY instead of IDOK.
    EXPECT_TRUE(SendMessage(item(IDOK), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
    ui::press(VK_RETURN);
    EXPECT_EQ(result_, IDC_APPLY);
}

// Enter and Escape close a dropped list; only then do they reach the dialog.
TEST_F(DialogKeyboardTest, ADroppedListTakesEnterAndEscapeBeforeTheDialog) {
    start("ALLCONTROLS", "Every control");
    ASSERT_NE(dialog_, 0);
    const HWND combo = item(IDC_COMBO);
    for (const char* text : {"one", "two", "three"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SendMessage(dialog_, WM_NEXTDLGCTL, combo, TRUE);
    expect_closing_keys_close_the_list(combo);
    ui::press(VK_ESCAPE);
    EXPECT_EQ(result_, IDCANCEL) << "with the list closed Escape cancels the dialog";
}

TEST_F(DialogKeyboardTest, TheEditOfADroppedDownComboTakesEnterAndEscapeBeforeTheDialog) {
    constexpr int kEditCombo = 300;
    on_dialog_ = [](HWND d, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (message != WM_INITDIALOG) return std::nullopt;
        // Created during WM_INITDIALOG, so the combo is there before the dialog takes its first
        // key. For a child window the menu argument carries the control id.
        const HWND combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 10, 110, 120,
                                        90, d, static_cast<HMENU>(kEditCombo), 0, nullptr);
        for (const char* text : {"one", "two"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        return std::nullopt;
    };
    start("ALLCONTROLS", "Every control");
    ASSERT_NE(dialog_, 0);
    const HWND combo = item(kEditCombo);
    ASSERT_NE(combo, 0);
    SendMessage(dialog_, WM_NEXTDLGCTL, combo, TRUE);
    // The focus sits in a child of the combo, a grandchild of the dialog, so the keys arrive at a
    // window other than the combo itself.
    ASSERT_TRUE(IsChild(combo, GetFocus())) << "the combo's edit has the focus";
    expect_closing_keys_close_the_list(combo);
    ui::press(VK_RETURN);
    EXPECT_EQ(result_, IDOK) << "with the list closed Enter presses the default button";
}

TEST_F(DialogKeyboardTest, ArrowsMoveAndCheckWithinTheRadioGroup) {
    start();
    ASSERT_NE(dialog_, 0);
    ui::press(VK_TAB);
    ASSERT_EQ(GetFocus(), item(IDC_SMALL));
    ui::press(VK_DOWN);
    EXPECT_EQ(GetFocus(), item(IDC_MEDIUM));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_MEDIUM), 1u);
    ui::press(VK_DOWN);
    ui::press(VK_DOWN);  // wraps to the first of the group
    EXPECT_EQ(GetFocus(), item(IDC_SMALL));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_SMALL), 1u);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_MEDIUM), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_LARGE), 0u);
    // The group is a ring of small, medium and large, so Up from the first goes to the last.
    ui::press(VK_UP);
    EXPECT_EQ(GetFocus(), item(IDC_LARGE));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_LARGE), 1u);
    // The group ends before the check box.
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_BOLD), 0u);
    // Ends the dialog so that its task does not stay inside DialogBox, waiting to write to this
    // fixture.
    ui::press(VK_ESCAPE);
}

TEST_F(DialogKeyboardTest, MnemonicsChooseControlsWithAltAndAloneOutsideEdits) {
    start();
    ASSERT_NE(dialog_, 0);
    // Alt is the fourth argument of press; the two flags between it and the key stay false.
    ui::press('B', false, false, /*alt=*/true);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_BOLD), 1u);
    EXPECT_EQ(GetFocus(), item(IDC_BOLD));
    // Without Alt, outside an edit, the letter alone does it.
    ui::press('M');
    EXPECT_EQ(GetFocus(), item(IDC_MEDIUM));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_MEDIUM), 1u);
    // A label's mnemonic hands the focus to the control after it.
    ui::press('N', false, false, true);
    EXPECT_EQ(GetFocus(), item(IDC_NAME));
    // In an edit a plain letter is text.
    ui::press('B');
    // Alt+B has already checked the box, so a plain B that reached it would have cleared it to 0.
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_BOLD), 1u);
    char text[8] = {};
    GetDlgItemText(dialog_, IDC_NAME, text, sizeof text);
    EXPECT_STREQ(text, "b");
    // A push button's mnemonic presses it.
    ui::press('A', false, false, true);
    EXPECT_EQ(result_, IDC_APPLY);
}

TEST_F(DialogKeyboardTest, TheMouseClicksButtonsAndTheOwnerWaitsDisabled) {
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300});
    // The start helper passes no owner, so this test launches the dialog itself.
    run_task([this, owner] { result_ = DialogBox(module_, "OPTIONS", owner, recording_proc); });
    dialog_ = ui::find_by_caption("Options");
    ASSERT_NE(dialog_, 0);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), dialog_);

    RECT r{};
    GetClientRect(item(IDC_BOLD), &r);
    // The point is in client coordinates and worked out from the control's own size, so the test
    // does not depend on the template's layout.
    ui::click(item(IDC_BOLD), {r.right / 4, r.bottom / 2});
    EXPECT_EQ(IsDlgButtonChecked(dialog_, IDC_BOLD), 1u);
    GetClientRect(item(IDCANCEL), &r);
    ui::click(item(IDCANCEL), {r.right / 2, r.bottom / 2});
    pump_tasks();
    EXPECT_EQ(result_, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    const std::vector<WORD> seen = commands();
    // The check mark alone would not show that the dialog procedure was told of the click; the
    // recorded commands do.
    EXPECT_NE(std::find(seen.begin(), seen.end(), IDC_BOLD), seen.end());
}

}  // namespace
}  // namespace velm::user_tests
