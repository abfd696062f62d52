// The Templates and Add-ins dialog: Remove only while an add-in is chosen,
// and the keyboard still reaching the dialog once Remove has greyed itself.
#include <gtest/gtest.h>

#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

constexpr int kAddinList = 301;
constexpr int kRemove = 303;

class AddinDialogTest : public WordProgramTest {
protected:
    // The settings name the folder the add-in is put in. Both must be there before the program
    // starts, as the test expects the add-in to be listed already when the dialog first opens.
    void before_start() override {
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("ORTHIX.WLL", "WINWORD/STARTUP");
    }
    HWND open_dialog() {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('I');
        pump();
        return ui::find_by_caption("Templates and Add-ins");
    }
};

TEST_F(AddinDialogTest, RemoveIsGreyUntilAnAddinIsChosenAndPassesTheFocusOnWhenItGreysAgain) {
    const HWND dialog = open_dialog();
    ASSERT_NE(dialog, 0);
    const HWND remove = GetDlgItem(dialog, kRemove);
    ASSERT_EQ(ui::list_items(GetDlgItem(dialog, kAddinList)).size(), 1u);
    EXPECT_FALSE(IsWindowEnabled(remove)) << "nothing is chosen yet";

    // The point lies near the top of the list, on its only row.
    ui::click(GetDlgItem(dialog, kAddinList), POINT{10, 5});
    pump();
    EXPECT_TRUE(IsWindowEnabled(remove));

    ui::click(remove, POINT{10, 5});
    pump();
    EXPECT_EQ(GetModuleHandle("ORTHIX"), 0) << "the add-in is taken out";
    EXPECT_TRUE(ui::list_items(GetDlgItem(dialog, kAddinList)).empty());
    EXPECT_FALSE(IsWindowEnabled(remove));
    // A disabled window gets no keyboard input, so if the focus stayed on the greyed button, the
    // Escape below would not reach the dialog.
    EXPECT_NE(GetFocus(), remove);
    EXPECT_TRUE(IsChild(dialog, GetFocus())) << "the focus stays in the dialog";

    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog)) << "Escape still closes the dialog";
}

}  // namespace
}  // namespace winword_tests
