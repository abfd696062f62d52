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

class MacroWindowCloseTest : public WordProgramTest {
protected:
    // Tools > Macro on the macro `name`, with the button of `button_key`
    // (C: Create, E: Edit); false when no macro window came.
    bool open_macro_window(const char* name, char button_key) {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('M');
        pump();
        ui::type(name);
        ui::press(button_key, false, false, /*alt=*/true);
        pump();
        return ui::find_by_class(winword::kMacroWindowClass) != 0;
    }
    // Text typed into the document, then a new macro "Mac1" holding Beep in
    // the macro window in front of it.
    void type_document_and_new_macro() {
        ui::click(document_window, POINT{20, 20});
        ui::type("doc text");
        ASSERT_TRUE(open_macro_window("Mac1", 'C'));
        ui::type("Beep");
    }
    void file_menu(char key) {
        ui::press('F', false, false, /*alt=*/true);
        ui::press(key);
        pump();
    }
};

// File > Close closes the macro window the user is looking at, keeping its
// text, and leaves the document behind it alone; only then does it close
// the document, asking about its changes.
TEST_F(MacroWindowCloseTest, FileCloseClosesTheMacroWindowInFrontAndNotTheDocument) {
    ASSERT_NO_FATAL_FAILURE(type_document_and_new_macro());
    file_menu('C');
    EXPECT_EQ(GetActiveWindow(), main_window) << "nothing is asked: " << plat::user::message_box_text(GetActiveWindow());
    EXPECT_EQ(ui::find_by_class(winword::kMacroWindowClass), 0) << "the macro window closed";
    EXPECT_TRUE(IsWindowVisible(document_window));
    EXPECT_EQ(document_text(), "doc text\r");
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    // The macro kept its text: it opens again as it was left.
    ASSERT_TRUE(open_macro_window("Mac1", 'E'));
    const HWND macro = ui::find_by_class(winword::kMacroWindowClass);
    EXPECT_EQ(window_text(ui::find_control(macro, winword::kMacroText)), "Sub MAIN\r\nBeep\r\nEnd Sub\r\n");
    file_menu('C');
    file_menu('C');
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "Do you want to save changes to Document1?");
    ui::press('N');
    pump();
}

// File > Save keeps the macro in front in its template on the disk, and
// leaves the document behind it unsaved and unasked.
TEST_F(MacroWindowCloseTest, FileSaveSavesTheMacroInFrontAndNotTheDocument) {
    ASSERT_NO_FATAL_FAILURE(type_document_and_new_macro());
    file_menu('S');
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
