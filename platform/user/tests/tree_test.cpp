// The window tree: parents, owners, Z-order, enumeration and look-up.
#include "platform/system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using TreeTest = WindowTest;

// The enumerators take a plain function pointer, so the lambda captures nothing and reaches the
// vector through lParam. Returning TRUE keeps the enumeration going to the end.
std::vector<HWND> collect(BOOL (*enumerate)(WNDENUMPROC, LPARAM)) {
    std::vector<HWND> found;
    enumerate([](HWND hwnd, LPARAM lParam) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Gives all descendants, not just direct children, in the order EnumChildWindows visits them.
std::vector<HWND> children_of(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(parent, [](HWND hwnd, LPARAM lParam) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(TreeTest, ParentsOwnersAndSiblings) {
    HWND top = make_window("Top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 300});
    HWND a = make_window("A", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, top);
    HWND b = make_window("B", WS_CHILD | WS_VISIBLE, {60, 0, 110, 50}, top);
    HWND inner = make_window("Inner", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, a);
    // The window given is the child A, but ownership goes to A's top-level window, so the owner is
    // Top.
    HWND popup = make_window("Popup", WS_POPUP | WS_VISIBLE, {10, 10, 60, 60}, a);
    EXPECT_EQ(GetParent(a), top);
    EXPECT_EQ(GetParent(popup), top) << "a popup is owned by the top-level window of the one given";
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    EXPECT_EQ(GetParent(top), 0);
    EXPECT_EQ(GetWindow(top, GW_CHILD), b) << "the newest child is in front";
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
    EXPECT_TRUE(IsChild(top, inner));
    EXPECT_FALSE(IsChild(a, b));
    // Being owned is not being a child: IsChild climbs parent links only while the window is a
    // child window.
    EXPECT_FALSE(IsChild(top, popup));
    // The walk goes front to back and visits each window before its own children: B, then A, then
    // Inner inside A. The popup is missing because it is owned.
    EXPECT_EQ(children_of(top), (std::vector<HWND>{b, a, inner}));
    EXPECT_EQ(GetDesktopWindow(), GetParent(GetWindow(0, GW_CHILD)) == 0 ? GetDesktopWindow() : 0);
}

TEST_F(TreeTest, ZOrderFollowsSetWindowPosAndTopmost) {
    HWND first = make_window("First", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND second = make_window("Second", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    HWND pinned = make_window("Pinned", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
    SetWindowPos(pinned, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Bringing a window to the top puts it in front of the ordinary windows only; the topmost one
    // stays ahead of it.
    BringWindowToTop(first);
    EXPECT_EQ(collect(EnumWindows), (std::vector<HWND>{pinned, first, second}));
    SetWindowPos(first, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(collect(EnumWindows), (std::vector<HWND>{pinned, second, first}));
    // The second argument is the window to be placed behind, so Second lands directly after First.
    SetWindowPos(second, first, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(collect(EnumWindows), (std::vector<HWND>{pinned, first, second}));
    EXPECT_TRUE(GetWindowLong(pinned, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(TreeTest, CoordinatesMapBetweenWindows) {
    HWND top = make_window("Top", WS_POPUP | WS_VISIBLE, {100, 50, 400, 350});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE | WS_BORDER, {20, 30, 120, 130}, top);
    RECT r;
    GetWindowRect(child, &r);
    // Top has no frame, so its client area starts at its corner, and the child sits at 100 + 20
    // across and 50 + 30 down.
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 80);
    GetClientRect(child, &r);
    // The window is 100 wide and the border takes 1 on each side.
    EXPECT_EQ(r.right, 98);  // less the border on each side
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // The client area starts one pixel inside the window's corner at (120, 80).
    EXPECT_EQ(p.x, 121);
    EXPECT_EQ(p.y, 81);
    ScreenToClient(top, &p);
    // Screen 121 less Top's client origin of 100.
    EXPECT_EQ(p.x, 21);
    POINT pts[1] = {{5, 5}};
    MapWindowPoints(child, top, pts, 1);
    // 5 in the child is 5 + 121 = 126 on the screen, and 126 - 100 = 26 in Top.
    EXPECT_EQ(pts[0].x, 26);
    // The child covers 120 to 220 across and 80 to 180 down on the screen. The second point lies
    // beyond Top's right edge at 400, so only the desktop is left.
    EXPECT_EQ(WindowFromPoint({130, 90}), child);
    EXPECT_EQ(WindowFromPoint({600, 400}), GetDesktopWindow());
    // These points are relative to Top's client area, where the child starts at (20, 30). A point
    // that hits no child gives the parent itself.
    EXPECT_EQ(ChildWindowFromPoint(top, {25, 35}), child);
    EXPECT_EQ(ChildWindowFromPoint(top, {5, 5}), top);
    // Moving the parent carries the child along.
    MoveWindow(top, 0, 0, 300, 300, TRUE);
    GetWindowRect(child, &r);
    EXPECT_EQ(r.left, 20);
}

TEST_F(TreeTest, SetParentMovesAWindowToAnotherParent) {
    HWND one = make_window("One", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND two = make_window("Two", WS_POPUP | WS_VISIBLE, {300, 0, 500, 200});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, one);
    EXPECT_EQ(SetParent(child, two), one);
    EXPECT_EQ(GetParent(child), two);
    EXPECT_TRUE(children_of(one).empty());
    RECT r;
    GetWindowRect(child, &r);
    // The child keeps its offset of 10 from the parent's client area, which now starts at 300.
    EXPECT_EQ(r.left, 310);
    // Child already hangs below Two, so the move would close a loop in the tree. It is refused
    // with 0.
    EXPECT_EQ(SetParent(two, child), 0) << "a window cannot go under its own child";
}

TEST_F(TreeTest, LastActivePopupOfAnOwner) {
    HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
    EXPECT_EQ(GetLastActivePopup(owner), owner);
    HWND popup = make_window("Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, {20, 20, 120, 120}, owner);
    EXPECT_EQ(GetActiveWindow(), popup);
    // Activating the owner must not make it forget which of its popups was active last.
    SetActiveWindow(owner);
    EXPECT_EQ(GetLastActivePopup(owner), popup);
}

TEST_F(TreeTest, OwnedWindowsStayInFrontOfTheirOwner) {
    HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
    HWND owned = make_window("Owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, {20, 20, 120, 120}, owner);
    HWND other = make_window("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 400, 400});
    // Without this the later checks would prove nothing: Other has to be in front before the owner
    // is activated.
    ASSERT_EQ(GetTopWindow(0), other);
    SetActiveWindow(owner);
    // Activating the owner raises its owned window along with it, giving the order Owned, Owner,
    // Other.
    EXPECT_EQ(GetTopWindow(0), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner);
    EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
}

TEST_F(TreeTest, ClickOnAnOwnerDisabledByItsPopupActivatesThePopup) {
    HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 300});
    // The dialog and Other both start to the right of the owner, so neither covers the spot that
    // is clicked.
    HWND dialog = make_window("Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, {400, 20, 500, 120}, owner);
    HWND other = make_window("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {320, 200, 600, 400});
    EnableWindow(owner, FALSE);
    ASSERT_EQ(GetActiveWindow(), other);
    clear_log();
    velm::testing::ui::click(owner, {20, 20});
    EXPECT_EQ(GetActiveWindow(), dialog);
    // The disabled owner must not see the button press, even though the click landed on it.
    EXPECT_TRUE(messages_of(owner, {WM_LBUTTONDOWN}).empty());
}

TEST_F(TreeTest, WindowsOfAnEndedTaskGoWithIt) {
    // Static, so that the task's lambda can set it without a capture.
    static HWND left_behind = 0;
    system().scheduler().spawn("LEAVER", 0, 0, [] {
        left_behind = CreateWindow(WindowTest::kClass, "Left", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    });
    settle();
    // Makes sure the window was really created; otherwise the IsWindow check below would pass for
    // nothing.
    ASSERT_NE(left_behind, 0);
    pump();
    EXPECT_FALSE(IsWindow(left_behind));
    EXPECT_NE(GetActiveWindow(), left_behind);
}

TEST_F(TreeTest, RegisteredMessagesAreSharedByName) {
    const UINT first = RegisterWindowMessage("VelmPing");
    // Registered messages lie from 0xC000 up, clear of the WM_USER and WM_APP ranges.
    EXPECT_GE(first, 0xC000u);
    // Names are compared without regard to case, so both spellings share one number.
    EXPECT_EQ(RegisterWindowMessage("velmping"), first);
    EXPECT_NE(RegisterWindowMessage("VelmPong"), first);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

}  // namespace
}  // namespace velm::user_tests
