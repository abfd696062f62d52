// Mouse and keyboard routing: the window under the cursor, capture,
// double clicks, disabled and transparent windows, keys and key state.
#include "platform/window_system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using InputTest = WindowTest;
using velm::testing::ui::click;
using velm::testing::ui::double_click;

// The words are cast to signed 16-bit values because a captured mouse can be left of or above the
// window: 0xFFF6 has to read as -10, not 65526.
POINT client_point(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

TEST_F(InputTest, ClickGoesToTheChildMostWindowInClientCoordinates) {
    HWND top = make_window("Top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE, {50, 40, 150, 140}, top);
    // Drops the messages that creating the windows produced, so the log holds only what the click
    // causes.
    clear_log();
    click(child, {7, 9});
    auto downs = log_of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, child);
    EXPECT_EQ(client_point(downs[0].lParam).x, 7);
    EXPECT_EQ(client_point(downs[0].lParam).y, 9);
    // wParam tells which buttons are held at the time of the message. The press counts itself,
    // while on the release the button is already up and the value is 0.
    EXPECT_EQ(downs[0].wParam, MK_LBUTTON);
    EXPECT_EQ(log_of(WM_LBUTTONUP).at(0).wParam, 0);
}

TEST_F(InputTest, ClickInAChildTellsItsParent) {
    HWND top = make_window("Top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE, {50, 40, 150, 140}, top);
    clear_log();
    click(child, {7, 9});
    auto notes = log_of(WM_PARENTNOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].hwnd, top);
    EXPECT_EQ(notes[0].wParam, WM_LBUTTONDOWN);
    // The parent gets the point in its own client coordinates: the child's corner (50, 40) plus
    // the click at (7, 9) gives (57, 49).
    EXPECT_EQ(client_point(notes[0].lParam).x, 57);
    EXPECT_EQ(client_point(notes[0].lParam).y, 49);
}

TEST_F(InputTest, CaptureTakesTheMouseEvenOutsideTheWindow) {
    HWND left = make_window("Left", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200});
    HWND right = make_window("Right", WS_OVERLAPPED | WS_VISIBLE, {300, 0, 500, 200});
    // From here the mouse belongs to left, wherever the pointer is, until ReleaseCapture; after
    // that the same click is routed by position again.
    SetCapture(left);
    EXPECT_EQ(GetCapture(), left);
    clear_log();
    click(right, {10, 10});
    EXPECT_TRUE(messages_of(right, {WM_LBUTTONDOWN}).empty());
    auto downs = log_of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, left);
    RECT left_client;
    GetClientRect(left, &left_client);
    // The click lies at 310 or more across the screen, while left's client area is at most 200
    // wide.
    EXPECT_GT(client_point(downs[0].lParam).x, left_client.right);  // outside, in left's coordinates
    ReleaseCapture();
    clear_log();
    click(right, {10, 10});
    EXPECT_EQ(messages_of(right, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(InputTest, CancelModeReleasesTheCapture) {
    HWND hwnd = make_window("Captured", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200});
    SetCapture(hwnd);
    // Disabling a window sends it WM_CANCELMODE, and the default handling of that message gives up
    // the capture. The test never calls ReleaseCapture itself.
    EnableWindow(hwnd, FALSE);
    EXPECT_EQ(messages_of(hwnd, {WM_CANCELMODE}).size(), 1u);
    EXPECT_EQ(GetCapture(), 0);
}

// Two clicks on one window, with the time and distance between them as the variables. The expected
// list holds only the button-down messages, in the order they arrive.
struct DoubleClickCase {
    const char* name;
    // Chooses the window class. Double-click messages go only to windows whose class asks for
    // them.
    bool class_takes_double_clicks;
    DWORD gap_ms;
    // How far to the right of the first click the second one lands, in pixels.
    int dx;
    std::vector<UINT> expected;
};

void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.name; }

class DoubleClickTest : public WindowTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondClickBecomesADoubleClickOnlyWhenClose) {
    const DoubleClickCase& c = GetParam();
    HWND hwnd = make_window("Clicks", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200}, 0,
                            c.class_takes_double_clicks ? kDoubleClickClass : kClass);
    click(hwnd, {20, 20});
    // Moves the clock on between the clicks by the gap under test, so the limit can be hit to the
    // millisecond.
    advance(c.gap_ms);
    click(hwnd, {20 + c.dx, 20});
    EXPECT_EQ(messages_of(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), c.expected);
}

