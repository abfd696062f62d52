// The program on the test desktop: started as a task, driven by keyboard
// and mouse, checked on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "platform/faults.h"
#include "platform/screen.h"
#include "word_program.h"

#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

using winword_tests::WordProgramTest;

// Drives a running copy of the program through keys, mouse clicks and menu letters, then checks
// window text, menu states, screen pixels and the documents left on drive C. The fixture supplies
// main_window and document_window, and the tests call pump() after sending input so that the
// program has handled it before anything is read. Menu commands are reached as a user would reach
// them, by Alt and a letter, and dialogs are found by caption. Disk faults are set in state that
// lives outside the test, so the test that sets them also clears them.
TEST_F(WordProgramTest, MainWindowHasItsClassCaptionAndStatusLine) {
    char caption[64];
    GetWindowText(main_window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Word - Document1");
    EXPECT_TRUE(IsWindowVisible(document_window));
    EXPECT_NE(ui::find_by_class("OpusStatus"), 0);
}

TEST_F(WordProgramTest, TypedTextIsDrawnInTheDocument) {
    // The client origin is turned into screen coordinates because the pixels come from the whole
    // screen, stored row after row. The strip examined is 116 pixels wide and 18 high, and every
    // pixel in it that is not pure white counts as ink.
    RECT area;
    GetClientRect(document_window, &area);
    POINT origin{0, 0};
    ClientToScreen(document_window, &origin);
    auto ink_in_first_line = [&] {
        const std::vector<std::uint32_t> screen = plat::gdi::screen_rgb();
        const int width = plat::gdi::screen_mode().width;
        int ink = 0;
        for (int x = origin.x + 4; x < origin.x + 120; ++x)
            for (int y = origin.y + 6; y < origin.y + 24; ++y)
                if (screen[static_cast<std::size_t>(y * width + x)] != 0xFFFFFF) ++ink;
        return ink;
    };
    // The count taken before typing is the baseline, so whatever the strip already shows is not
    // mistaken for text. The new text must add more than 40 pixels.
    const int before = ink_in_first_line();
    ui::click(document_window, POINT{20, 20});
    ui::type("Hello world");
    pump();
    EXPECT_GT(ink_in_first_line(), before + 40) << "the typed text is drawn";
}

TEST_F(WordProgramTest, TheDocumentWindowAnswersWithTheTextTyped) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Hello world");
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    // The window text ends each paragraph with a carriage return, including the last one, though
    // Enter was not typed.
    EXPECT_STREQ(text, "Hello world\r");
}

TEST_F(WordProgramTest, SpellingCheckChangesAMisspelledWord) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Teh cat");
    pump();
    ui::press(VK_F7);
    pump();
    HWND dialog = ui::find_by_caption("Spelling");
    ASSERT_NE(dialog, 0) << "the spelling dialog is open";
    char word[32] = "";
    GetDlgItemText(dialog, 101, word, sizeof word);
    EXPECT_STREQ(word, "Teh");
    // The suggestion is read from the dialog instead of being fixed here. It must not be empty,
    // and the final comparison builds the expected document from it, so a suggestion of "The"
    // would call for "The cat\r".
    char change_to[32] = "";
    GetDlgItemText(dialog, 102, change_to, sizeof change_to);
    EXPECT_STRNE(change_to, "");
    ui::press(VK_RETURN);  // Change, the default button
    pump();
    // The closing message has the same caption as the dialog, so this search has to come after
    // Enter has been handled.
    HWND done = ui::find_by_caption("Spelling");
    ASSERT_NE(done, 0) << "the message that the check is complete";
    ui::press(VK_RETURN);
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(change_to) + " cat\r");
}

