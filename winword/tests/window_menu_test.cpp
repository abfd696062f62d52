// The Window menu of the running program lists the open documents and
// brings the one chosen forward.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "platform/window_system.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

// Counted from 0 along the menu bar, as GetSubMenu takes it, so a popup added before the Window
// menu moves this number.
constexpr int kWindowMenu = 7;

class WindowMenuTest : public WordProgramTest {
protected:
    // The Window menu's items as it drops down, " *" after the checked one.
    std::vector<std::string> window_menu() {
        // The menu stays down when this returns. The tests rely on it: the next key they press
        // goes to the open menu, a digit to choose a document or Escape to leave.
        ui::press('W', false, false, /*alt=*/true);
        pump();
        const HMENU menu = GetSubMenu(GetMenu(main_window), kWindowMenu);
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            // Emptied for each item, so a separator, which has no text, reads as "". That is the
            // third entry in the lists the tests expect.
            char text[64] = "";
            GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) std::strcat(text, " *");
            items.push_back(text);
        }
        return items;
    }
};

TEST_F(WindowMenuTest, ItListsTheOpenDocumentsAndBringsTheOneChosenForward) {
    ui::click(document_window, POINT{20, 20});
    ui::type("first");
    for (const char* text : {"second", "third"}) {
        ui::press('N', false, true);
        ui::type(text);
    }
    pump();
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"&New Window", "&Arrange All", "", "&1 Document1",
                                                       "&2 Document2", "&3 Document3 *"}));
    // Chooses from the menu that window_menu() left open; without that call the digit would be
    // typed into the document.
    ui::press('1');
    pump();
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    EXPECT_EQ(document_text(), "first\r");
    ui::type(" again");  // typing goes on in the document chosen, where its insertion point was
    pump();
    EXPECT_EQ(document_text(), "first again\r");
    // Only the check mark has moved: the items keep their order when another document comes
    // forward.
    EXPECT_EQ(window_menu(), (std::vector<std::string>{"&New Window", "&Arrange All", "", "&1 Document1 *",
                                                       "&2 Document2", "&3 Document3"}));
    ui::press('2');
    pump();
    EXPECT_EQ(document_text(), "second\r");

    // A document closed leaves the list; the one before it comes forward.
    ui::press('F', false, false, /*alt=*/true);
    ui::press('C');  // Close
    pump();
    // The text typed into this document makes the program ask before it closes.
    ui::press('N');  // do not save
    pump();
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    // The digit is the place in the list, not part of the name: Document3 moves up to 2 and keeps
    // its title.
    EXPECT_EQ(window_menu(),
              (std::vector<std::string>{"&New Window", "&Arrange All", "", "&1 Document1 *", "&2 Document3"}));
    // The last window_menu() left the menu down. The first Escape closes the popup, the second
    // leaves the menu bar.
    ui::press(VK_ESCAPE);
    ui::press(VK_ESCAPE);
    pump();
}

TEST_F(WindowMenuTest, AFileOpensBesideTheDocumentsWithChangesAndNamesItsWindow) {
    std::filesystem::create_directories(drive_c("DOCS"));
    winword::formats::DocumentContent content;
    content.paragraphs = {{"A letter", "Normal"}};
    ASSERT_TRUE(winword::formats::write_document("C:\\DOCS\\LETTER.DOC", winword::formats::Format::Word6, content).ok());
    ui::click(document_window, POINT{20, 20});
    // Gives the first document changes, so that opening a file in its place would have to ask or
    // lose them.
    ui::type("unsaved words");
    ui::press('O', false, true);
    pump();
    const HWND open = ui::find_by_caption("Open");
    ASSERT_NE(open, 0);
    SetDlgItemText(open, 1152, "C:\\DOCS\\LETTER.DOC");
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "") << "nothing to ask: the document with changes stays";
    EXPECT_EQ(document_text(), "A letter\r");
    const std::vector<std::string> listed = window_menu();
    // Three fixed items and two documents. It is an ASSERT because the lines below index the list
    // up to 4.
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[3], "&1 Document1");
    // Case is ignored, so the test does not settle how the file name is capitalised.
    EXPECT_STRCASEEQ(listed[4].c_str(), "&2 LETTER.DOC *");
    ui::press('1');
    pump();
    EXPECT_EQ(document_text(), "unsaved words\r") << "nothing lost";
}

}  // namespace
}  // namespace winword_tests
