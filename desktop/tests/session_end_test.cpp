// Closing the desktop's window asks every program; a refusal keeps the
// desktop up, and the next close asks again.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window_system.h"
#include "session_end.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

// What the program's window answers to the query, and the session messages it got in order of
// arrival; a test changes the answer between closes.
struct Answers {
    BOOL agree = TRUE;
    std::vector<UINT> heard;
};
// A window procedure has no way to the fixture, so it reaches the running test's answers through
// this pointer.
Answers* g_answers = nullptr;

LRESULT CALLBACK program_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the answer is given, so that a refused query is in the list too.
    if (message == WM_QUERYENDSESSION || message == WM_ENDSESSION) g_answers->heard.push_back(message);
    if (message == WM_QUERYENDSESSION) return g_answers->agree;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class SessionEndTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        g_answers = &answers_;
        WNDCLASS wc{};
        wc.lpfnWndProc = program_proc;
        wc.lpszClassName = "Program";
        ASSERT_NE(RegisterClass(&wc), 0);
        ASSERT_NE(CreateWindow("Program", "Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0,
                               nullptr),
                  0);
        pump();
    }
    void TearDown() override {
        // The pointer outlives the platform's teardown, because program_proc uses it unchecked if
        // a session message still arrives.
        DesktopTest::TearDown();
        g_answers = nullptr;
    }

    Answers answers_;
    StopSignals signals_;
    // Built from signals_, which must therefore stay declared above it.
    SessionEnd end_{signals_};
};

TEST_F(SessionEndTest, ClosingTheWindowAsksAndARefusalKeepsTheDesktop) {
    EXPECT_FALSE(end_.asked());
    answers_.agree = FALSE;
    end_.window_closed();
    EXPECT_TRUE(end_.asked());
    EXPECT_FALSE(end_.settle()) << "a program refused";
    EXPECT_FALSE(end_.asked()) << "the close was answered";
    // WM_ENDSESSION follows even a refusal; Windows tells the outcome in its wParam, which is not
    // recorded here.
    EXPECT_EQ(answers_.heard, (std::vector<UINT>{WM_QUERYENDSESSION, WM_ENDSESSION}));

    answers_.agree = TRUE;
    end_.window_closed();
    EXPECT_TRUE(end_.settle());
    EXPECT_TRUE(plat::user::session_ended());
    EXPECT_TRUE(end_.asked()) << "the session stays ended";
}

TEST_F(SessionEndTest, AnEndByItselfTellsTheProgramsWithoutAsking) {
    // The refusal must have no effect: nothing asks for it, so WM_QUERYENDSESSION is missing from
    // the list.
    answers_.agree = FALSE;
    end_.end_unasked();
    EXPECT_TRUE(plat::user::session_ended());
    EXPECT_EQ(answers_.heard, (std::vector<UINT>{WM_ENDSESSION}));
}

}  // namespace
}  // namespace velm::desktop