// The cases stand on both sides of each limit. 499 ms and 4 pixels still make a double click,
// while 500 ms or 5 pixels alone is enough to give two plain presses. JustInTime therefore clicks
// at x = 20 and x = 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"Quick", true, 100, 0, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
                      DoubleClickCase{"JustInTime", true, 499, 4, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
                      DoubleClickCase{"TooSlow", true, 500, 0, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
                      DoubleClickCase{"TooFar", true, 100, 5, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
                      DoubleClickCase{"ClassWithout", false, 100, 0, {WM_LBUTTONDOWN, WM_LBUTTONDOWN}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputTest, ThirdClickStartsAfresh) {
    HWND hwnd = make_window("Clicks", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200}, 0, kDoubleClickClass);
    double_click(hwnd, {20, 20});
    click(hwnd, {20, 20});
    // A finished double click is not the first half of another, so the third press is a plain
    // WM_LBUTTONDOWN even though it is close in time and place.
    EXPECT_EQ(messages_of(hwnd, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, DisabledChildPassesTheClickToItsParentAndDisabledTopSwallowsIt) {
    HWND top = make_window("Top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE | WS_DISABLED, {50, 50, 150, 150}, top);
    clear_log();
    click(child, {5, 5});
    EXPECT_TRUE(messages_of(child, {WM_LBUTTONDOWN}).empty());
    // A disabled child is passed over when the target is looked up, so the parent under it gets
    // the press as its own.
    EXPECT_EQ(messages_of(top, {WM_LBUTTONDOWN}).size(), 1u);
    EnableWindow(top, FALSE);
    clear_log();
    click(top, {5, 5});
    EXPECT_TRUE(log_of(WM_LBUTTONDOWN).empty());
}

TEST_F(InputTest, TransparentWindowLetsTheClickThrough) {
    HWND below = make_window("Below", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND above = make_window("Above", WS_POPUP | WS_VISIBLE, {20, 20, 120, 120});
    // Setting *result and returning true answers the message in the window's place; returning
    // false leaves it to the usual handling. HTTRANSPARENT makes the search go on to the window
    // underneath.
    answer_with([above](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (hwnd != above || message != WM_NCHITTEST) return false;
        *result = HTTRANSPARENT;
        return true;
    });
    clear_log();
    click(above, {10, 10});
    EXPECT_TRUE(messages_of(above, {WM_LBUTTONDOWN}).empty());
    EXPECT_EQ(messages_of(below, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(InputTest, ClickingAnInactiveWindowActivatesItAndBringsItToTop) {
    HWND first = make_window("First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND second = make_window("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {200, 100, 500, 300});
    // The window made last is the active one, which is what makes the click on first a change of
    // activation.
    ASSERT_EQ(GetActiveWindow(), second);
    clear_log();
    click(first, {20, 20});
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetTopWindow(0), first);
    // messages_of keeps the order of arrival, so this checks the whole sequence: the window is
    // asked first, then activated, then given the focus, and only then sees the press.
    EXPECT_EQ(messages_of(first, {WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}),
              (std::vector<UINT>{WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}));
    EXPECT_EQ(messages_of(second, {WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}),
              (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
    auto activations = log_of(WM_ACTIVATE);
    // The losing window is told first, so the last WM_ACTIVATE is the one for first. Its wParam
    // says that a mouse click was the cause.
    EXPECT_EQ(activations.back().wParam, WA_CLICKACTIVE);
}

TEST_F(InputTest, MouseActivateCanEatTheClick) {
    HWND first = make_window("First", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    make_window("Second", WS_OVERLAPPED | WS_VISIBLE, {310, 0, 500, 200});
    // MA_ACTIVATEANDEAT lets the activation go ahead but discards the press that caused it.
    answer_with([first](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (hwnd != first || message != WM_MOUSEACTIVATE) return false;
        *result = MA_ACTIVATEANDEAT;
        return true;
    });
    clear_log();
    click(first, {20, 20});
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_TRUE(messages_of(first, {WM_LBUTTONDOWN}).empty());
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
    HWND top = make_window("Top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    HWND edit = make_window("Edit", WS_CHILD | WS_VISIBLE, {10, 10, 100, 40}, top);
    SetFocus(edit);
    clear_log();
    // B and ! need Shift, so the characters come out right only if the key state at each press
    // takes part in the translation.
    velm::testing::ui::type("aB1!");
    std::string typed;
    for (const LoggedMessage& m : log_of(WM_CHAR)) {
        EXPECT_EQ(m.hwnd, edit);
        typed += static_cast<char>(m.wParam);
    }
    EXPECT_EQ(typed, "aB1!");
    auto downs = log_of(WM_KEYDOWN);
    ASSERT_FALSE(downs.empty());
    // Made unsigned so that bit 31 can be tested as an ordinary bit.
    const DWORD flags = static_cast<DWORD>(downs[0].lParam);
    EXPECT_EQ(flags & 0xFFFF, 1u);                // repeat count
    EXPECT_EQ(flags & (1u << 31), 0u);            // going down
    const DWORD up = static_cast<DWORD>(log_of(WM_KEYUP).at(0).lParam);
    EXPECT_NE(up & (1u << 31), 0u);
    EXPECT_NE(up & (1u << 30), 0u);               // was down before
}

TEST_F(InputTest, KeyStateFollowsTheMessagesTaken) {
    make_window("Keys", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 300, 200});
    plat::user::post_key(VK_SHIFT, 0x2A, true);
    // The high bit means down, which makes the returned short negative. GetAsyncKeyState sees the
    // key at once, while GetKeyState changes only when the message is taken from the queue, so the
    // two differ until pump() runs.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // not taken yet
    pump();
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    plat::user::post_key(VK_SHIFT, 0x2A, false);
    pump();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1);  // toggled by the press
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    // Replaces the whole table of 256 keys, not just one entry. 0x80 is the bit for a key that is
    // down.
    SetKeyboardState(keys);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
}

TEST_F(InputTest, WithoutAFocusKeysReachTheActiveWindowAsSystemKeys) {
    HWND hwnd = make_window("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    // SW_SHOWMINIMIZED leaves the window active, unlike SW_MINIMIZE, which activates another one.
    // The test needs an active window without a focus.
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    pump();
    ASSERT_EQ(GetActiveWindow(), hwnd);
    ASSERT_EQ(GetFocus(), 0);
    clear_log();
    velm::testing::ui::press('X');
    // WM_KEYDOWN is asked for to show that none arrives. WM_SYSCHAR comes between the two key
    // messages because translating the key down produces it.
    EXPECT_EQ(messages_of(hwnd, {WM_KEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR}),
              (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP}));
}

TEST_F(InputTest, AltF4ClosesTheActiveWindow) {
    HWND hwnd = make_window("Closing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    clear_log();
    // The last argument holds Alt down. Default handling turns Alt+F4 into a close command, which
    // leads to WM_CLOSE and from there to the window's destruction.
    velm::testing::ui::press(VK_F4, false, false, true);
    EXPECT_EQ(messages_of(hwnd, {WM_SYSKEYDOWN}).size(), 2u);  // Alt, then F4
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(log_of(WM_CLOSE).empty());
}

TEST_F(InputTest, CursorFollowsTheMouseAndStaysInItsClip) {
    // The position changes as soon as the move is posted, so no pump() is needed before reading
    // it.
    plat::user::post_mouse_move({100, 120});
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 120);
    RECT clip{0, 0, 50, 60};
    ClipCursor(&clip);
    plat::user::post_mouse_move({300, 300});
    GetCursorPos(&p);
    // The clip's right and bottom edges are excluded: 300 is held at 50 - 1 = 49 across and 60 - 1
    // = 59 down.
    EXPECT_EQ(p.x, 49);
    EXPECT_EQ(p.y, 59);
    ClipCursor(nullptr);
    // With the clip lifted, the screen itself is the limit, and 5000 ends at 639, the last column.
    SetCursorPos(5000, 7);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 639);
}

TEST_F(InputTest, TheDisplaySeesWhereThePointerIsAndWhetherItShows) {
    plat::user::post_mouse_move({12, 34});
    SetCursor(LoadCursor(0, IDC_WAIT));
    plat::user::CursorView view = plat::user::cursor_view();
    EXPECT_EQ(view.position.x, 12);
    EXPECT_EQ(view.cursor, LoadCursor(0, IDC_WAIT));
    EXPECT_TRUE(view.shown);
    // ShowCursor counts instead of switching: hiding takes the count from 0 to -1, showing brings
    // it back to 0, and the pointer is visible while the count is not negative.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(plat::user::cursor_view().shown);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(plat::user::cursor_view().shown);
}

TEST_F(InputTest, ClassCursorIsSetOverTheClientArea) {
    HWND hwnd = make_window("Cursor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    // Starts without a cursor, so the arrow found afterwards can only have been set by the mouse
    // move.
    SetCursor(0);
    velm::testing::ui::move_to(hwnd, {30, 30});
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
    EXPECT_FALSE(log_of(WM_SETCURSOR).empty());
}

}  // namespace
}  // namespace velm::user_tests
