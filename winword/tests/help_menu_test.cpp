// The Help menu of the running program: its own help text in the help
// viewer, and the About box.
#include <gtest/gtest.h>

#include <string>

#include "platform/help_requests.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

// The test compares this Windows-style path exactly with what the viewer's caption and text say.
// The same file is reached on the host through drive_c("WINWORD/WINWORD.HLP").
constexpr const char* kHelpFile = "C:\\WINWORD\\WINWORD.HLP";

class HelpMenuTest : public WordProgramTest {
protected:
    void SetUp() override {
        // The base fixture starts first, so the clearing also drops any request made during
        // start-up. What back() returns later then belongs to the test itself.
        WordProgramTest::SetUp();
        plat::user::clear_help_requests();
    }
    // F1 in the document, with no viewer open before.
    void press_f1() {
        // A viewer left by an earlier press is destroyed, so the text read afterwards comes from a
        // viewer this key press opened.
        if (plat::user::help_window()) DestroyWindow(plat::user::help_window());
        SetFocus(document_window);
        ui::press(VK_F1);
        pump();
    }
    std::string viewer_caption() {
        // At most 127 characters of the caption fit; the longest one expected here is far shorter.
        char caption[128] = "";
        GetWindowText(plat::user::help_window(), caption, sizeof caption);
        return caption;
    }
};

TEST_F(HelpMenuTest, ContentsAndFOneShowTheProgramsOwnHelpText) {
    struct Way {
        const char* name;
        void (*ask)();
        UINT command;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Way.
    // The fourth argument of press is Alt, so the menu ways are Alt+H and then a letter.
    const Way ways[] = {
        {"Help > Contents", [] {
             ui::press('H', false, false, true);
             ui::press('C');
         }, HELP_CONTENTS},
        {"F1", [] { ui::press(VK_F1); }, HELP_CONTENTS},
        {"Help > Index", [] {
             ui::press('H', false, false, true);
             ui::press('I');
         }, HELP_INDEX},
    };
    for (const Way& way : ways) {
        SetFocus(document_window);
        way.ask();
        pump();
        ASSERT_NE(plat::user::help_window(), 0) << way.name;
        EXPECT_EQ(viewer_caption(), std::string("Help - ") + kHelpFile) << way.name;
        const std::string shown = plat::user::help_viewer_text();
        // rfind with start position 0 can match only at the very beginning, so 0 means "starts
        // with" and anything else gives npos.
        EXPECT_EQ(shown.rfind("Contents\n\nWord, the word processor of the VELM suite.", 0), 0u) << way.name;
        EXPECT_NE(shown.find("Find and Replace: Find (Ctrl+F)"), std::string::npos) << way.name;
        // Contents and Index show the same text, so only the recorded command tells the two apart.
        EXPECT_EQ(plat::user::help_requests().back().command, way.command) << way.name;
        // Without this, the next way would find the old viewer and pass even if it opened nothing.
        DestroyWindow(plat::user::help_window());
    }
    const std::string written = read_file(drive_c("WINWORD/WINWORD.HLP"));
    EXPECT_EQ(written.rfind("VELM HELP TEXT", 0), 0u) << "the help file beside the program";
    EXPECT_NE(written.find("#0 Contents"), std::string::npos);
}

TEST_F(HelpMenuTest, AHelpFileOfTheSameNameThatIsNotTheProgramsStays) {
    const char foreign_bytes[] = "?_\x03\x00 someone else's help";
    // The bytes contain a NUL, so the length is given explicitly; sizeof less 1 leaves out the
    // literal's own terminator.
    const std::string foreign(foreign_bytes, sizeof foreign_bytes - 1);
    write_file(drive_c("WINWORD/WINWORD.HLP"), foreign);
    press_f1();
    EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.HLP")), foreign);
    // For a file without the program's marker the viewer names only the file and the topic.
    EXPECT_EQ(plat::user::help_viewer_text(), std::string("Help file: ") + kHelpFile + "\nTopic: contents");
    // An older text of the program's own is brought up to date.
    write_file(drive_c("WINWORD/WINWORD.HLP"), "VELM HELP TEXT\r\n#0 Contents\r\nOld.\r\n");
    press_f1();
    EXPECT_NE(plat::user::help_viewer_text().find("Find and Replace"), std::string::npos);
    EXPECT_NE(read_file(drive_c("WINWORD/WINWORD.HLP")).find("Find and Replace"), std::string::npos);
}

TEST_F(HelpMenuTest, AboutShowsTheProgramsIconNameAndVersion) {
    ui::press('H', false, false, /*alt=*/true);
    ui::press('A');
    pump();
    const HWND about = ui::find_by_caption("About Word");
    ASSERT_NE(about, 0);
    EXPECT_NE(SendDlgItemMessage(about, 2101, STM_GETICON, 0, 0), 0) << "the program's icon";
    std::string texts;
    for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[128] = "";
        GetWindowText(child, text, sizeof text);
        // Each caption is followed by a bar, so "|Version 6.0|" matches one whole caption,
        // provided another child comes before it.
        texts += std::string(text) + "|";
    }
    EXPECT_NE(texts.find("|Version 6.0|"), std::string::npos) << texts;
    ui::press(VK_RETURN);
    pump();
    EXPECT_FALSE(IsWindow(about));
}

}  // namespace
}  // namespace winword_tests
