// Editing in the running program as a user does it: the shortcut keys,
// the Edit menu and the shortcut menu, the clipboard, undo and redo.
#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard_text.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

class EditingTest : public WordProgramTest {
protected:
    void SetUp() override {
        WordProgramTest::SetUp();
        // Nothing on the clipboard from an earlier test.
        OpenClipboard(0);
        EmptyClipboard();
        CloseClipboard();
    }
    std::string clipboard() { return plat::user::clipboard_text(0).value_or("(none)"); }
    std::string status() { return ui::control_text(main_window, 2); }
    // Whether each item of a menu of the bar is grey, as it drops down.
    std::string grey_items(int menu, std::initializer_list<int> positions) {
        ui::press(kMenuKeys[menu], false, false, /*alt=*/true);
        pump();
        const HMENU popup = GetSubMenu(GetMenu(main_window), menu);
        std::string grey;
        for (int position : positions)
            grey += (GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) ? 'g' : '-';
        ui::press(VK_ESCAPE);
        ui::press(VK_ESCAPE);
        pump();
        return grey;
    }
    static constexpr char kMenuKeys[] = "FEVIOTAWH";
};

TEST_F(EditingTest, TheShortcutKeysCutCopyPasteClearUndoAndRedo) {
    ui::click(document_window, POINT{20, 20});
    ui::type("one two\rthree");
    pump();
    struct Step {
        BYTE key;
        bool shift, control, alt;
        const char* text;
        const char* clipboard;  // null where it stays as it was
    };
    const Step steps[] = {
        {'A', false, true, false, "one two\rthree\r", nullptr},            // select all
        {'C', false, true, false, "one two\rthree\r", "one two\r\nthree"}, // lines end with CR LF outside
        {VK_END, false, true, false, "one two\rthree\r", nullptr},
        {'V', false, true, false, "one two\rthreeone two\rthree\r", nullptr},
        {'Z', false, true, false, "one two\rthree\r", nullptr},             // the paste undone
        {'Y', false, true, false, "one two\rthreeone two\rthree\r", nullptr},
        {'Z', false, true, false, "one two\rthree\r", nullptr},
        {VK_HOME, false, true, false, "one two\rthree\r", nullptr},
        {VK_RIGHT, false, true, false, "one two\rthree\r", nullptr},
        {VK_END, true, false, false, "one two\rthree\r", nullptr},         // "two" selected
        {'X', false, true, false, "one \rthree\r", "two"},
        {VK_INSERT, true, false, false, "one two\rthree\r", nullptr},       // Shift+Ins pastes
        {VK_HOME, false, true, false, "one two\rthree\r", nullptr},
        {VK_DELETE, false, false, false, "ne two\rthree\r", nullptr},       // the next character
        {VK_BACK, false, false, true, "one two\rthree\r", nullptr},         // Alt+Backspace undoes
        {VK_END, true, false, false, "one two\rthree\r", nullptr},
        {VK_INSERT, false, true, false, "one two\rthree\r", "one two"},     // Ctrl+Ins copies
        {VK_DELETE, true, false, false, "\rthree\r", "one two"},            // Shift+Del cuts
    };
    for (const Step& step : steps) {
        ui::press(step.key, step.shift, step.control, step.alt);
        pump();
        EXPECT_EQ(document_text(), step.text) << "key " << int(step.key);
        if (step.clipboard) {
            EXPECT_EQ(clipboard(), step.clipboard) << "key " << int(step.key);
        }
    }
    EXPECT_EQ(selection(), (std::pair<short, short>{0, 0}));
}

TEST_F(EditingTest, TheEditMenusItemsAreGreyUntilTheyCanRunAndThenWork) {
    // Undo, Redo, Cut, Copy, Paste, Clear.
    const std::initializer_list<int> items = {0, 1, 3, 4, 5, 6};
    EXPECT_EQ(grey_items(1, items), "gggggg") << "an empty document";
    ui::click(document_window, POINT{20, 20});
    ui::type("words to edit");
    pump();
    EXPECT_EQ(grey_items(1, items), "-ggggg") << "typed: undo; nothing after the insertion point to clear";
    ui::press(VK_HOME, true);  // the line selected
    pump();
    EXPECT_EQ(grey_items(1, items), "-g--g-");
    ui::press('E', false, false, /*alt=*/true);
    ui::press('C');  // Copy
    pump();
    EXPECT_EQ(clipboard(), "words to edit");
    EXPECT_EQ(grey_items(1, items), "-g----");
    ui::press('E', false, false, /*alt=*/true);
    ui::press('U');  // Undo: the typing goes as one
    pump();
    EXPECT_EQ(document_text(), "\r");
    EXPECT_EQ(grey_items(1, items), "g-gg-g") << "redo and paste";
    ui::press('E', false, false, /*alt=*/true);
    ui::press('R');  // Redo
    pump();
    EXPECT_EQ(document_text(), "words to edit\r");
    EXPECT_EQ(status(), "Ready") << "nothing said it was not available";
}

TEST_F(EditingTest, TheShortcutMenuCopiesAndPastesWhereTheRightClickFalls) {
    ui::click(document_window, POINT{20, 20});
    ui::type("first second");
    ui::press(VK_LEFT, true, true);  // "second" selected
    pump();
    ui::right_click(document_window, POINT{9, 12});  // outside the selection: the insertion point moves there
    pump();
    EXPECT_EQ(selection(), (std::pair<short, short>{0, 0}));
    ui::press(VK_ESCAPE);
    ui::press(VK_END, true, true);  // everything from the start
    pump();
    ui::right_click(document_window, POINT{9, 12});  // inside the selection: it stays
    ui::press('C');
    pump();
    EXPECT_EQ(clipboard(), "first second");
    ui::press(VK_END, false, true);
    ui::type(" ");
    ui::right_click(document_window, POINT{400, 12});
    ui::press('P');
    pump();
    EXPECT_EQ(document_text(), "first second first second\r") << "pasted at the insertion point";
}

TEST_F(EditingTest, TextFromAnotherProgramPastesWithItsLineEndsAsParagraphs) {
    ASSERT_TRUE(plat::user::set_clipboard_text(0, "a\nb\r\nc\rd\x01" "e\tf"));
    ui::click(document_window, POINT{20, 20});
    ui::press('V', false, true);
    pump();
    EXPECT_EQ(document_text(), "a\rb\rc\rde\tf\r");
    ui::press('Z', false, true);
    pump();
    EXPECT_EQ(document_text(), "\r") << "the paste undoes as one";
}

TEST_F(EditingTest, TheFileKeysRunTheirCommands) {
    ui::click(document_window, POINT{20, 20});
    ui::press('N', false, true);
    pump();
    EXPECT_EQ(window_text(main_window), "Word - Document2") << "Ctrl+N: a second document";
    struct Dialog {
        BYTE key;
        const char* caption;
    };
    for (const Dialog& dialog : {Dialog{'O', "Open"}, Dialog{'S', "Save As"}, Dialog{'P', "Print"}}) {
        ui::press(dialog.key, false, true);
        pump();
        const HWND open = ui::find_by_caption(dialog.caption);
        EXPECT_NE(open, 0) << dialog.caption;
        ui::press(VK_ESCAPE);
        pump();
        EXPECT_FALSE(IsWindow(open));
    }
}

}  // namespace
}  // namespace winword_tests
