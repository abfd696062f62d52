// Asking for the task list: Ctrl+Esc, a double click on the bare desktop
// and the system menu's Switch To each reach the shell's window that shows
// it, and Ctrl+Esc is no key of the window that has the focus.
#include "platform/window_system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

class TaskListRequestTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        shell_ = make_window("Shell", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {400, 300, 620, 460});
        plat::user::set_task_list_window(shell_);
        program_ = make_window("Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {20, 20, 300, 200});
        SetFocus(program_);
        pump();
        clear_log();
    }
    int requests() const {
        int count = 0;
        for (const LoggedMessage& m : log_of(WM_SYSCOMMAND)) count += m.hwnd == shell_ && (m.wParam & 0xFFF0) == SC_TASKLIST;
        return count;
    }
    HWND shell_ = 0, program_ = 0;
};

TEST_F(TaskListRequestTest, CtrlEscAsksTheShellAndIsNoKeyOfTheProgram) {
    ui::press(VK_ESCAPE, false, /*control=*/true);
    pump();
    EXPECT_EQ(requests(), 1);
    for (const LoggedMessage& m : log_of(WM_KEYDOWN)) EXPECT_NE(m.wParam, VK_ESCAPE);
    // Escape alone stays the program's key.
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_EQ(requests(), 1);
    EXPECT_FALSE(log_of(WM_KEYDOWN).empty());
}

TEST_F(TaskListRequestTest, ADoubleClickOnTheDesktopAsksTheShell) {
    ui::click_screen({600, 100});
    ui::click_screen({600, 100});
    pump();
    EXPECT_EQ(requests(), 1);
}

TEST_F(TaskListRequestTest, SwitchToInTheSystemMenuAsksTheShell) {
    SendMessage(program_, WM_SYSCOMMAND, SC_TASKLIST, 0);
    pump();
    EXPECT_EQ(requests(), 1);
    // Without a shell nobody is asked.
    plat::user::set_task_list_window(0);
    SendMessage(program_, WM_SYSCOMMAND, SC_TASKLIST, 0);
    pump();
    EXPECT_EQ(requests(), 1);
}

}  // namespace
}  // namespace velm::user_tests
