// The program on the test desktop: started as a task, driven by keyboard
// and mouse, checked on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

class WordProgramTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("WINWORD.EXE", "WINWORD");
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
        document_window = ui::find_by_class("OpusDoc");
        ASSERT_NE(document_window, 0);
    }
    void TearDown() override {
        if (IsWindow(main_window)) {
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
        }
        DesktopTest::TearDown();
    }

    HWND main_window = 0;
    HWND document_window = 0;
};

TEST_F(WordProgramTest, MainWindowHasItsClassCaptionAndStatusLine) {
    char caption[64];
    GetWindowText(main_window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Word - Document1");
    EXPECT_TRUE(IsWindowVisible(document_window));
    EXPECT_NE(ui::find_by_class("OpusStatus"), 0);
}

TEST_F(WordProgramTest, TypedTextIsDrawnInTheDocument) {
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
    char change_to[32] = "";
    GetDlgItemText(dialog, 102, change_to, sizeof change_to);
    EXPECT_STRNE(change_to, "");
    ui::press(VK_RETURN);  // Change, the default button
    pump();
    HWND done = ui::find_by_caption("Spelling");
    ASSERT_NE(done, 0) << "the message that the check is complete";
    ui::press(VK_RETURN);
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(change_to) + " cat\r");
}

}  // namespace
