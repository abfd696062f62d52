// Scroll bars: the SCROLLBAR control's codes from clicks, holding and
// dragging, its range and position, keys; the scroll bars of windows.
#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using plat::user::MouseButton;
using velm::testing::ui::click;
using velm::testing::ui::click_screen;
using velm::testing::ui::drag;

using Codes = std::vector<std::pair<WPARAM, int>>;

// Tests a vertical SCROLLBAR control of fixed size through clicks, drags, keys and the SetScroll
// and GetScroll calls. bar() makes the control, and codes() reads back what the parent was sent.
// Points are worked out from the system's arrow and thumb sizes, so the tests do not depend on
// particular metrics. The control only reports: its position changes when the test sets it, as a
// parent would. A second fixture below does the same for the bars that belong to a window itself.
class ScrollBarTest : public ControlsTest {
protected:
    static constexpr RECT kBarRect{20, 20, 40, 220};  // 20 wide, 200 tall

    // The range is set with SB_CTL on the control's own handle, and the log is cleared last, so a
    // test starts with position and range known and no messages recorded.
    HWND bar(int min_pos = 0, int max_pos = 100) {
        HWND hwnd = control("SCROLLBAR", "", SBS_VERT, kBarRect, 9);
        SetScrollRange(hwnd, SB_CTL, min_pos, max_pos, TRUE);
        pump();
        clear_log();
        return hwnd;
    }
    static int arrow() { return GetSystemMetrics(SM_CYVSCROLL); }
    static int thumb() { return GetSystemMetrics(SM_CYVTHUMB); }
    static constexpr int kHeight = kBarRect.bottom - kBarRect.top;
    // Codes only, positions dropped.
    std::vector<WPARAM> codes() const {
        std::vector<WPARAM> result;
        for (const auto& [code, pos] : scroll_codes(WM_VSCROLL)) result.push_back(code);
        return result;
    }
    // The point arrives in client coordinates and is turned into screen coordinates, as the posted
    // input needs; it is a copy, so the caller's stays as it was. The press must be pumped before
    // the clock moves, because the control has to be tracking the button for its repeats to fall
    // within the time held.
    void hold(HWND hwnd, POINT client, DWORD ms) {
        ClientToScreen(hwnd, &client);
        plat::user::post_mouse_move(client);
        plat::user::post_mouse_button(MouseButton::Left, true, client);
        pump();
        advance(ms);
        plat::user::post_mouse_button(MouseButton::Left, false, client);
        pump();
    }
};

