// The stand-in's main window as the desktop shows it: its icon, the caret
// while a message box has the focus, Save As proposing the document's name.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_system.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

constexpr int kDocumentView = 1;

class MainWindowTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("WINWORD.EXE", "WINWORD");
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
        document = ui::find_control(main_window, kDocumentView);
    }
    void TearDown() override {
        // Whatever the test typed is not asked about.
        if (IsWindow(main_window)) plat::user::end_session_unasked();
        DesktopTest::TearDown();
    }

    // How many pixels of a column of the document differ from its white.
    int ink_in_column(int x, int top, int bottom) const {
        POINT origin{0, 0};
        ClientToScreen(document, &origin);
        int ink = 0;
        for (int y = top; y < bottom; ++y) ink += screen_pixel(origin.x + x, origin.y + y) != 0xFFFFFFu;
        return ink;
    }

    HWND main_window = 0;
    HWND document = 0;
};

TEST_F(MainWindowTest, MinimizedItShowsAPictureOfItsOwn) {
    const std::uint32_t desktop = screen_pixel(GetSystemMetrics(SM_CXSCREEN) - 1, 0);
    ShowWindow(main_window, SW_MINIMIZE);
    pump();
    RECT icon;
    GetWindowRect(main_window, &icon);
    int drawn = 0;
    for (int y = icon.top; y < icon.bottom; ++y)
        for (int x = icon.left; x < icon.right; ++x) drawn += screen_pixel(x, y) != desktop;
    EXPECT_GT(drawn, (icon.right - icon.left) * (icon.bottom - icon.top) / 3);
}

TEST_F(MainWindowTest, NoCaretStaysInTheDocumentWhileAMessageBoxHasTheFocus) {
    ui::click(document, POINT{20, 20});
    ui::type("Words");
    pump();
    POINT caret{};
    GetCaretPos(&caret);
    ASSERT_GT(ink_in_column(caret.x, caret.y, caret.y + 10), 5) << "the caret shows while typing";
    // File > Close asks about the unsaved words in a message box.
    ui::press('F', false, false, /*alt=*/true);
    ui::press('C');
    pump();
    ASSERT_NE(plat::user::message_box_text(GetActiveWindow()), "");
    EXPECT_EQ(ink_in_column(caret.x, caret.y, caret.y + 10), 0) << "the caret left with the focus";
    ui::press(VK_ESCAPE);
    pump();
}

TEST_F(MainWindowTest, SaveAsProposesTheNameAndFolderOfTheDocument) {
    std::filesystem::create_directories(drive_c("DOCS"));
    write_file(drive_c("DOCS/LETTER.TXT"), "Dear reader\r\n");
    ui::press('F', false, false, /*alt=*/true);
    ui::press('O');
    pump();
    HWND open = ui::find_by_caption("Open");
    ASSERT_NE(open, 0);
    SetDlgItemText(open, 1152, "C:\\DOCS\\LETTER.TXT");
    ui::press(VK_RETURN);
    pump();
    ui::press('F', false, false, /*alt=*/true);
    ui::press('A');
    pump();
    HWND save_as = ui::find_by_caption("Save As");
    ASSERT_NE(save_as, 0);
    EXPECT_STRCASEEQ(ui::control_text(save_as, 1152).c_str(), "LETTER.TXT");
    EXPECT_STRCASEEQ(ui::control_text(save_as, 1088).c_str(), "c:\\docs");
    ui::press(VK_ESCAPE);
    pump();
}

}  // namespace
