// The task's queue: posting, filters, quitting, and input from threads
// that are no task.
#include <thread>

#include "platform/system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using QueueTest = WindowTest;

TEST_F(QueueTest, FiltersPickMessagesByWindowAndRange) {
    HWND one = make_window("One", WS_OVERLAPPED, {0, 0, 10, 10});
    HWND two = make_window("Two", WS_OVERLAPPED, {0, 0, 10, 10});
    PostMessage(one, WM_USER + 1, 0, 0);
    PostMessage(two, WM_USER + 2, 0, 0);
    PostMessage(one, WM_USER + 3, 0, 0);
    MSG msg;
    // The window filter passes over the older message for the first window and leaves it queued.
    // PM_NOYIELD keeps the peek from letting other tasks run.
    ASSERT_TRUE(PeekMessage(&msg, two, 0, 0, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    // The range selects the third message, but PM_NOREMOVE leaves it in place. That is why the
    // unfiltered calls below still return WM_USER + 1 and then WM_USER + 3.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_NOREMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
}

TEST_F(QueueTest, QuitEndsTheLoopWithItsCode) {
    PostAppMessage(GetCurrentTask(), WM_USER, 1, 2);
    // WM_QUIT waits behind what is already posted: the application message, which belongs to no
    // window, comes out first. GetMessage then returns FALSE, with the exit code in wParam.
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.hwnd, 0);
    EXPECT_EQ(msg.message, WM_USER + 0u);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(QueueTest, ATaskWaitingForMessagesWakesWhenOneIsPosted) {
    // Being static, the vector can be used by the task's lambda without a capture. It also
    // outlives a single run, hence the clear.
    static std::vector<UINT> got;
    got.clear();
    HTASK task = system().scheduler().spawn("WAITER", 0, 0, [] {
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) got.push_back(msg.message);
    });
    // Lets the new task run until it blocks in GetMessage with an empty queue. Only then does the
    // post below test waking it.
    settle();
    EXPECT_TRUE(got.empty());
    PostAppMessage(task, WM_USER + 9, 0, 0);
    settle();
    EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 9}));
    // A posted WM_QUIT makes GetMessage return FALSE, so the loop and with it the task's function
    // end, and the handle is no longer a task.
    PostAppMessage(task, WM_QUIT, 0, 0);
    settle();
    EXPECT_FALSE(IsTask(task));
}

TEST_F(QueueTest, InputFromAThreadThatIsNoTaskArrivesInOrder) {
    HWND hwnd = make_window("Target", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    POINT inside{50, 50};
    ClientToScreen(hwnd, &inside);
    clear_log();
    std::thread display([inside] {
        plat::user::post_mouse_move(inside);
        plat::user::post_mouse_button(plat::user::MouseButton::Left, true, inside);
        plat::user::post_mouse_button(plat::user::MouseButton::Left, false, inside);
        plat::user::post_key('K', 0x25, true);
    });
    // Joining before the pump means all four inputs are queued before the first is handled, so the
    // order seen is that of the queue and not of thread timing.
    display.join();
    pump();
    EXPECT_EQ(messages_of(hwnd, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN}),
              (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN}));
    EXPECT_EQ(GetMessagePos() & 0xFFFF, static_cast<DWORD>(inside.x));
}

TEST_F(QueueTest, MouseMovesCoalesce) {
    HWND hwnd = make_window("Target", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    clear_log();
    // Five moves, x from 10 to 50, with nothing fetched in between, must leave a single pending
    // input.
    for (int x = 10; x < 60; x += 10) plat::user::post_mouse_move({x, 50});
    EXPECT_EQ(plat::user::pending_input(), 1u);
    pump();
    EXPECT_EQ(messages_of(hwnd, {WM_MOUSEMOVE}).size(), 1u);
}

TEST_F(QueueTest, SetRedrawOffStopsPainting) {
    HWND hwnd = make_window("Quiet", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    SendMessage(hwnd, WM_SETREDRAW, FALSE, 0);
    clear_log();
    InvalidateRect(hwnd, nullptr, TRUE);
    pump();
    EXPECT_TRUE(log_of(WM_PAINT).empty());
    SendMessage(hwnd, WM_SETREDRAW, TRUE, 0);
    // The window is invalidated again after redrawing is switched back on, and exactly one
    // WM_PAINT must result.
    InvalidateRect(hwnd, nullptr, TRUE);
    pump();
    EXPECT_EQ(log_of(WM_PAINT).size(), 1u);
}

TEST_F(QueueTest, ScrollWindowMovesThePixelsAndInvalidatesTheRest) {
    HWND hwnd = make_window("Scroll", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HDC dc = GetDC(hwnd);
    RECT mark{0, 0, 10, 10};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &mark, red);
    DeleteObject(red);
    ReleaseDC(hwnd, dc);
    // The mark moves from (0, 0) to (20, 30), so (5, 5) lands on (25, 35). Left bare are 20
    // columns at the left and 30 rows at the top; their bounding box starts at (0, 0) and spans
    // the full width of 100.
    ScrollWindow(hwnd, 20, 30, nullptr, nullptr);
    EXPECT_EQ(screen_pixel(25, 35), 0xFF0000u);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.right, 100);
    pump();
    EXPECT_EQ(screen_pixel(5, 5), 0xFFFFFFu) << "the exposed strip is repainted";
    EXPECT_EQ(screen_pixel(25, 35), 0xFF0000u) << "what moved stays";
}

}  // namespace
}  // namespace velm::user_tests