TEST_F(ScrollBarTest, ClicksOnTheArrowsAndTheShaftSendTheirCodesThenEndScroll) {
    HWND hwnd = bar();
    struct Case {
        POINT at;
        WPARAM code;
    };
    // The position is 0, so the thumb lies at the top and the shaft above the lower arrow is free
    // for the page-down click.
    const Case cases[] = {
        {{10, 2}, SB_LINEUP},
        {{10, kHeight - 2}, SB_LINEDOWN},
        {{10, kHeight - arrow() - 5}, SB_PAGEDOWN},
    };
    for (const Case& c : cases) {
        clear_log();
        click(hwnd, c.at);
        // Moves past the double-click time so that the next case begins with a single click.
        advance(GetDoubleClickTime() + 1);
        EXPECT_EQ(codes(), (std::vector<WPARAM>{c.code, SB_ENDSCROLL})) << c.at.y;
        const auto got = log_of(WM_VSCROLL);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0].hwnd, parent_);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(got[0].lParam)), hwnd) << "the control in the high word";
    }
    // At position 0 the thumb touches the upper arrow and leaves no shaft above it. Moving it to
    // the bottom makes room for a page-up click.
    SetScrollPos(hwnd, SB_CTL, 100, TRUE);
    clear_log();
    click(hwnd, {10, arrow() + 3});
    EXPECT_EQ(codes(), (std::vector<WPARAM>{SB_PAGEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsOnTheClock) {
    HWND hwnd = bar();
    // Held for 700 ms: one code at the press, then at 400, 500, 600 and 700 ms, five in all.
    hold(hwnd, {10, kHeight - 2}, 400 + 3 * 100);
    const auto got = codes();
    ASSERT_GE(got.size(), 5u);
    EXPECT_EQ(std::count(got.begin(), got.end(), SB_LINEDOWN), 5) << "one at the press, one at 400 ms, then every 100 ms";
    EXPECT_EQ(got.back(), SB_ENDSCROLL);
    clear_log();
    advance(1000);
    EXPECT_TRUE(codes().empty()) << "the repeat stops with the button";
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsAtThePositionReached) {
    HWND hwnd = bar(0, 100);
    // The pixels the thumb can move: the height less both arrows and the thumb itself. If each
    // were 16 high, that would be 200 - 32 - 16 = 152, and a drag of 76 would mean position 50.
    const int travel = kHeight - 2 * arrow() - thumb();
    const POINT grab{10, arrow() + thumb() / 2};
    drag(hwnd, grab, {10, grab.y + travel / 2});
    const Codes got = scroll_codes(WM_VSCROLL);
    // The checks below count back three entries from the end, since the number of SB_THUMBTRACK
    // codes before them depends on the mouse moves.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[got.size() - 3].first, SB_THUMBTRACK);
    EXPECT_EQ(got[got.size() - 2].first, SB_THUMBPOSITION);
    // Pixels do not divide evenly into positions, so one step either way is allowed.
    EXPECT_NEAR(got[got.size() - 2].second, 50, 1);
    EXPECT_EQ(got.back().first, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 0) << "the parent moves the thumb itself";
}

TEST_F(ScrollBarTest, RangeAndPositionAreKeptWithinEachOther) {
    HWND hwnd = bar(10, 20);
    int low = 0, high = 0;
    GetScrollRange(hwnd, SB_CTL, &low, &high);
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 20);
    // The new bar's position lay below the range and was raised to its lower end.
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 10) << "the position moved into the range";
    // SetScrollPos answers the position before the call, so each of these two checks sees the
    // result of the previous step; the 99 is stored as 20.
    EXPECT_EQ(SetScrollPos(hwnd, SB_CTL, 15, TRUE), 10);
    EXPECT_EQ(SetScrollPos(hwnd, SB_CTL, 99, TRUE), 15);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), 20);
    // The ends are given in the wrong order and come back swapped, as -50 and -5. The position 20
    // is then above the range and drops to -5.
    SetScrollRange(hwnd, SB_CTL, -5, -50, TRUE);
    GetScrollRange(hwnd, SB_CTL, &low, &high);
    EXPECT_EQ(low, -50);
    EXPECT_EQ(high, -5);
    EXPECT_EQ(GetScrollPos(hwnd, SB_CTL), -5);
    EXPECT_TRUE(EnableScrollBar(hwnd, SB_CTL, ESB_DISABLE_BOTH));
    // 7 is not one of the arrow choices, so the call is refused.
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_CTL, 7));
}

