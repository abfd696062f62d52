// Find and Replace in the running program, driven by the keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "platform/window_system.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

constexpr int kFindWhat = 2001;
constexpr int kFindNext = 2004;

class FindTest : public WordProgramTest {
protected:
    void SetUp() override {
        WordProgramTest::SetUp();
        ui::click(document_window, POINT{20, 20});
        ui::type("The cat sat on the mat.\rA Cat and a catalogue.\rcat");
        ui::press(VK_HOME, false, true);
        pump();
    }
    HWND open(BYTE key, const char* caption) {
        ui::press(key, false, true);
        pump();
        return ui::find_by_caption(caption);
    }
    // Answers the message box that tells the outcome; its text, empty when
    // none is up.
    std::string answer_message() {
        const std::string text = plat::user::message_box_text(GetActiveWindow());
        if (!text.empty()) ui::press(VK_RETURN);
        pump();
        return text;
    }
};

TEST_F(FindTest, FindNextSelectsEachMatchInTurnAndWrapsToTheStart) {
    const HWND dialog = open('F', "Find");
    ASSERT_NE(dialog, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kFindNext))) << "nothing to look for yet";
    ui::type("cat");
    pump();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kFindNext)));
    const std::pair<short, short> matches[] = {{4, 7}, {26, 29}, {36, 39}, {47, 50}, {4, 7}};
    for (const auto& match : matches) {
        ui::press(VK_RETURN);  // Find Next, the default button
        pump();
        EXPECT_EQ(selection(), match);
    }
    EXPECT_EQ(ui::control_text(main_window, 2), "Word continued the search at the beginning of the document.");
    plat::gdi::save_screen_png(screenshot_folder() / "winword_find_dialog.png");

    // Whole words that match the case: only the last paragraph's.
    ui::press('C', false, false, /*alt=*/true);
    ui::press('W', false, false, /*alt=*/true);
    ui::press('N', false, false, /*alt=*/true);  // back to the text looked for
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(selection(), (std::pair<short, short>{47, 50}));
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(selection(), (std::pair<short, short>{47, 50})) << "the match stays selected";

    // The next Find starts from the selection's text and the options chosen.
    ui::press(VK_HOME, false, true);
    ui::press(VK_RIGHT, true, true);  // "The " selected
    pump();
    const HWND again = open('F', "Find");
    ASSERT_NE(again, 0);
    EXPECT_EQ(ui::control_text(again, kFindWhat), "The ");
    EXPECT_TRUE(IsDlgButtonChecked(again, 2002));
    ui::type("dog");  // typed over the whole text offered
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(answer_message(), "Word has finished searching the document. The search item was not found.");
    EXPECT_TRUE(IsWindow(again)) << "the dialog stays for another try";
    ui::press(VK_ESCAPE);
    pump();
}

TEST_F(FindTest, ReplaceChangesTheSelectedMatchAndReplaceAllEveryOneInOneUndo) {
    const HWND dialog = open('H', "Replace");
    ASSERT_NE(dialog, 0);
    ui::type("cat");
    ui::press(VK_TAB);
    ui::type("dog");
    ui::press('R', false, false, /*alt=*/true);  // Replace: nothing selected is a match, so it finds the first
    pump();
    EXPECT_EQ(selection(), (std::pair<short, short>{4, 7}));
    EXPECT_EQ(document_text(), "The cat sat on the mat.\rA Cat and a catalogue.\rcat\r");
    ui::press('R', false, false, /*alt=*/true);  // now it replaces that one and finds the next
    pump();
    EXPECT_EQ(document_text(), "The dog sat on the mat.\rA Cat and a catalogue.\rcat\r");
    EXPECT_EQ(selection(), (std::pair<short, short>{26, 29}));

    ui::press('W', false, false, /*alt=*/true);  // whole words only
    ui::press('A', false, false, /*alt=*/true);  // Replace All
    pump();
    EXPECT_EQ(answer_message(), "Word has finished searching the document and has made 2 replacements.");
    EXPECT_EQ(document_text(), "The dog sat on the mat.\rA dog and a catalogue.\rdog\r");
    ui::press(VK_ESCAPE);
    pump();
    ui::press('Z', false, true);
    pump();
    EXPECT_EQ(document_text(), "The dog sat on the mat.\rA Cat and a catalogue.\rcat\r") << "Replace All undoes as one";
}

TEST_F(FindTest, FindsReplaceButtonGoesOnInTheReplaceDialogWithTheTextTyped) {
    const HWND find = open('F', "Find");
    ASSERT_NE(find, 0);
    ui::type("mat.^p");  // a paragraph mark typed as ^p
    ui::press('R', false, false, /*alt=*/true);  // Replace...
    pump();
    const HWND replace = ui::find_by_caption("Replace");
    ASSERT_NE(replace, 0);
    EXPECT_FALSE(IsWindow(find));
    EXPECT_EQ(ui::control_text(replace, kFindWhat), "mat.^p");
    ui::press('P', false, false, /*alt=*/true);  // Replace With
    ui::type("rug!^p^^");
    ui::press('A', false, false, /*alt=*/true);
    pump();
    EXPECT_EQ(answer_message(), "Word has finished searching the document and has made 1 replacement.");
    EXPECT_EQ(document_text(), "The cat sat on the rug!\r^A Cat and a catalogue.\rcat\r");
    ui::press(VK_ESCAPE);
    pump();
}

}  // namespace
}  // namespace winword_tests
