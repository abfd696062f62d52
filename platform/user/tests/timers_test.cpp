// Timers on the manual clock: due times, coalescing, callbacks, replacing
// and killing.
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using TimerTest = WindowTest;

// A timer callback is a plain function that cannot capture, so it records into this shared list. A
// test that reads the list clears it first.
std::vector<DWORD> g_callback_times;

void CALLBACK on_timer(HWND, UINT message, UINT, DWORD time) {
    if (message == WM_TIMER) g_callback_times.push_back(time);
}

TEST_F(TimerTest, WindowTimerFiresAtEachPeriod) {
    HWND hwnd = make_window("Timed", WS_OVERLAPPED, {0, 0, 50, 50});
    std::vector<DWORD> fired;
    // Returning false lets the message go on to DefWindowProc, so the test only watches.
    answer_with([&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_TIMER && wParam == 7) fired.push_back(GetTickCount());
        return false;
    });
    const DWORD start = GetTickCount();
    EXPECT_EQ(SetTimer(hwnd, 7, 100, nullptr), 7);
    advance(99);
    EXPECT_TRUE(fired.empty());
    // 99 + 251 puts the clock 350 past the start: the periods at 100, 200 and 300 have ended, the
    // one at 400 has not.
    advance(251);
    EXPECT_EQ(fired, (std::vector<DWORD>{start + 100, start + 200, start + 300}));
    EXPECT_TRUE(KillTimer(hwnd, 7));
    EXPECT_FALSE(KillTimer(hwnd, 7));
    advance(500);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimerTest, MissedPeriodsCoalesceIntoOneMessage) {
    HWND hwnd = make_window("Timed", WS_OVERLAPPED, {0, 0, 50, 50});
    SetTimer(hwnd, 1, 10, nullptr);
    // The clock jumps on without the task taking messages.
    system().clock().set_ticks(GetTickCount() + 95);
    // The timer was due at 10 and is taken at 95. Its next due time counts from then, 105, so the
    // nine periods that passed give one message.
    pump();
    EXPECT_EQ(log_of(WM_TIMER).size(), 1u);
}

TEST_F(TimerTest, CallbackTimerCallsItsProcedureThroughDispatch) {
    g_callback_times.clear();
    // Without a window, id 0 names no existing timer and SetTimer picks a fresh id. That returned
    // id is the one KillTimer needs.
    const UINT id = SetTimer(0, 0, 50, on_timer);
    ASSERT_NE(id, 0);
    const DWORD start = GetTickCount();
    advance(120);
    EXPECT_EQ(g_callback_times, (std::vector<DWORD>{start + 50, start + 100}));
    EXPECT_TRUE(KillTimer(0, id));
}

TEST_F(TimerTest, ATasksTimersGoWithTheTask) {
    // More tasks than the system has timers, each leaving a timer behind.
    constexpr int kTasks = 1100;
    for (int i = 0; i < kTasks; ++i) {
        // SetTimer refuses new timers at 1024 entries, so 1100 leftovers would use up the list if
        // those of ended tasks were not dropped first.
        ASSERT_NE(system().scheduler().spawn("TIMED", 0, 0, [] { SetTimer(0, 0, 1000, on_timer); }), 0) << i;
        settle();
    }
    const UINT id = SetTimer(0, 0, 50, on_timer);
    EXPECT_NE(id, 0) << "the ended tasks' timers no longer count";
    KillTimer(0, id);
}

TEST_F(TimerTest, ForgedTimerMessagesCallNothing) {
    g_callback_times.clear();
    HWND hwnd = make_window("Timed", WS_OVERLAPPED, {0, 0, 50, 50});
    MSG forged{hwnd, WM_TIMER, 5, reinterpret_cast<LPARAM>(on_timer), 0, {0, 0}};
    EXPECT_EQ(DispatchMessage(&forged), 0);
    // The claimed address is only compared with the procedures of set timers, so a value that
    // points nowhere must do no harm.
    forged.lParam = 0x12345678;  // no procedure at all
    EXPECT_EQ(DispatchMessage(&forged), 0);
    EXPECT_TRUE(g_callback_times.empty());
    SetTimer(hwnd, 5, 10, on_timer);
    forged.lParam = reinterpret_cast<LPARAM>(on_timer);
    // Now window, id and procedure all match a set timer. It is not due yet, but the match does
    // not look at the due time.
    DispatchMessage(&forged);
    EXPECT_EQ(g_callback_times.size(), 1u);
}

TEST_F(TimerTest, SettingAnExistingTimerReplacesIt) {
    HWND hwnd = make_window("Timed", WS_OVERLAPPED, {0, 0, 50, 50});
    SetTimer(hwnd, 3, 100, nullptr);
    advance(50);
    SetTimer(hwnd, 3, 200, nullptr);
    // The second call restarts the period at 50, so the timer is due at 250. The clock stands at
    // 249 here, and the old due time of 100 has passed without a message.
    advance(199);
    EXPECT_TRUE(log_of(WM_TIMER).empty());
    advance(1);
    EXPECT_EQ(log_of(WM_TIMER).size(), 1u);
}

TEST_F(TimerTest, DestroyingTheWindowKillsItsTimers) {
    HWND hwnd = make_window("Timed", WS_OVERLAPPED, {0, 0, 50, 50});
    SetTimer(hwnd, 1, 10, nullptr);
    DestroyWindow(hwnd);
    EXPECT_FALSE(KillTimer(hwnd, 1));
    // The handle no longer finds a window, so no timer is made and the result is 0.
    EXPECT_EQ(SetTimer(hwnd, 1, 10, nullptr), 0);
    advance(100);
    EXPECT_TRUE(log_of(WM_TIMER).empty());
}

TEST_F(TimerTest, TimersComeAfterPostedMessagesAndPaint) {
    HWND hwnd = make_window("Order", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
    SetTimer(hwnd, 1, 10, nullptr);
    // Setting the ticks directly makes the timer due without taking any message, so all three
    // kinds are waiting when pump starts.
    system().clock().set_ticks(GetTickCount() + 10);
    InvalidateRect(hwnd, nullptr, TRUE);
    PostMessage(hwnd, WM_USER, 0, 0);
    clear_log();
    pump();
    EXPECT_EQ(messages_of(hwnd, {WM_USER, WM_PAINT, WM_TIMER}), (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

}  // namespace
}  // namespace velm::user_tests