TEST_F(ScrollBarTest, KeysOfAFocusedBarSendTheirCodes) {
    HWND hwnd = bar();
    SetFocus(hwnd);
    pump();
    const std::pair<BYTE, WPARAM> keys[] = {{VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
                                            {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
    for (const auto& [key, code] : keys) {
        // Cleared for each key, so the comparison proves that one press sends its code once,
        // followed by SB_ENDSCROLL.
        clear_log();
        velm::testing::ui::press(key);
        pump();
        EXPECT_EQ(codes(), (std::vector<WPARAM>{code, SB_ENDSCROLL})) << int(key);
    }
}

TEST_F(ScrollBarTest, TheThumbStandsWhereThePositionSays) {
    HWND hwnd = bar(0, 100);
    const int face = rgb_of_sys_color(COLOR_BTNFACE);
    const int shaft_colour = rgb_of_sys_color(COLOR_SCROLLBAR);
    // At position 0 the thumb lies directly below the upper arrow, so this is its middle. The
    // mirrored point above the lower arrow is its middle at position 100, and the two pixels trade
    // colours when the position changes.
    const int mid_thumb_at_top = arrow() + thumb() / 2;
    EXPECT_EQ(pixel(hwnd, {10, mid_thumb_at_top}), static_cast<std::uint32_t>(face));
    EXPECT_EQ(pixel(hwnd, {10, kHeight - arrow() - thumb() / 2}), static_cast<std::uint32_t>(shaft_colour));
    SetScrollPos(hwnd, SB_CTL, 100, TRUE);
    pump();
    EXPECT_EQ(pixel(hwnd, {10, mid_thumb_at_top}), static_cast<std::uint32_t>(shaft_colour));
    EXPECT_EQ(pixel(hwnd, {10, kHeight - arrow() - thumb() / 2}), static_cast<std::uint32_t>(face));
}

class WindowScrollBarTest : public ControlsTest {
protected:
    // Makes a window with both of its own bars, each with the range 0 to 10 so that neither is
    // hidden.
    HWND scrolled() {
        HWND hwnd = make_window("Scrolled", WS_OVERLAPPED | WS_CAPTION | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                                {100, 100, 400, 350});
        SetScrollRange(hwnd, SB_VERT, 0, 10, TRUE);
        SetScrollRange(hwnd, SB_HORZ, 0, 10, TRUE);
        pump();
        clear_log();
        return hwnd;
    }
};

TEST_F(WindowScrollBarTest, ClicksOnAWindowsBarsComeToTheWindowItself) {
    HWND hwnd = scrolled();
    RECT client;
    GetClientRect(hwnd, &client);
    // A window's bars lie outside its client area: three pixels right of it is within the vertical
    // bar, and three pixels above the bottom is on its lower arrow.
    POINT bottom_of_vertical{client.right + 3, client.bottom - 3};
    ClientToScreen(hwnd, &bottom_of_vertical);
    click_screen(bottom_of_vertical);
    auto got = log_of(WM_VSCROLL);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].hwnd, hwnd);
    EXPECT_EQ(got[0].wParam, SB_LINEDOWN);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(got[0].lParam)), 0) << "no control";
    EXPECT_EQ(got[1].wParam, SB_ENDSCROLL);
    advance(GetDoubleClickTime() + 1);
    clear_log();
    // The horizontal bar lies just below the client area, and its left end is the left arrow.
    POINT left_of_horizontal{client.left + 3, client.bottom + 3};
    ClientToScreen(hwnd, &left_of_horizontal);
    click_screen(left_of_horizontal);
    got = log_of(WM_HSCROLL);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wParam, SB_LINELEFT);
}

TEST_F(WindowScrollBarTest, AnEmptyRangeTakesTheBarAwayAndARealOneBringsItBack) {
    HWND hwnd = scrolled();
    RECT with_bar, without_bar, back;
    GetClientRect(hwnd, &with_bar);
    // A range whose ends are equal hides the bar: the style bit is cleared and the client area
    // grows by the bar's width. Setting 0 to 5 reverses both.
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(hwnd, &without_bar);
    EXPECT_GT(without_bar.right, with_bar.right);
    SetScrollRange(hwnd, SB_VERT, 0, 5, TRUE);
    GetClientRect(hwnd, &back);
    EXPECT_EQ(back.right, with_bar.right);
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
}

TEST_F(WindowScrollBarTest, ABarNeverSetHasTheDefaultRangeAndADestroyedWindowsBarsAreForgotten) {
    HWND fresh = make_window("Fresh", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, {100, 100, 300, 300});
    int low = -1, high = -1;
    GetScrollRange(fresh, SB_VERT, &low, &high);
    // A bar whose range was never set answers 0 to 100, while a window without that bar answers 0
    // for the upper end.
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    GetScrollRange(fresh, SB_HORZ, &low, &high);
    EXPECT_EQ(high, 0) << "no horizontal bar";
    // This position must go with the window. If the next window were given the same handle, a
    // leftover entry would show 60 there.
    SetScrollPos(fresh, SB_VERT, 60, FALSE);
    DestroyWindow(fresh);
    HWND next = make_window("Next", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, {100, 100, 300, 300});
    EXPECT_EQ(GetScrollPos(next, SB_VERT), 0);
}

TEST_F(WindowScrollBarTest, PositionsAreKeptPerBarAndClampedToTheRange) {
    HWND hwnd = scrolled();
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 4, TRUE), 0);
    // 40 is above the range and is stored as 10, and the vertical bar keeps its 4. Both calls
    // answer 0, the position each bar had before.
    EXPECT_EQ(SetScrollPos(hwnd, SB_HORZ, 40, TRUE), 0);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 4);
    EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 10);
    EXPECT_EQ(GetScrollPos(hwnd, 7), 0) << "no such bar";
    EXPECT_EQ(GetScrollPos(0xBEEF, SB_VERT), 0) << "no such window";
    int low = -1, high = -1;
    GetScrollRange(hwnd, SB_HORZ, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 10);
}

}  // namespace
}  // namespace velm::user_tests
