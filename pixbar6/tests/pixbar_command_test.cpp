// The command "PixBar6" run from Word's menu: the clipboard notice, the
// settings file beside the add-in, help at the index.
#include <gtest/gtest.h>

#include "platform/help_requests.h"
#include "platform/window_system.h"
#include "resource_ids.h"
#include "word_desktop.h"

namespace pixbar6::testing {
namespace {

// Each test goes through Word's menu with the base class's helpers and judges the result by the
// windows it finds and by the text of the settings file.
class PixbarCommandTest : public WordDesktopTest {
protected:
    // The notice, answered with the box ticked or not; then the editor, if it opens.
    HWND answer_notice(int button, bool disable) {
        const HWND notice = window_called(kCaption);
        EXPECT_NE(notice, 0) << "the notice";
        // The ASSERT macros need a function that returns void, so a missing notice is recorded by
        // EXPECT and the function leaves with 0 by hand.
        if (notice == 0) return 0;
        EXPECT_NE(GetDlgItem(notice, kWarningDisable), 0) << "the notice has the box";
        if (disable) CheckDlgButton(notice, kWarningDisable, 1);
        press_button(notice, button);
        EXPECT_FALSE(IsWindow(notice));
        return editor();
    }
    // The notice and the editor share one caption, so the toolbar list tells them apart: a window
    // without that control counts as no editor.
    HWND editor() {
        const HWND dialog = window_called(kCaption);
        return dialog != 0 && GetDlgItem(dialog, IDC_TOOLBAR_LIST) != 0 ? dialog : 0;
    }
};

TEST_F(PixbarCommandTest, TheNoticeComesFirstAndItsBoxStopsItForGood) {
    start_word();
    struct Step {
        int button;
        bool disable;
        bool editor_opens;
        const char* settings;
    };
    // The steps build on each other in one session of Word. "Yes" without the tick leaves no Warn
    // line, so the notice comes again; "No" with the tick adds Warn=0 and opens nothing.
    const Step steps[] = {
        {kWarningYes, false, true, "[PIXBAR6]\r\nFile=\r\n"},
        {kWarningNo, true, false, "[PIXBAR6]\r\nFile=\r\nWarn=0\r\n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button == kWarningYes ? "Yes" : "No, ticked");
        choose_pixbar();
        const HWND dialog = answer_notice(s.button, s.disable);
        EXPECT_EQ(dialog != 0, s.editor_opens);
        // The editor must be gone before the next step, because its caption would match the search
        // for the notice.
        if (dialog != 0) press_button(dialog, IDCANCEL);
        EXPECT_EQ(settings(), s.settings);
    }
    choose_pixbar();
    const HWND dialog = editor();
    ASSERT_NE(dialog, 0) << "with Warn=0 the editor opens at once";
    EXPECT_EQ(GetParent(dialog), word) << "owned by Word's main window";
    // Requests made earlier are dropped, so the count of one below belongs to the Help button
    // alone.
    plat::user::clear_help_requests();
    PostMessage(dialog, WM_COMMAND, IDC_HELP, 0);
    pump();
    const auto asked = plat::user::help_requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file, "C:\\WINWORD\\STARTUP\\PIXBAR6.HLP");
    EXPECT_EQ(asked[0].command, HELP_INDEX);
    EXPECT_EQ(asked[0].window, dialog);
    press_button(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(PixbarCommandTest, TheButtonFileOfTheLastRunIsWrittenBack) {
    // Warn=0 keeps the notice away, so the editor can be looked for straight after the menu
    // choice.
    write_file(drive_c(kSettingsFile), "[PIXBAR6]\r\nWarn=0\r\nFile=C:\\BUTTONS\\MINE.TBS\r\n");
    start_word();
    choose_pixbar();
    const HWND dialog = editor();
    ASSERT_NE(dialog, 0);
    press_button(dialog, IDCANCEL);
    EXPECT_NE(settings().find("File=C:\\BUTTONS\\MINE.TBS"), std::string::npos) << settings();
}

// The toolbar edit table is the library's one copy: a second copy of Word
// gets no editor of its own while the first has it open.
TEST_F(PixbarCommandTest, ASecondCopyOfWordIsToldTheEditorIsInUse) {
    write_file(drive_c(kSettingsFile), "[PIXBAR6]\r\nWarn=0\r\n");
    start_word();
    // The helpers act on `word`, which is about to point at the second copy, so the first window
    // is kept here.
    const HWND first = word;
    choose_pixbar();
    const HWND first_editor = editor();
    ASSERT_NE(first_editor, 0);
    ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
    pump();
    // A search by class alone could return either copy, so the top-level windows are walked for an
    // "OpusApp" that is not the first one.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[16] = "";
        GetClassName(w, name, sizeof name);
        if (w != first && std::string(name) == "OpusApp") word = w;
    }
    ASSERT_NE(word, first) << "the second copy of Word";
    choose_pixbar();
    const HWND box = window_called("PixBar 6");
    ASSERT_NE(box, 0);
    EXPECT_EQ(plat::user::message_box_text(box), "VELM PixBar is open in another copy of Word. Close it there first.");
    press_button(box, IDOK);
    EXPECT_EQ(editor(), first_editor) << "the first copy's editor, and no other";
    close_word();
    // From here the menu choice, and the closing of Word at the end of the test, must reach the
    // first copy again.
    word = first;
    press_button(first_editor, IDCANCEL);
    choose_pixbar();
    EXPECT_NE(editor(), 0) << "once it is closed the editor opens again";
    press_button(editor(), IDCANCEL);
}

TEST_F(PixbarCommandTest, WordStartedAgainHasOneMenuItem) {
    start_word();
    close_word();
    start_word();
    const HMENU tools = GetSubMenu(GetMenu(word), 5);
    int items = 0;
    for (int i = 0; i < GetMenuItemCount(tools); ++i) {
        char text[64] = "";
        GetMenuString(tools, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (std::string(text) == "VELM PixBar") ++items;
    }
    // Two would mean the second start added the item again, and none that it was lost.
    EXPECT_EQ(items, 1);
}

}  // namespace
}  // namespace pixbar6::testing
