// The modal loop: other windows' timers and messages keep flowing, the
// owner hears WM_ENTERIDLE, system-modal dialogs shut out other tasks,
// and the loop ends cleanly however the dialog goes.
#include "dialogs_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

// Checks what goes on around a modal dialog: timers and idle messages of its owner, windows shut
// out by system-modal boxes, a message box opened from the dialog, and several ways for the loop
// to end. Most dialogs run in a program task that stores the result once DialogBox returns, while
// the test moves the clock, sends input and pumps tasks from outside. Tests steer the dialog
// procedure with on_dialog_ and end_on_commands_, set before the message they are meant for.
// kNotFinished marks a loop still running and must differ from -1, the result of a destroyed
// dialog.
constexpr int kNotFinished = -100;
// The tests advance the clock by multiples of this, so the expected tick counts are exact.
constexpr UINT kTickMs = 100;
constexpr UINT kTimerId = 7;

// Global because a window procedure gets no pointer to the fixture; SetUp sets it back to 0 for
// each test.
int g_ticks = 0;

// Counts only the ticks of kTimerId and passes all messages on, the counted ones included.
LRESULT CALLBACK ticking_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) ++g_ticks;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class DialogModalTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        g_ticks = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = ticking_proc;
        // A window class names a system colour as its background by the colour's index plus one.
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Ticking";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    int result_ = kNotFinished;
};

TEST_F(DialogModalTest, AnotherWindowsTimerKeepsRunningWhileTheDialogIsUp) {
    HWND ticking = 0;
    bool enabled_after = false;
    run_task([&] {
        ticking = CreateWindow("Ticking", "Clock", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 200, 100, 0, 0, 0,
                               nullptr);
        SetTimer(ticking, kTimerId, kTickMs, nullptr);
        // The clock window is also the owner, so it is disabled while the dialog is up, yet its
        // timer has to go on.
        result_ = DialogBox(module_, "OPTIONS", ticking, recording_proc);
        enabled_after = IsWindowEnabled(ticking) != 0;
    });
    ASSERT_NE(ui::find_by_caption("Options"), 0);
    EXPECT_FALSE(IsWindowEnabled(ticking));
    // Ten periods of 100 ms give 10 ticks, and the five further on bring the count to 15, all
    // while the dialog is open.
    advance(10 * kTickMs);
    EXPECT_EQ(g_ticks, 10);
    EXPECT_EQ(result_, kNotFinished);
    advance(5 * kTickMs);
    EXPECT_EQ(g_ticks, 15);
    ui::press(VK_ESCAPE);
    pump_tasks();
    EXPECT_EQ(result_, IDCANCEL);
    EXPECT_TRUE(enabled_after);
}

TEST_F(DialogModalTest, TheOwnerHearsEnterIdleUnlessTheTemplateSaysNoIdleMessages) {
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    run_task([&] { result_ = DialogBox(module_, "OPTIONS", owner, recording_proc); });
    const HWND dialog = ui::find_by_caption("Options");
    ASSERT_NE(dialog, 0);
    // WM_ENTERIDLE is sent when the dialog finds its queue empty, so the log already holds one
    // before any key is pressed.
    auto idles = log_of(WM_ENTERIDLE);
    ASSERT_FALSE(idles.empty());
    EXPECT_EQ(idles.back().hwnd, owner);
    EXPECT_EQ(idles.back().wParam, MSGF_DIALOGBOX);
    EXPECT_EQ(idles.back().lParam, dialog);
    ui::press(VK_ESCAPE);
    pump_tasks();
    ASSERT_EQ(result_, IDCANCEL);

    // Idle messages left from the first dialog would fail the check that the second sends none.
    clear_log();
    run_task([&] { result_ = DialogBox(module_, MAKEINTRESOURCE(IDD_NUMBERED), owner, recording_proc); });
    ASSERT_NE(ui::find_by_caption("Numbered"), 0);
    EXPECT_TRUE(log_of(WM_ENTERIDLE).empty());
    ui::press(VK_RETURN);
    pump_tasks();
    EXPECT_EQ(result_, IDOK);
}

