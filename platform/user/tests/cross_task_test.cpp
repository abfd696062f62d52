// SendMessage between tasks: the sender waits while the receiver handles
// the message in its own loop; InSendMessage and ReplyMessage.
#include "platform/system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

constexpr UINT kAdd = WM_USER + 10;
constexpr UINT kCallBack = WM_USER + 11;
constexpr UINT kReplyEarly = WM_USER + 12;
constexpr UINT kStop = WM_USER + 13;

// What the server's window procedure records for the test, and the windows the two sides need to
// reach each other. `window` is filled in by the server task, `caller` by the test that wants to
// be called back.
struct Shared {
    HWND window = 0;
    HWND caller = 0;
    HTASK handling_task = 0;
    bool in_send = false;
    std::vector<std::string> trace;
};
// A window procedure gets no pointer to the fixture, so it reaches the shared record through this.
// It is set before the server task starts and cleared after that task has been told to stop.
Shared* g_shared = nullptr;

LRESULT CALLBACK server_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kAdd:
        // Both values describe the moment of handling, so they are taken here and checked by the
        // test once the answer is back.
        g_shared->handling_task = GetCurrentTask();
        g_shared->in_send = InSendMessage();
        return wParam + lParam;
    case kCallBack:
        // Sends back to the task that is waiting for this very answer.
        return SendMessage(g_shared->caller, kAdd, 1, 2) * 10;
    case kReplyEarly:
        // The sender gets 7 and may go on from here. The 99 returned below comes too late to be
        // the answer.
        ReplyMessage(7);
        g_shared->trace.push_back("after reply");
        return 99;
    case kStop:
        // Ends the GetMessage loop of the server task, which then destroys its window.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class CrossTaskTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_shared = &shared_;
        WNDCLASS wc{};
        wc.lpfnWndProc = server_proc;
        wc.lpszClassName = "Server";
        ASSERT_NE(RegisterClass(&wc), 0);
        // The window is created inside the new task because a window belongs to the task that
        // creates it. That is what makes a SendMessage from the test cross from one task to the
        // other.
        server_task_ = system().scheduler().spawn("SERVER", 0, 0, [this] {
            shared_.window = CreateWindow("Server", "Server", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 0, nullptr);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
            DestroyWindow(shared_.window);
        });
        // Lets the server run up to its message loop; until then there is no window to send to.
        settle();
        ASSERT_NE(shared_.window, 0);
    }
    void TearDown() override {
        // A test may have stopped the server already, in which case there is nothing to post to.
        // The server has to finish before `g_shared` is cleared and `shared_` goes away, since its
        // window procedure uses both.
        if (IsWindow(shared_.window)) PostMessage(shared_.window, kStop, 0, 0);
        settle();
        g_shared = nullptr;
        WindowTest::TearDown();
    }
    Shared shared_;
    HTASK server_task_ = 0;
};

TEST_F(CrossTaskTest, TheReceivingTaskHandlesTheMessageAndTheSenderGetsTheAnswer) {
    EXPECT_EQ(GetWindowTask(shared_.window), server_task_);
    EXPECT_EQ(SendMessage(shared_.window, kAdd, 3, 4), 7);
    EXPECT_EQ(shared_.handling_task, server_task_);
    EXPECT_TRUE(shared_.in_send);
    EXPECT_FALSE(InSendMessage());
}

TEST_F(CrossTaskTest, TheWaitingSenderAnswersWhatIsSentToIt) {
    answer_with([](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
        if (message != kAdd) return false;
        *result = wParam + lParam;
        return true;
    });
    shared_.caller = make_window("Caller", WS_OVERLAPPED, {0, 0, 50, 50});
    // The server sends kAdd with 1 and 2 back to the caller's window, whose handler answers 3
    // while this call is still waiting. The server multiplies that by 10, giving 30. If a waiting
    // sender did not handle incoming sends, the two tasks would wait for each other.
    EXPECT_EQ(SendMessage(shared_.window, kCallBack, 0, 0), 30);
}

TEST_F(CrossTaskTest, ReplyMessageAnswersBeforeTheHandlerEnds) {
    EXPECT_EQ(SendMessage(shared_.window, kReplyEarly, 0, 0), 7);
    // The sender may resume before the handler's last lines have run, so the server gets time to
    // finish before the trace is read.
    settle();
    EXPECT_EQ(shared_.trace, (std::vector<std::string>{"after reply"}));
}

TEST_F(CrossTaskTest, ActivatingAnotherTasksWindowTellsBothApplications) {
    // The task's function captures nothing, so it hands its window to the test through a static.
    static HWND visible = 0;
    static std::vector<std::pair<WPARAM, LPARAM>> server_heard;
    server_heard.clear();
    const HTASK other = system().scheduler().spawn("SHOWN", 0, 0, [] {
        visible = CreateWindow(WindowTest::kClass, "Shown", WS_OVERLAPPEDWINDOW, 300, 0, 200, 100, 0, 0, 0, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    });
    settle();
    HWND mine = make_window("Mine", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    // Shows the other task's window without activating it, so `mine` is still active when the log
    // is cleared and the switch itself can be observed.
    ShowWindow(visible, SW_SHOWNA);
    pump();
    clear_log();
    SetActiveWindow(visible);
    pump();
    EXPECT_EQ(GetActiveWindow(), visible);
    std::vector<LoggedMessage> apps = log_of(WM_ACTIVATEAPP);
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].hwnd, mine);
    EXPECT_EQ(apps[0].wParam, FALSE);
    // The application losing the activation is told first. Each side gets the task of the other in
    // the low word of lParam.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(apps[0].lParam)), other);
    EXPECT_EQ(apps[1].hwnd, visible);
    EXPECT_EQ(apps[1].wParam, TRUE);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(apps[1].lParam)), GetCurrentTask());
    // WM_QUIT posted to the task makes its GetMessage return 0, so its loop ends before the next
    // test starts.
    PostAppMessage(other, WM_QUIT, 0, 0);
    settle();
}

TEST_F(CrossTaskTest, SendingToAnEndedTaskReturnsZero) {
    PostMessage(shared_.window, kStop, 0, 0);
    settle();
    EXPECT_FALSE(IsWindow(shared_.window));
    EXPECT_EQ(SendMessage(shared_.window, kAdd, 1, 1), 0);
}

TEST_F(CrossTaskTest, PostedMessagesReachTheOtherTaskInOrder) {
    static std::vector<WPARAM> received;
    received.clear();
    answer_with(nullptr);
    // Puts a recording procedure in front of server_proc, which still gets each message, kStop
    // included, so TearDown can end the server. The lambda has to convert to a plain function
    // pointer and so cannot capture, which is why `received` is static.
    SetWindowLong(shared_.window, GWL_WNDPROC,
                  static_cast<LONG>(MakeProcInstance(
                      +[](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                          if (message == kAdd) received.push_back(wParam);
                          return server_proc(hwnd, message, wParam, lParam);
                      },
                      0)));
    for (WPARAM i = 1; i <= 3; ++i) EXPECT_TRUE(PostMessage(shared_.window, kAdd, i, 0));
    // Posting just queues: the server has not run yet, and it takes the three messages in
    // settle().
    EXPECT_TRUE(received.empty());
    settle();
    EXPECT_EQ(received, (std::vector<WPARAM>{1, 2, 3}));
}

}  // namespace
}  // namespace velm::user_tests
