// Icons on the desktop: a click opens the system menu and a drag moves the
// icon; Move and Size of the system menu work with the keys and the mouse;
// ArrangeIconicWindows; titles sized to their text, on the screen, and
// highlighted with their own icon only.
#include "platform/input.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;
using plat::user::MouseButton;

// Pixels that one arrow key moves a window or a side in the keyed Move and Size tests. The
// expected rectangles are built from it, so two presses to the right mean 16.
constexpr int kArrowStep = 8;

bool same_place(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT rect_of(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

class IconTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Sampled before a test has made a window, so the point shows bare desktop. The title
        // checks below compare against this colour.
        desktop_colour_ = screen_pixel(320, 5);
    }

    // The window is created at its normal size and then minimized, so it gets its icon slot the
    // way a user's window would. pump() lets the moving and painting finish before a caller reads
    // its rectangle or pixels.
    HWND make_icon(const char* title) {
        HWND hwnd = make_window(title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 40, 400, 240}, 0, kIconClass);
        ShowWindow(hwnd, SW_MINIMIZE);
        pump();
        return hwnd;
    }

    // The system menus that opened, by the window they belong to.
    std::vector<HWND> system_menus_opened() const {
        std::vector<HWND> owners;
        // The high word of lParam is nonzero when the popup is a system menu, so ordinary popups
        // are left out. A menu that opens twice is listed twice, which lets callers check for
        // exactly one.
        for (const LoggedMessage& m : log_of(WM_INITMENUPOPUP))
            if (HIWORD(static_cast<DWORD>(m.lParam)) == 1) owners.push_back(m.hwnd);
        return owners;
    }

    // Right and bottom edges are excluded, as in GetWindowRect's rectangles. An empty rectangle
    // gives false.
    bool any_pixel_of(const RECT& r, std::uint32_t colour) const {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (screen_pixel(x, y) == colour) return true;
        return false;
    }
    // Stops at the first pixel of another colour. An empty rectangle gives true, so callers have
    // to pass an area that really covers what they check.
    bool all_pixels_of(const RECT& r, std::uint32_t colour) const {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (screen_pixel(x, y) != colour) return false;
        return true;
    }

    // The area below an icon where its title stands.
    static RECT below(const RECT& icon) { return {icon.left - 14, icon.bottom + 1, icon.right + 14, icon.bottom + 30}; }

    std::uint32_t desktop_colour_ = 0;
};

TEST_F(IconTest, AClickOnAnIconOpensItsSystemMenuAndSoDoesARightClick) {
    HWND icon = make_icon("Clicked");
    const RECT before = rect_of(icon);
    // The middle of a 32 by 32 icon is 16 in from its corner.
    const POINT middle{before.left + 16, before.top + 16};
    // Has to be in place before the click: an open menu runs its own message loop, and control
    // comes back to the test only once the menu closes.
    close_menus_when_idle();
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        // Each button starts with an empty log, so the second pass cannot succeed on the menu that
        // the first one opened.
        clear_log();
        ui::click_screen(middle, button);
        pump();
        EXPECT_EQ(system_menus_opened(), (std::vector<HWND>{icon}));
    }
    EXPECT_TRUE(same_place(rect_of(icon), before)) << "a click moves nothing";
}

TEST_F(IconTest, OneEscapeEndsAnIconsMenuAndTheNextKeysAreTheIcons) {
    HWND icon = make_icon("Escaped");
    const RECT r = rect_of(icon);
    int idles = 0;
    // An open menu sends WM_ENTERIDLE whenever it runs out of messages, and each of these is
    // answered with one Escape. If the first Escape left the menu waiting, a second idle would
    // come and the count would be 2.
    answer_with([&idles](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
            ++idles;
            queue_press(VK_ESCAPE);
        }
        return false;
    });
    ui::click_screen({r.left + 16, r.top + 16});
    pump();
    EXPECT_EQ(idles, 1) << "the menu still waited for keys after one Escape";
    EXPECT_EQ(GetCapture(), 0);
    clear_log();
    // Q is pressed without Alt and still arrives as a system key, because a minimized window has
    // no keyboard focus. A menu that was still tracking would take the key itself.
    ui::press('Q');
    EXPECT_EQ(messages_of(icon, {WM_SYSKEYDOWN, WM_SYSCHAR}), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSCHAR}));
}

