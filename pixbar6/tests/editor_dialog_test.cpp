// The editor dialog on the test desktop, as a user meets it.
#include <gtest/gtest.h>

#include "resource_ids.h"
#include "testing/ui.h"
#include "word_desktop.h"

namespace pixbar6::testing {
namespace {

namespace ui = velm::testing::ui;

class EditorDialogTest : public WordDesktopTest {
protected:
    HWND open_editor() {
        write_file(drive_c(kSettingsFile), "[PIXBAR6]\r\nWarn=0\r\n");
        start_word();
        choose_pixbar();
        return window_called(kCaption);
    }
    std::string status(HWND dialog) { return ui::control_text(dialog, IDC_STATUS); }
};

TEST_F(EditorDialogTest, TheStatusLineNamesWhatIsUnderTheMouse) {
    const HWND dialog = open_editor();
    ASSERT_NE(dialog, 0);
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {IDC_ROTATE_CLOCKWISE, "Rotate the Editor Image clockwise"},
        {IDC_UPDATE_WORD, "Update Word's Toolbar with your edits"},
        {IDC_EDITOR, "Edit selected button here with left and right mouse buttons"},
        {IDC_PALETTE, "Select colors with left and right mouse buttons"},
        {IDC_TOOLS, "Select a tool with the left mouse button"},
        {IDCANCEL, "Return to Word for Windows"},
    };
    for (const Case& c : cases) {
        HWND control = GetDlgItem(dialog, c.id);
        ASSERT_NE(control, 0) << c.id;
        if (HWND inner = GetWindow(control, GW_CHILD)) control = inner;  // a picture button's own button
        ui::move_to(control, POINT{3, 3});
        pump();
        EXPECT_EQ(status(dialog), c.text) << c.id;
    }
    ui::move_to(dialog, POINT{2, 2});
    pump();
    EXPECT_EQ(status(dialog), "") << "the dialog itself clears the line";
    press_button(dialog, IDCANCEL);
}

TEST_F(EditorDialogTest, WordDoesNotCloseUnderTheEditorButAfterIt) {
    const HWND dialog = open_editor();
    ASSERT_NE(dialog, 0);
    PostMessage(word, WM_CLOSE, 0, 0);
    pump();
    EXPECT_TRUE(IsWindow(word)) << "the add-in's dialog is still open";
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(SendMessage(word, WM_QUERYENDSESSION, 0, 0), 0) << "nor may the session end";
    press_button(dialog, IDCANCEL);
    close_word();
    EXPECT_FALSE(IsWindow(word));
}

}  // namespace
}  // namespace pixbar6::testing