TEST_F(DialogModalTest, ASystemModalDialogShutsOutEveryOtherWindowUntilItEnds) {
    const HWND other = make_window("Other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 240, 600, 440});
    run_task([&] { result_ = DialogBox(module_, "SYSMODAL", 0, recording_proc); });
    const HWND dialog = ui::find_by_caption("System modal");
    ASSERT_NE(dialog, 0);
    EXPECT_FALSE(IsWindowEnabled(other));
    // From here on only the click below could put a button message into the log.
    clear_log();
    ui::click(other, {100, 100});
    pump_tasks();
    EXPECT_TRUE(log_of(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(GetActiveWindow(), dialog);
    ui::press(VK_RETURN);
    pump_tasks();
    EXPECT_EQ(result_, IDOK);
    EXPECT_TRUE(IsWindowEnabled(other));
    // The same click now arrives, which proves that the dialog and not a wrong position kept the
    // first one out.
    ui::click(other, {100, 100});
    EXPECT_FALSE(log_of(WM_LBUTTONDOWN).empty());
}

TEST_F(DialogModalTest, EndingInInitDialogReturnsAtOnceAndDestroyingEndsTheLoop) {
    on_dialog_ = [](HWND d, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (message == WM_INITDIALOG) EndDialog(d, 55);
        return std::nullopt;
    };
    // Ended during WM_INITDIALOG, the dialog never waits for input, so the call can be made here
    // without a task and returns 55.
    EXPECT_EQ(DialogBox(module_, "OPTIONS", 0, recording_proc), 55);
    EXPECT_EQ(ui::find_by_caption("Options"), 0);

    // With the hook still in place the next dialog would end itself with 55 as well.
    on_dialog_ = nullptr;
    run_task([&] { result_ = DialogBox(module_, "OPTIONS", 0, recording_proc); });
    const HWND dialog = ui::find_by_caption("Options");
    ASSERT_NE(dialog, 0);
    // The default dialog handling turns WM_CLOSE into a Cancel command, hence IDCANCEL as the
    // result.
    PostMessage(dialog, WM_CLOSE, 0, 0);
    pump_tasks();
    EXPECT_EQ(result_, IDCANCEL);

    // A dialog destroyed under its loop ends it with -1.
    end_on_commands_ = false;
    run_task([&] { result_ = DialogBox(module_, "OPTIONS", 0, recording_proc); });
    const HWND again = ui::find_by_caption("Options");
    ASSERT_NE(again, 0);
    // Escape arrives as the IDCANCEL command. With end_on_commands_ off, the hook destroys the
    // window without an EndDialog, so no result was set and the loop gives -1.
    on_dialog_ = [](HWND d, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
        if (message == WM_COMMAND && wParam == IDCANCEL) DestroyWindow(d);
        return std::nullopt;
    };
    ui::press(VK_ESCAPE);
    pump_tasks();
    EXPECT_EQ(result_, -1);
    EXPECT_FALSE(IsWindow(again));
}

TEST_F(DialogModalTest, AMessageBoxFromTheDialogWaitsOnItAndHandsBack) {
    // The hook below ends the dialog itself. Apply must only open the message box, so the fixture
    // may not end the dialog on that command.
    end_on_commands_ = false;
    int box_answer = kNotFinished;
    // MessageBox runs inside this hook, which therefore does not return until the box is answered;
    // box_answer is captured by reference to carry the answer out.
    on_dialog_ = [&](HWND d, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
        if (message != WM_COMMAND) return std::nullopt;
        if (wParam == IDC_APPLY) box_answer = MessageBox(d, "Apply now?", "Question", MB_YESNO | MB_ICONQUESTION);
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(d, wParam);
        return TRUE;
    };
    run_task([&] { result_ = DialogBox(module_, "OPTIONS", 0, recording_proc); });
    const HWND dialog = ui::find_by_caption("Options");
    ASSERT_NE(dialog, 0);
    ui::press('A', false, false, true);
    pump_tasks();
    const HWND box = ui::find_by_caption("Question");
    ASSERT_NE(box, 0);
    EXPECT_FALSE(IsWindowEnabled(dialog));
    ui::press(VK_ESCAPE);  // no Cancel button: the box stays
    pump_tasks();
    EXPECT_TRUE(IsWindow(box));
    ui::press('N');
    pump_tasks();
    EXPECT_EQ(box_answer, IDNO);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(result_, kNotFinished);
    // The dialog's own loop has to work again after the nested box, so Enter still reaches its
    // default button.
    ui::press(VK_RETURN);
    pump_tasks();
    EXPECT_EQ(result_, IDOK);
}

TEST_F(DialogModalTest, ASystemModalMessageBoxShutsOutOtherTasks) {
    const HWND other = make_window("Other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 240, 600, 440});
    int answer = kNotFinished;
    // The box has no owner, so it is the MB_SYSTEMMODAL flag that disables a window outside the
    // task.
    run_task([&] { answer = MessageBox(0, "Insert the disk.", "Disk", MB_OKCANCEL | MB_SYSTEMMODAL); });
    ASSERT_NE(ui::find_by_caption("Disk"), 0);
    EXPECT_FALSE(IsWindowEnabled(other));
    ui::press(VK_ESCAPE);
    pump_tasks();
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(other));
}

TEST_F(DialogModalTest, AQuitMessageEndsTheLoopAndStaysForTheProgram) {
    bool quit_seen = false;
    run_task([&] {
        result_ = DialogBox(module_, "OPTIONS", 0, recording_proc);
        MSG msg{};
        // GetMessage returns 0 for WM_QUIT and leaves the exit code in wParam. Seeing 3 here shows
        // that the dialog's loop did not swallow the message.
        quit_seen = !GetMessage(&msg, 0, 0, 0) && msg.wParam == 3;
    });
    const HWND dialog = ui::find_by_caption("Options");
    ASSERT_NE(dialog, 0);
    // Posted to the task and not to the dialog, as WM_QUIT is meant for a message loop and not for
    // a window procedure.
    PostAppMessage(GetWindowTask(dialog), WM_QUIT, 3, 0);
    pump_tasks();
    EXPECT_EQ(result_, -1);
    EXPECT_TRUE(quit_seen);
    EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
}  // namespace velm::user_tests