TEST_F(IconTest, AnIconThatRepaintsWhileItsMenuIsOpenLooksAsBeforeWhenItCloses) {
    HWND icon = make_icon("Repainted");
    const RECT r = rect_of(icon);
    // Copies the icon's pixels row by row, so two calls can be compared as plain vectors. The
    // title lies outside this rectangle and is not part of the picture.
    auto picture = [&] {
        std::vector<std::uint32_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.push_back(screen_pixel(x, y));
        return pixels;
    };
    // The click would activate the icon anyway. Activating it first keeps that change out of the
    // comparison between the two pictures.
    SetActiveWindow(icon);
    pump();
    const std::vector<std::uint32_t> before = picture();
    // RDW_UPDATENOW paints before RedrawWindow returns, so the repaint is done while the menu is
    // still open and the Escape closes it only afterwards.
    answer_with([icon](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
            // Something makes the icon paint itself while its menu shows it chosen.
            RedrawWindow(icon, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            queue_press(VK_ESCAPE);
        }
        return false;
    });
    ui::click_screen({r.left + 16, r.top + 16});
    pump();
    EXPECT_EQ(picture(), before);
}

TEST_F(IconTest, ADraggedIconMovesWithItsTitleAndOpensNoMenu) {
    HWND icon = make_icon("Dragged");
    const RECT before = rect_of(icon);
    // Without this check the later one for a title left behind would also pass if no title had
    // ever been drawn.
    ASSERT_FALSE(all_pixels_of(below(before), desktop_colour_)) << "the title stands below the icon";
    close_menus_when_idle();
    clear_log();
    // The pointer travels 100 to the right and 200 up: from left + 16 to left + 116, and from top
    // + 16 to top - 184. The icon has to move by the same amounts, which also takes the new title
    // area clear of the old one.
    ui::drag_screen({before.left + 16, before.top + 16}, {before.left + 116, before.top - 184});
    pump();
    const RECT after = rect_of(icon);
    EXPECT_EQ(after.left, before.left + 100);
    EXPECT_EQ(after.top, before.top - 200);
    EXPECT_TRUE(system_menus_opened().empty());
    EXPECT_TRUE(all_pixels_of(below(before), desktop_colour_)) << "no title is left behind";
    EXPECT_FALSE(all_pixels_of(below(after), desktop_colour_)) << "the title went with the icon";
}

TEST_F(IconTest, TheTitleOfAnOpenedOrDestroyedIconGoes) {
    HWND opened = make_icon("Opened");
    const RECT where = rect_of(opened);
    ShowWindow(opened, SW_RESTORE);
    // Puts the opened window at 300 to 500 across and 20 to 120 down, away from the icon's old
    // place near the bottom, so that the pixels read there are the desktop's and not the window's.
    MoveWindow(opened, 300, 20, 200, 100, TRUE);
    pump();
    EXPECT_TRUE(all_pixels_of(below(where), desktop_colour_));
    HWND destroyed = make_icon("Destroyed");
    const RECT gone = rect_of(destroyed);
    DestroyWindow(destroyed);
    pump();
    EXPECT_TRUE(all_pixels_of(below(gone), desktop_colour_));
}

