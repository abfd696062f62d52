// The look of a dialog holding every kind of control, compared pixel for
// pixel with a reference picture of our own. When the look changes on
// purpose, run scripts/update-reference-images to write the picture again.
#include "dialogs_test_support.h"
#include "testing/reference_picture.h"

namespace velm::user_tests {
namespace {

constexpr const char* kReference = "platform/user/tests/ref/dialog_every_control.png";

class DialogScreenshotTest : public DialogTest {};

TEST_F(DialogScreenshotTest, EveryControlLooksAsInTheReference) {
    HWND dialog = CreateDialog(module_, "ALLCONTROLS", 0, recording_proc);
    ASSERT_NE(dialog, 0);
    SendDlgItemMessage(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("First"));
    SendDlgItemMessage(dialog, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Second"));
    SendDlgItemMessage(dialog, IDC_LIST, LB_SETCURSEL, 1, 0);
    SendDlgItemMessage(dialog, IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
    SendDlgItemMessage(dialog, IDC_COMBO, CB_SETCURSEL, 0, 0);
    SetDlgItemText(dialog, IDC_NAME, "Text");
    CheckRadioButton(dialog, IDC_SMALL, IDC_LARGE, IDC_MEDIUM);
    CheckDlgButton(dialog, IDC_BOLD, 1);
    SetScrollRange(GetDlgItem(dialog, IDC_SCROLL), SB_CTL, 0, 10, FALSE);
    SetScrollPos(GetDlgItem(dialog, IDC_SCROLL), SB_CTL, 3, TRUE);
    pump();

    velm::testing::expect_screen_like_reference(kReference);
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace velm::user_tests
