// File > Close and File > Save while a macro window is in front of the
// document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats/document_files.h"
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

// File > Save keeps the macro in front in its template on the disk, and
// leaves the document behind it unsaved and unasked.
TEST_F(MacroWindowCloseTest, FileSaveSavesTheMacroInFrontAndNotTheDocument) {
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
    ui::press('F', false, false, /*alt=*/true);
    ui::press('S');
    pump();
    EXPECT_EQ(GetActiveWindow(), main_window) << "nothing is asked: " << window_text(GetActiveWindow());
    EXPECT_NE(ui::find_by_class(winword::kMacroWindowClass), 0) << "the macro window stays open";
    const winword::formats::ReadResult normal = winword::formats::read_word6_document("C:\\WINWORD\\TEMPLATE\\NORMAL.DOT");
    ASSERT_TRUE(normal.ok()) << normal.message;
    const auto saved = std::find_if(normal.content.macros.begin(), normal.content.macros.end(),
                                    [](const winword::formats::MacroEntry& macro) { return macro.name == "Mac1"; });
    ASSERT_NE(saved, normal.content.macros.end());
    EXPECT_EQ(saved->text, "Sub MAIN\r\nBeep\r\nEnd Sub\r\n");
    EXPECT_EQ(document_text(), "doc text\r");
}

}  // namespace
}  // namespace winword_tests
