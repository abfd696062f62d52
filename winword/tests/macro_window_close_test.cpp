// File > Close while a macro window is in front of the document.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_system.h"
#include "program/macro_windows.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

using MacroWindowCloseTest = WordProgramTest;

// File > Close closes the macro window the user is looking at, keeping its
// text, and leaves the document behind it alone; only then does it close
// the document, asking about its changes.
TEST_F(MacroWindowCloseTest, FileCloseClosesTheMacroWindowInFrontAndNotTheDocument) {
    ui::click(document_window, POINT{20, 20});
    ui::type("doc text");
    ui::press('T', false, false, /*alt=*/true);
    ui::press('M');
    pump();
    ui::type("Mac1");
    ui::press('C', false, false, /*alt=*/true);
    pump();
    ASSERT_NE(ui::find_by_class(winword::kMacroWindowClass), 0);
    ui::type("Beep");
    auto file_close = [&] {
        ui::press('F', false, false, /*alt=*/true);
        ui::press('C');
        pump();
    };
    file_close();
    EXPECT_EQ(GetActiveWindow(), main_window) << "nothing is asked: " << plat::user::message_box_text(GetActiveWindow());
    EXPECT_EQ(ui::find_by_class(winword::kMacroWindowClass), 0) << "the macro window closed";
    EXPECT_TRUE(IsWindowVisible(document_window));
    EXPECT_EQ(document_text(), "doc text\r");
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    // The macro kept its text: it opens again as it was left.
    ui::press('T', false, false, /*alt=*/true);
    ui::press('M');
    pump();
    ui::type("Mac1");
    ui::press('E', false, false, /*alt=*/true);
    pump();
    const HWND macro = ui::find_by_class(winword::kMacroWindowClass);
    ASSERT_NE(macro, 0);
    EXPECT_EQ(window_text(ui::find_control(macro, winword::kMacroText)), "Sub MAIN\r\nBeep\r\nEnd Sub\r\n");
    file_close();
    file_close();
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "Do you want to save changes to Document1?");
    ui::press('N');
    pump();
}

}  // namespace
}  // namespace winword_tests
