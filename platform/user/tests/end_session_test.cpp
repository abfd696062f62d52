// Ending the session: every top-level window of every task is asked,
// then told; one refusal keeps the session going.
#include "platform/system.h"
#include "platform/window_system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

constexpr UINT kStop = WM_USER + 1;

class EndSessionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        front_ = make_window("Front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 200, 150});
        // A window of another task, which answers in its own message loop.
        system().scheduler().spawn("OTHER", 0, 0, [this] {
            other_ = CreateWindow(kClass, "Other", WS_OVERLAPPEDWINDOW, 220, 10, 150, 100, 0, 0, 0, nullptr);
            ShowWindow(other_, SW_SHOWNOACTIVATE);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
        });
        // Spawning only makes the task ready. The pump lets it run up to its message loop, which
        // sets other_ for the check below.
        pump();
        ASSERT_NE(other_, 0);
        back_ = make_window("Back", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 200, 200, 300});
        // Fixes the stacking as front_, other_, back_, whatever the order of creation and showing
        // made of it. The tests expect the windows to be asked and told in this order.
        SetWindowPos(back_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(front_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        clear_log();
    }
    void TearDown() override {
        answer_with(nullptr);
        if (IsWindow(other_)) PostMessage(other_, kStop, 0, 0);
        pump();
        WindowTest::TearDown();
    }

    // Makes one window answer FALSE to WM_QUERYENDSESSION. Returning false leaves a message to its
    // usual handling, so the other windows agree; with 0 as the refuser no window matches and all
    // of them agree.
    void refuse_in(HWND refuser) {
        answer_with([refuser](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
            if (message == kStop) PostQuitMessage(0);
            if (hwnd != refuser || message != WM_QUERYENDSESSION) return false;
            *result = FALSE;
            return true;
        });
    }

    std::vector<Received> session_messages() const { return received({WM_QUERYENDSESSION, WM_ENDSESSION}); }

    HWND front_ = 0, other_ = 0, back_ = 0;
};

TEST_F(EndSessionTest, EveryWindowIsAskedThenToldTheSessionEnds) {
    refuse_in(0);
    EXPECT_TRUE(ExitWindows(0, 0));
    EXPECT_TRUE(plat::user::session_ended());
    // Two complete rounds: nobody is told that the session ends before the last window has agreed.
    const std::vector<Received> expected{
        {front_, WM_QUERYENDSESSION, 0}, {other_, WM_QUERYENDSESSION, 0}, {back_, WM_QUERYENDSESSION, 0},
        {front_, WM_ENDSESSION, TRUE},   {other_, WM_ENDSESSION, TRUE},   {back_, WM_ENDSESSION, TRUE}};
    EXPECT_EQ(session_messages(), expected);
}

TEST_F(EndSessionTest, ARefusalStopsTheQuestionsAndTheSessionGoesOn) {
    refuse_in(other_);
    EXPECT_FALSE(ExitWindows(0, 0));
    EXPECT_FALSE(plat::user::session_ended());
    // back_ lies behind the refusing window, so it is never asked and hears nothing afterwards
    // either. The windows that were asked, the refuser included, get WM_ENDSESSION with FALSE so
    // that they can undo any preparations.
    const std::vector<Received> expected{{front_, WM_QUERYENDSESSION, 0},
                                         {other_, WM_QUERYENDSESSION, 0},
                                         {front_, WM_ENDSESSION, FALSE},
                                         {other_, WM_ENDSESSION, FALSE}};
    EXPECT_EQ(session_messages(), expected);
    EXPECT_TRUE(IsWindow(front_) && IsWindow(other_) && IsWindow(back_));
    // Asked again once the refusing window agrees, the session ends.
    refuse_in(0);
    EXPECT_TRUE(ExitWindows(0, 0));
    EXPECT_TRUE(plat::user::session_ended());
}

TEST_F(EndSessionTest, AnEndWithoutAskingTellsEveryWindowOnly) {
    // The refusal is set up on purpose: no WM_QUERYENDSESSION is sent, so it has no chance to
    // count and the session still ends.
    refuse_in(other_);
    plat::user::end_session_unasked();
    EXPECT_TRUE(plat::user::session_ended());
    const std::vector<Received> expected{
        {front_, WM_ENDSESSION, TRUE}, {other_, WM_ENDSESSION, TRUE}, {back_, WM_ENDSESSION, TRUE}};
    EXPECT_EQ(session_messages(), expected);
}

}  // namespace
}  // namespace velm::user_tests