TEST_F(IconTest, ALongTitleWrapsInABoxOfItsSizeThatStaysOnTheScreen) {
    HWND icon = make_icon("Typing and Mousing Break Reminder");
    const RECT r = rect_of(icon);
    // The bottom row is the hard case, since little room is left under the icon for a second line
    // of title.
    ASSERT_GT(r.top, GetSystemMetrics(SM_CYSCREEN) / 2) << "in the bottom row";
    // Ink on at least two lines, none of it cut off by the screen's edge.
    const int line = 13;
    const int screen_bottom = GetSystemMetrics(SM_CYSCREEN);
    // Lines are taken as 13 pixels high, starting one pixel under the icon. With an icon bottom of
    // 440, the first covers rows 441 to 453 and the second 454 to 466, cut at the screen's bottom
    // so that no pixel outside it is read.
    const RECT first_line{r.left - 20, r.bottom + 1, r.right + 20, r.bottom + 1 + line};
    const RECT second_line{r.left - 20, r.bottom + 1 + line, r.right + 20, std::min(r.bottom + 1 + 2 * line, screen_bottom)};
    EXPECT_FALSE(all_pixels_of(first_line, desktop_colour_));
    EXPECT_FALSE(all_pixels_of(second_line, desktop_colour_)) << "the wrapped part of the title shows";
    // A short title's box is no wider than its text.
    HWND short_one = make_icon("A");
    const RECT s = rect_of(short_one);
    // A single letter centred under the icon stands near s.left + 16. The strip checked ends at
    // s.left + 8, so it stays desktop only if the box shrinks to the text.
    EXPECT_TRUE(all_pixels_of({s.left - 14, s.bottom + 1, s.left + 8, s.bottom + 14}, desktop_colour_));
}

