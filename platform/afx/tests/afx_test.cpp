// Programs written in the class library: the application's start-up and
// message loop, frame windows, and messages and commands reaching the
// members their maps name.
#include <gtest/gtest.h>

#include <optional>

#include "afx_test_support.h"
#include "testing/desktop_test.h"

namespace velm::afx_tests {
namespace {

using Events = std::vector<std::string>;

class AfxTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The list of events outlives each test, so it has to start empty here.
        events().clear();
    }
    // Pumps until `done` holds; the other task's windows talk to this one's.
    template <class Done>
    void pump_until(Done done) {
        // The limit turns a condition that never comes true into a failed check instead of a test
        // that hangs.
        constexpr int kMaxRounds = 50;
        for (int round = 0; round < kMaxRounds && !done(); ++round) pump();
    }
    // The library's start-up without entering the message loop: InitInstance
    // ends it; the test then drives the windows itself.
    static void start_without_loop(CTestApp& app) {
        // With this off, InitInstance answers FALSE and AfxWinMain returns without looping. It is
        // switched on again below so that a test can call InitInstance itself and get a real
        // frame. The events of this start-up are dropped, so the lists compared later begin with
        // the test's own steps.
        app.m_bCreateFrame = FALSE;
        AfxWinMain(0, 0, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        app.m_bCreateFrame = TRUE;
        events().clear();
    }
    static LRESULT command(HWND hwnd, UINT id, WORD code = 0) {
        // The 16-bit form of the message: the id in wParam, the notification code in the high word
        // of lParam and the control's handle, here 0, in the low word.
        return SendMessage(hwnd, WM_COMMAND, id, MAKELPARAM(0, code));
    }
};

TEST_F(AfxTest, AFrameWindowHandsMessagesToTheMembersItsMapNames) {
    CTestApp app("Test Frame");
    start_without_loop(app);
    ASSERT_TRUE(app.InitInstance());
    HWND frame = app.m_frame->m_hWnd;
    ASSERT_NE(frame, 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(frame), app.m_frame.get());
    EXPECT_EQ(AfxGetMainWnd(), app.m_frame.get());
    char class_name[64] = {};
    GetClassName(frame, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, AFX_FRAME_CLASS);

    // One full period lets the timer that OnCreate started fire once.
    advance(kTimerPeriod);
    EXPECT_FALSE(SendMessage(frame, WM_QUERYOPEN, 0, 0));  // stays an icon
    command(frame, kFrameCommand);
    command(frame, kAppCommand);      // not the frame's: the application's
    command(frame, kNobodysCommand);  // nobody's: the default
    command(frame, kClickedButton, BN_CLICKED);
    // The id matches the map's entry but the code does not, so no second "clicked" may appear.
    command(frame, kClickedButton, EN_CHANGE);  // another notice of that control
    // The handler adds its two parameters, so 42 shows that both arrive and that its result gets
    // back to the sender.
    EXPECT_EQ(SendMessage(frame, kRawMessage, 40, 2), 42);
    EXPECT_EQ(events(), (Events{"init instance", "create Test Frame", "timer 1", "query open",
                                "frame command", "app command", "clicked"}));
}

TEST_F(AfxTest, ADerivedMapTakesOverOneEntryAndKeepsTheRest) {
    CTestApp app;
    start_without_loop(app);
    CDerivedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Derived"));
    // Both maps have an entry for this command. The derived one is found first, so "base's
    // command" must not be in the list.
    command(frame.m_hWnd, kOverriddenCommand);
    command(frame.m_hWnd, kFrameCommand);
    // The timer handler is named only in the base's map, which shows that the search goes on past
    // the derived map.
    advance(kTimerPeriod);
    frame.DestroyWindow();
    EXPECT_EQ(frame.m_hWnd, 0);
    EXPECT_EQ(events(), (Events{"create Derived", "derived's command",
                                "frame command", "timer 1", "destroy"}));
}

TEST_F(AfxTest, TheFrameClassCanBeRegisteredAgainUnderAnotherName) {
    struct CRenamedFrame : CTestFrame {
        BOOL PreCreateWindow(CREATESTRUCT& cs) override {
            // The class name is changed just before the window is made, so Create can still be
            // called without one.
            cs.lpszClass = "RenamedClass";
            return TRUE;
        }
    };
    CTestApp app;
    start_without_loop(app);
    WNDCLASS wc{};
    // The class registered at start-up is read back and only its name is changed. The copy keeps
    // the same window procedure, which is why the command sent below still reaches the frame's
    // map.
    ASSERT_TRUE(GetClassInfo(0, AFX_FRAME_CLASS, &wc));
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
    wc.lpszClassName = "RenamedClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    CRenamedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Renamed"));
    char class_name[64] = {};
    GetClassName(frame.m_hWnd, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "RenamedClass");
    EXPECT_EQ(FindWindow("RenamedClass", nullptr), frame.m_hWnd);
    command(frame.m_hWnd, kFrameCommand);
    EXPECT_EQ(events().back(), "frame command");
}