TEST_F(WordProgramTest, OpensAWordDocumentAndSavesItAgain) {
    const std::filesystem::path fixture = fixtures() / "documents" / "Word6.doc";
    VELM_NEED_FIXTURE(fixture);
    // copy_file does not create missing folders, so DOCS has to exist first.
    std::filesystem::create_directories(drive_c("DOCS"));
    std::filesystem::copy_file(fixture, drive_c("DOCS/WORD6.DOC"));
    // Works for both Open and Save As: item is the letter chosen in the File menu, and control
    // 1152 takes the path. The lambda returns nothing because ASSERT_NE needs a void function to
    // return from.
    auto run_file_dialog = [&](char item, const char* caption, const char* path) {
        ui::press('F', false, false, /*alt=*/true);
        ui::press(item);
        pump();
        HWND dialog = ui::find_by_caption(caption);
        ASSERT_NE(dialog, 0) << caption;
        SetDlgItemText(dialog, 1152, path);
        ui::press(VK_RETURN);
        pump();
    };
    run_file_dialog('O', "Open", "C:\\DOCS\\WORD6.DOC");
    char text[128] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_STREQ(text, "The quick brown fox jumps over the lazy dog\r");
    char caption[64] = "";
    GetWindowText(main_window, caption, sizeof caption);
    // Compared without regard to case, so the test does not depend on how the program writes the
    // file name's letters.
    EXPECT_STRCASEEQ(caption, "Word - WORD6.DOC");

    run_file_dialog('A', "Save As", "C:\\DOCS\\COPY.DOC");
    // The copy is read straight from disk by the formats library, not through the program's
    // window. Paragraph text there carries no closing carriage return, unlike the window text
    // above.
    const winword::formats::ReadResult copy = winword::formats::read_document("C:\\DOCS\\COPY.DOC");
    ASSERT_TRUE(copy.ok()) << copy.message;
    ASSERT_EQ(copy.content.paragraphs.size(), 1u);
    EXPECT_EQ(copy.content.paragraphs[0].text, "The quick brown fox jumps over the lazy dog");
}

TEST_F(WordProgramTest, ASaveOnAFullDiskSaysSoAndKeepsTheOldDocument) {
    std::filesystem::create_directories(drive_c("DOCS"));
    winword::formats::DocumentContent old_content;
    old_content.paragraphs = {{"The saved text", "Normal"}};
    ASSERT_TRUE(winword::formats::write_document("C:\\DOCS\\KEEP.DOC", winword::formats::Format::Word6, old_content).ok());
    // The whole file is kept as bytes, so the comparison at the end notices any change to it, not
    // just a change of text.
    const std::string before = read_file(drive_c("DOCS/KEEP.DOC"));
    ui::click(document_window, POINT{20, 20});
    ui::type("Newer words");
    pump();

    // The limit is set only after the old document has been written in full, so it is the
    // program's own save that runs out of room.
    plat::faults().disk_bytes_left = 512;
    ui::press('F', false, false, /*alt=*/true);
    ui::press('A');
    pump();
    HWND dialog = ui::find_by_caption("Save As");
    ASSERT_NE(dialog, 0);
    SetDlgItemText(dialog, 1152, "C:\\DOCS\\KEEP.DOC");
    ui::press(VK_RETURN);
    pump();
    ui::press('Y');  // replace the document that is there
    pump();
    HWND told = ui::find_by_caption("Save");
    ASSERT_NE(told, 0) << "the user hears that the save failed";
    ui::press(VK_RETURN);
    pump();
    // Default faults are restored before the checks, so the limit does not outlast this test.
    plat::faults() = plat::Faults{};
    EXPECT_EQ(read_file(drive_c("DOCS/KEEP.DOC")), before);
    // KEEP.DOC is the one entry expected in the folder. A temporary file left by the failed save
    // would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_c("DOCS")), {}), 1) << "nothing left beside";
}

TEST_F(WordProgramTest, TwoCopiesRunSideBySideWithDocumentsOfTheirOwn) {
    // WinExec reports failure with values below 32.
    ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
    pump();
    std::vector<HWND> main_windows;
    // The callback captures nothing, so it can be passed as a plain function pointer. The list
    // reaches it through the LPARAM, and returning TRUE keeps the enumeration going.
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            char name[32] = "";
            GetClassName(window, name, sizeof name);
            if (std::string(name) == "OpusApp") reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&main_windows));
    ASSERT_EQ(main_windows.size(), 2u);
    EXPECT_NE(GetWindowTask(main_windows[0]), GetWindowTask(main_windows[1]));
    ui::click(document_window, POINT{20, 20});
    ui::type("first copy");
    pump();
    // The windows may be listed in either order, so the test counts those holding the typed text
    // and requires a lone carriage return, an empty document, in the other.
    int with_text = 0;
    for (HWND top : main_windows) {
        char text[64] = "";
        GetWindowText(ui::find_control(top, 1), text, sizeof text);  // the document view
        if (std::string(text) == "first copy\r") ++with_text;
        else EXPECT_STREQ(text, "\r");
    }
    EXPECT_EQ(with_text, 1) << "the text went to one copy's document only";
    // Only the copy started here is closed. The fixture's own main window is left open.
    for (HWND top : main_windows)
        if (top != main_window) PostMessage(top, WM_CLOSE, 0, 0);
    pump();
}