TEST_F(IconTest, ATitleWiderThanItsIconStaysWholeOnTheScreenAtEitherEdge) {
    HWND icon = make_icon("Wordprocessing");
    SetActiveWindow(icon);  // a highlighted box shows the title's whole extent
    pump();
    const int screen_width = GetSystemMetrics(SM_CXSCREEN);
    // The first and last columns of the screen that the title covers.
    const auto title_columns = [&] {
        const RECT r = rect_of(icon);
        // Start values that the first title pixel replaces. If none is found the width comes out
        // as -1 - 640 + 1 = -640 on a 640 wide screen, which fails the check for more than 40.
        int first = screen_width, last = -1;
        // Scans the full width of the screen, not just the area around the icon, so a shifted
        // title is still found. This works only while nothing else is drawn in these 13 rows.
        for (int y = r.bottom + 1; y < r.bottom + 14; ++y)
            for (int x = 0; x < screen_width; ++x)
                if (screen_pixel(x, y) != desktop_colour_) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const auto [first, last] = title_columns();
    const int title_width = last - first + 1;
    ASSERT_GT(title_width, 40) << "wider than the icon";
    const RECT r = rect_of(icon);
    // Places the icon flush left and flush right. Centred under a 32 wide icon, a title of 90
    // would reach 29 pixels past the screen's edge, so it has to be shifted inwards to stay whole.
    for (const int x : {0, screen_width - 32}) {
        SCOPED_TRACE(x);
        // SWP_NOSIZE makes the zero width and height count for nothing, and SWP_NOACTIVATE leaves
        // the activation alone, so the highlighted box that title_columns measures remains.
        SetWindowPos(icon, 0, x, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pump();
        const auto [at_first, at_last] = title_columns();
        EXPECT_EQ(at_last - at_first + 1, title_width) << "the whole title";
        // On the left the title has to begin at column 0, and on the right it has to end at the
        // last column, screen_width - 1.
        EXPECT_EQ(x == 0 ? at_first : at_last, x == 0 ? 0 : screen_width - 1) << "against the edge";
    }
}

TEST_F(IconTest, OnlyTheActiveIconsTitleIsHighlighted) {
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    // COLORREF keeps red in its lowest byte, while screen_pixel has red above green above blue, so
    // the bytes are put in the other order. RGB(0, 0, 128) is 0x800000 as a COLORREF and becomes
    // 0x000080 here.
    const std::uint32_t highlight = (GetRValue(caption) << 16) | (GetGValue(caption) << 8) | GetBValue(caption);
    HWND first = make_icon("First");
    HWND second = make_icon("Second");
    SetActiveWindow(first);
    pump();
    EXPECT_TRUE(any_pixel_of(below(rect_of(first)), highlight));
    SetActiveWindow(second);
    pump();
    EXPECT_FALSE(any_pixel_of(below(rect_of(first)), highlight)) << "the title that lost its icon's activation";
    EXPECT_TRUE(any_pixel_of(below(rect_of(second)), highlight));
}

TEST_F(IconTest, ArrangeIconicWindowsPutsTheIconsBackIntoTheirSlots) {
    EXPECT_EQ(ArrangeIconicWindows(GetDesktopWindow()), 0u) << "no icons";
    HWND a = make_icon("A");
    HWND b = make_icon("B");
    const RECT first_slot = rect_of(a), second_slot = rect_of(b);
    SetWindowPos(a, 0, 300, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // b was made after a but is put lower, at 250 against 100. The order after arranging therefore
    // shows that slots go by place on the screen and not by age.
    SetWindowPos(b, 0, 150, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
    // The return value is the height of one row of icons, since both fit into a single row.
    EXPECT_EQ(ArrangeIconicWindows(GetDesktopWindow()), static_cast<UINT>(GetSystemMetrics(SM_CYICONSPACING)));
    pump();
    // The lower one comes first.
    EXPECT_TRUE(same_place(rect_of(b), first_slot));
    EXPECT_TRUE(same_place(rect_of(a), second_slot));
    // The rectangle is where a stood before arranging, 32 by 32 at (300, 100). Its title must have
    // left with it.
    EXPECT_TRUE(all_pixels_of(below(RECT{300, 100, 332, 132}), desktop_colour_));
}

// Adds a framed window of 300 by 200 and remembers where it stood. expect_sides_moved_by compares
// with before_, so a test that places the window again has to refresh before_ first.
class SystemMenuMoveSizeTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        window_ = make_window("Framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 80, 400, 280});
        before_ = rect_of(window_);
    }
    // The window's sides stand `change` away from where they were, and the mouse is free.
    void expect_sides_moved_by(const RECT& change) const {
        const RECT after = rect_of(window_);
        EXPECT_EQ(after.left, before_.left + change.left);
        EXPECT_EQ(after.top, before_.top + change.top);
        EXPECT_EQ(after.right, before_.right + change.right);
        EXPECT_EQ(after.bottom, before_.bottom + change.bottom);
        EXPECT_EQ(GetCapture(), 0);
    }
    HWND window_ = 0;
    RECT before_{};
};

struct KeyedCase {
    const char* name;
    char command;  // M or S
    // Ends with VK_RETURN, which keeps the change, or VK_ESCAPE, which takes it back. Either one
    // ends the move or size loop; without it the loop would go on waiting inside pump().
    std::vector<BYTE> keys;
    // A move adds the same amount to opposite sides, as in {16, 8, 16, 8}, while sizing changes
    // just the sides that are held.
    RECT change;  // added to each side
};

// GoogleTest calls this to name the parameter in its output; without it the struct would be shown
// as raw bytes.
void PrintTo(const KeyedCase& c, std::ostream* out) { *out << c.name; }

class KeyedMoveSizeTest : public SystemMenuMoveSizeTest, public ::testing::WithParamInterface<KeyedCase> {};

TEST_P(KeyedMoveSizeTest, TheSystemMenusMoveAndSizeFollowTheArrowKeys) {
    const KeyedCase& c = GetParam();
    // Alt+Space opens the system menu and the letter picks Move or Size from it. All the keys are
    // queued before pump(), because the menu and the loop after it take their input from the queue
    // before control returns here.
    queue_press(VK_SPACE, /*alt=*/true);
    queue_press(static_cast<BYTE>(c.command));
    for (BYTE key : c.keys) queue_press(key);
    pump();
    expect_sides_moved_by(c.change);
}

const int s = kArrowStep;
// In SizeTheBottomLeftCorner, Left picks the left side and Down turns that into the corner,
// neither moving anything. The second Left and Down then move the corner by 8 each, giving {-8, 0,
// 0, 8}. In SizeTheRightSide three presses move the side by only 16.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyedMoveSizeTest,
    ::testing::Values(KeyedCase{"MoveRightTwiceAndDown", 'M', {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, {2 * s, s, 2 * s, s}},
                      KeyedCase{"MoveCancelled", 'M', {VK_LEFT, VK_UP, VK_ESCAPE}, {0, 0, 0, 0}},
                      // The first arrow picks the side, the next ones move it.
                      KeyedCase{"SizeTheRightSide", 'S', {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}, {0, 0, 2 * s, 0}},
                      KeyedCase{"SizeTheTopSide", 'S', {VK_UP, VK_UP, VK_RETURN}, {0, -s, 0, 0}},
                      // An arrow across the side held takes the corner.
                      KeyedCase{"SizeTheBottomLeftCorner", 'S', {VK_LEFT, VK_DOWN, VK_LEFT, VK_DOWN, VK_RETURN},
                                {-s, 0, 0, s}},
                      KeyedCase{"SizeCancelled", 'S', {VK_RIGHT, VK_RIGHT, VK_ESCAPE}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemMenuMoveSizeTest, TheSystemMenusMoveFollowsTheMouseUntilAClick) {
    queue_press(VK_SPACE, /*alt=*/true);
    queue_press('M');
    // The pointer stands in the middle of the caption once the move starts.
    const int bar_top = before_.top + GetSystemMetrics(SM_CXFRAME);
    // With a window top of 80, a frame of 4, a caption of 20 and a border of 1, the bar runs from
    // 84 to 103 and its middle is 93.
    const int bar_bottom = bar_top + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    const POINT caption{(before_.left + before_.right) / 2, (bar_top + bar_bottom) / 2};
    // The mouse input is posted when the Move command arrives, so the move loop finds it waiting;
    // posted earlier, it would reach the open menu instead. The low four bits of wParam are used
    // by the system and are masked off before the comparison, so 0xF012 counts as SC_MOVE, 0xF010.
    answer_with([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (hwnd == window_ && message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE) {
            plat::user::post_mouse_move({caption.x + 30, caption.y + 20});
            plat::user::post_mouse_button(MouseButton::Left, true, {caption.x + 30, caption.y + 20});
            plat::user::post_mouse_button(MouseButton::Left, false, {caption.x + 30, caption.y + 20});
        }
        return false;
    });
    pump();
    const RECT after = rect_of(window_);
    EXPECT_EQ(after.left - before_.left, 30);
    EXPECT_EQ(after.top - before_.top, 20);
}

TEST_F(SystemMenuMoveSizeTest, TheSystemMenusSizeTakesTheSideThePointerFirstLeavesByAndEndsAtAClick) {
    struct Case {
        POINT away;    // from the window's centre, where the pointer stands once sizing starts
        RECT change;  // added to each side
    };
    // The window spans 100 to 400 and 80 to 280, so its centre is (250, 180). The first case ends
    // at (290, 185): the right side follows by 40 and the 5 downwards is ignored. The second ends
    // at (247, 155) and moves just the top, by -25.
    const Case cases[] = {
        {{40, 5}, {0, 0, 40, 0}},
        {{-3, -25}, {0, -25, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.away.x << ", " << c.away.y);
        // Each case starts from the same rectangle, whatever the one before did to the window, and
        // before_ is read again to match.
        MoveWindow(window_, 100, 80, 300, 200, TRUE);
        pump();
        before_ = rect_of(window_);
        const POINT centre{(before_.left + before_.right) / 2, (before_.top + before_.bottom) / 2};
        const POINT end{centre.x + c.away.x, centre.y + c.away.y};
        queue_press(VK_SPACE, /*alt=*/true);
        queue_press('S');
        answer_with([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
            if (hwnd == window_ && message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_SIZE) {
                plat::user::post_mouse_move(end);
                plat::user::post_mouse_button(MouseButton::Left, true, end);
                plat::user::post_mouse_button(MouseButton::Left, false, end);
            }
            return false;
        });
        pump();
        expect_sides_moved_by(c.change);
    }
}

}  // namespace
}  // namespace velm::user_tests
