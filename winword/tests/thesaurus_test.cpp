// Tools > Thesaurus... (Shift+F7) in the running program: the word it
// looks up.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_system.h"
#include "program/dialog_ids.h"
#include "testing/ui.h"
#include "word_program.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

using ThesaurusTest = WordProgramTest;

// The word at the insertion point is looked up, also where the insertion
// point stands just after it; with no word there it says so.
TEST_F(ThesaurusTest, TheWordAtOrJustBeforeTheInsertionPointIsLookedUp) {
    const struct {
        const char* typed;
        int lefts;             // Left presses after typing
        const char* word;      // the word the dialog shows, or null
        const char* message;   // else the message
    } kCases[] = {
        {"happy", 5, "happy", nullptr},
        {"happy", 2, "happy", nullptr},
        {"happy", 0, "happy", nullptr},
        {"", 0, nullptr, "Select a word, or put the insertion point in one, to look it up."},
    };
    for (const auto& c : kCases) {
        ui::click(document_window, POINT{20, 20});
        ui::press('A', false, /*control=*/true);
        ui::press(VK_DELETE);
        ui::type(c.typed);
        for (int i = 0; i < c.lefts; ++i) ui::press(VK_LEFT);
        ui::press(VK_F7, /*shift=*/true);
        pump();
        const HWND shown = GetActiveWindow();
        ASSERT_NE(shown, main_window) << c.typed;
        if (c.word) {
            EXPECT_EQ(ui::control_text(shown, IDC_THES_WORD), c.word) << c.typed << " " << c.lefts;
        } else {
            EXPECT_EQ(plat::user::message_box_text(shown), c.message) << c.typed;
        }
        ui::press(VK_ESCAPE);
        pump();
    }
}

}  // namespace
}  // namespace winword_tests