TEST_F(AfxTest, StartUpRunsInitApplicationOnlyForTheFirstCopy) {
    struct Case {
        HINSTANCE previous;
        BOOL init_application;
        Events seen;
    };
    // In order: the first copy, a first copy whose InitApplication refuses, and a later copy. A
    // refusal stops start-up before InitInstance and also skips ExitInstance. For a later copy the
    // previous instance only has to be other than 0.
    const Case kCases[] = {
        {0, TRUE, {"init application", "init instance", "exit"}},
        {0, FALSE, {"init application"}},
        {0x1234, TRUE, {"init instance", "exit"}},
    };
    for (const Case& c : kCases) {
        events().clear();
        CTestApp app;
        app.m_bInitApplicationAnswer = c.init_application;
        app.m_bCreateFrame = FALSE;
        AfxWinMain(0, c.previous, const_cast<LPSTR>(""), SW_SHOWNORMAL);
        EXPECT_EQ(events(), c.seen) << c.previous;
        EXPECT_EQ(app.m_hPrevInstance, c.previous);
    }
}

TEST_F(AfxTest, TheMessageLoopIdlesFiltersAndEndsWithTheMainWindow) {
    std::optional<int> exit_code;
    CTestApp* running = nullptr;
    // AfxWinMain stays in its loop until the frame closes, so it runs on a task of its own while
    // the test pumps. The application object lives on that task's stack, and the pointer to it is
    // good only until the loop ends.
    system().scheduler().spawn("AFXAPP", 0, 0, [&] {
        CTestApp app("Looping");
        running = &app;
        exit_code = AfxWinMain(0, 0, const_cast<LPSTR>("/x"), SW_SHOWMINIMIZED);
        running = nullptr;
    });
    // Waiting for the first idle call makes sure the loop is running and the frame exists before
    // the test touches them.
    pump_until([&] { return running && running->m_pMainWnd != nullptr && running->m_nIdleCalls > 0; });
    ASSERT_NE(running, nullptr);
    CTestApp& app = *running;
    EXPECT_EQ(AfxGetApp(), nullptr) << "the application object belongs to its own task";
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_STREQ(app.m_lpCmdLine, "/x");
    const HWND frame = app.m_pMainWnd->m_hWnd;
    EXPECT_TRUE(IsIconic(frame));
    const LONG idled = app.m_nIdleCalls;
    advance(kTimerPeriod);
    EXPECT_GT(app.m_nIdleCalls, idled);  // a message starts idle processing again
    // PreTranslateMessage takes this message, while the command posted after it goes through.
    // Their order in the list below follows the order of posting.
    PostMessage(frame, kEatenMessage, 0, 0);
    PostMessage(frame, WM_COMMAND, kFrameCommand, 0);
    pump();
    PostMessage(frame, WM_CLOSE, 0, 0);
    // Once the exit code is there the application object is gone, so the checks below use only the
    // saved handle, the code and the events.
    pump_until([&] { return exit_code.has_value(); });
    EXPECT_EQ(exit_code, std::optional<int>(0));
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(events(), (Events{"init application", "init instance", "create Looping", "timer 1", "eaten",
                                "frame command", "destroy", "exit"}));
}

TEST_F(AfxTest, AWindowObjectGoingAwayTakesItsWindow) {
    CTestApp app;
    start_without_loop(app);
    HWND hwnd = 0;
    {
        CTestFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "Short-lived"));
        // The handle is copied because the frame object no longer exists when the checks run.
        hwnd = frame.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

}  // namespace
}  // namespace velm::afx_tests