TEST_F(WordProgramTest, ClosingTheDocumentShowsTheMenusWithoutOneAndAsksToSave) {
    // Counts the menus on the bar while a document is open, for comparison after Close and again
    // after New.
    const int with_document = GetMenuItemCount(GetMenu(main_window));
    ui::click(document_window, POINT{20, 20});
    ui::type("Unsaved words");
    pump();
    ui::press('F', false, false, /*alt=*/true);
    ui::press('C');  // Close
    pump();
    HWND question = ui::find_by_caption("Word");
    ASSERT_NE(question, 0) << "asked whether to save";
    // Both answers are tried in turn. Cancel has to leave the text intact, because the second
    // Close needs an unsaved document to ask about again.
    ui::press(VK_ESCAPE);  // Cancel keeps the document
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_STREQ(text, "Unsaved words\r");

    ui::press('F', false, false, /*alt=*/true);
    ui::press('C');
    pump();
    ui::press('N');  // No: close without saving
    pump();
    EXPECT_LT(GetMenuItemCount(GetMenu(main_window)), with_document) << "the menus without a document";
    ui::press('F', false, false, /*alt=*/true);
    ui::press('N');  // New
    pump();
    EXPECT_EQ(GetMenuItemCount(GetMenu(main_window)), with_document);
    // A lone carriage return shows that New gave an empty document and did not bring back the
    // discarded words.
    GetWindowText(document_window, text, sizeof text);
    EXPECT_STREQ(text, "\r");
}

TEST_F(WordProgramTest, MenuItemsOfCommandsThatCannotRunAreGrey) {
    struct ItemCase {
        // Positions count from 0 and include separators, so adding or moving an Edit menu item
        // means changing these numbers.
        int position;  // in the Edit menu
        const char* text;
        bool grey_while_empty;
        bool grey_after_select_all;
    };
    constexpr ItemCase kItems[] = {
        {6, "Cle&ar\tDel", true, false},
        {7, "Select A&ll\tCtrl+A", false, false},
    };
    HMENU edit = GetSubMenu(GetMenu(main_window), 1);
    ASSERT_NE(edit, 0);
    // Opens the menu, reads each listed item while it is open, and hands the item with its grey
    // state to check, so the same walk serves both the empty document and the selected text.
    auto open_edit_menu_and_read = [&](auto&& check) {
        ui::press('E', false, false, /*alt=*/true);
        pump();
        for (const ItemCase& item : kItems) {
            char text[64] = "";
            GetMenuString(edit, static_cast<UINT>(item.position), text, sizeof text, MF_BYPOSITION);
            // The label is compared before the state, so a shifted menu fails here instead of
            // testing the wrong item.
            ASSERT_STREQ(text, item.text);
            check(item, (GetMenuState(edit, static_cast<UINT>(item.position), MF_BYPOSITION) & MF_GRAYED) != 0);
        }
        // The first Escape closes the drop-down and the second leaves the menu bar, so that later
        // keys reach the document.
        ui::press(VK_ESCAPE);
        ui::press(VK_ESCAPE);
        pump();
    };
    open_edit_menu_and_read([](const ItemCase& item, bool grey) { EXPECT_EQ(grey, item.grey_while_empty) << item.text; });
    ui::click(document_window, POINT{20, 20});
    ui::type("Some words");
    ui::press('E', false, false, /*alt=*/true);
    ui::press('L');  // Select All, by its mnemonic
    pump();
    // With text selected there is something to clear, so Clear must no longer be grey. Select All
    // is available in both states.
    open_edit_menu_and_read(
        [](const ItemCase& item, bool grey) { EXPECT_EQ(grey, item.grey_after_select_all) << item.text; });
}

TEST_F(WordProgramTest, AMenuItemOfACommandTheProgramDoesNotCarryOutIsGreyAndSaysSoWhenChosen) {
    HMENU insert = GetSubMenu(GetMenu(main_window), 3);
    constexpr UINT kSymbol = 2;
    ui::press('I', false, false, /*alt=*/true);
    pump();
    EXPECT_TRUE(GetMenuState(insert, kSymbol, MF_BYPOSITION) & MF_GRAYED);
    ui::press(VK_ESCAPE);
    ui::press(VK_ESCAPE);
    pump();
    // Chosen all the same (a program may send the item's command), it says so.
    SendMessage(main_window, WM_COMMAND, GetMenuItemID(insert, kSymbol), 0);
    char status[160] = "";
    // SendMessage returns only when the window has handled the command, so the status line can be
    // read without pump().
    GetWindowText(ui::find_by_class("OpusStatus"), status, sizeof status);
    EXPECT_STREQ(status, "The command InsertSymbol is not available.");
}

}  // namespace
