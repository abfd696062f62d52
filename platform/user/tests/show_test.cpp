// Showing windows: minimizing to an icon on the desktop, WM_QUERYOPEN,
// maximizing and restoring, and the sizes each reports.
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

class ShowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A visible window at a known place. Tests that restore it compare against these same
        // numbers, so a change here must be carried over to them.
        window_ = make_window("Iconic", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 30, 340, 230}, 0, kIconClass);
    }

    // Collects the wParam of each logged WM_SIZE in order, whichever window it went to. Tests
    // clear the log first so that sizes from creation do not count.
    std::vector<WPARAM> size_types() const {
        std::vector<WPARAM> types;
        for (const LoggedMessage& m : log_of(WM_SIZE)) types.push_back(m.wParam);
        return types;
    }

    HWND window_ = 0;
};

TEST_F(ShowTest, MinimizedWindowBecomesAnIconAtTheBottomOfTheDesktop) {
    clear_log();
    ShowWindow(window_, SW_SHOWMINIMIZED);
    pump();
    EXPECT_TRUE(IsIconic(window_));
    EXPECT_EQ(size_types(), (std::vector<WPARAM>{SIZE_MINIMIZED}));
    RECT r;
    GetWindowRect(window_, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
    // Only the lower half of the screen is required, which leaves the exact position of the icon
    // open.
    EXPECT_GT(r.top, GetSystemMetrics(SM_CYSCREEN) / 2);
    EXPECT_FALSE(log_of(WM_PAINTICON).empty());
    // The icon is drawn where the window was made an icon, not the desktop colour throughout.
    const std::uint32_t desktop = screen_pixel(0, 0);
    // An icon may let the desktop show through, so one pixel of another colour is enough, and both
    // loops stop at the first.
    bool drawn = false;
    for (int y = r.top; y < r.bottom && !drawn; ++y)
        for (int x = r.left; x < r.right && !drawn; ++x) drawn = screen_pixel(x, y) != desktop;
    EXPECT_TRUE(drawn);
    // The old place of the window shows the desktop again.
    EXPECT_EQ(screen_pixel(100, 100), desktop);
}

TEST_F(ShowTest, OpeningAnIconAsksWmQueryOpen) {
    ShowWindow(window_, SW_MINIMIZE);
    pump();
    // The handler captures this flag by reference, so setting it to true later changes the answer
    // without installing a second handler.
    bool allow = false;
    answer_with([&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (hwnd != window_ || message != WM_QUERYOPEN) return false;
        *result = allow;
        return true;
    });
    clear_log();
    // Answering FALSE to WM_QUERYOPEN keeps the window an icon, and OpenIcon reports that it did
    // not open. The question must be asked exactly once.
    EXPECT_FALSE(OpenIcon(window_));
    EXPECT_TRUE(IsIconic(window_));
    EXPECT_EQ(log_of(WM_QUERYOPEN).size(), 1u);
    allow = true;
    clear_log();
    EXPECT_TRUE(OpenIcon(window_));
    EXPECT_FALSE(IsIconic(window_));
    EXPECT_EQ(size_types(), (std::vector<WPARAM>{SIZE_RESTORED}));
    RECT r;
    GetWindowRect(window_, &r);
    // Opening brings back the full rectangle from before minimizing, not just the size.
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 340);
    EXPECT_EQ(r.bottom, 230);
}

TEST_F(ShowTest, DoubleClickOnTheIconOpensIt) {
    ShowWindow(window_, SW_MINIMIZE);
    pump();
    RECT r;
    GetWindowRect(window_, &r);
    clear_log();
    // Both clicks at once: the first opens the icon's system menu, whose
    // loop takes the second.
    velm::testing::ui::double_click(window_, {5, 5});
    EXPECT_FALSE(IsIconic(window_));
    // The whole double click must lead to one question only, even though its two clicks take
    // different paths.
    EXPECT_EQ(log_of(WM_QUERYOPEN).size(), 1u);
}

TEST_F(ShowTest, OwnedPopupsHideWhileTheOwnerIsAnIcon) {
    // For a WS_POPUP window the last argument names an owner, not a parent. The second popup is
    // made without WS_VISIBLE, to tell popups hidden by minimizing from those hidden already.
    HWND popup = make_window("Popup", WS_POPUP | WS_CAPTION | WS_VISIBLE, {60, 60, 160, 160}, window_);
    HWND hidden = make_window("Hidden", WS_POPUP | WS_CAPTION, {60, 60, 160, 160}, window_);
    clear_log();
    ShowWindow(window_, SW_MINIMIZE);
    // There is no pump before this check: the popup must be hidden by the time ShowWindow returns.
    EXPECT_FALSE(IsWindowVisible(popup));
    auto shows = log_of(WM_SHOWWINDOW);
    // Stops the test before shows[0] is read from an empty list. SW_PARENTCLOSING in lParam tells
    // the popup that it hides because its owner is being minimized.
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows[0].hwnd, popup);
    EXPECT_EQ(shows[0].lParam, SW_PARENTCLOSING);
    ShowWindow(window_, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_FALSE(IsWindowVisible(hidden)) << "a popup hidden before stays hidden";
}

TEST_F(ShowTest, MaximizeFillsTheScreenAndRestoreGoesBack) {
    clear_log();
    ShowWindow(window_, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(window_));
    RECT client;
    GetClientRect(window_, &client);
    // A client rectangle starts at 0, so its right edge is its width. It equals the whole screen,
    // so a maximized window has its side frames beyond the screen's edges.
    EXPECT_EQ(client.right, GetSystemMetrics(SM_CXSCREEN));
    ShowWindow(window_, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(window_));
    EXPECT_EQ(size_types(), (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_RESTORED}));
    RECT r;
    GetWindowRect(window_, &r);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.right, 340);
}

TEST_F(ShowTest, ShowWindowAnswersWhetherItWasVisible) {
    // The result of ShowWindow is the visibility before the call, not whether it worked: TRUE for
    // the first hide, FALSE for the second and for the show after it.
    EXPECT_TRUE(ShowWindow(window_, SW_HIDE));
    EXPECT_FALSE(ShowWindow(window_, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(window_));
    EXPECT_FALSE(ShowWindow(window_, SW_SHOWNOACTIVATE));
    EXPECT_TRUE(IsWindowVisible(window_));
    auto shows = log_of(WM_SHOWWINDOW);
    // Guards the index size() - 2 below, which would wrap around on a shorter list. The log is
    // read from its end because it is not cleared here and earlier entries may precede.
    ASSERT_GE(shows.size(), 2u);
    EXPECT_EQ(shows[shows.size() - 2].wParam, FALSE);
    EXPECT_EQ(shows.back().wParam, TRUE);
}

TEST_F(ShowTest, CaptionButtonsMinimizeAndMaximize) {
    RECT r;
    GetWindowRect(window_, &r);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int y = r.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2;
    // Five pixels inside the right frame is on the maximize box, at the caption's mid height.
    velm::testing::ui::click_screen({r.right - frame - 5, y});
    EXPECT_TRUE(IsZoomed(window_));
    // Moves the clock on by the double-click time, so that the next click counts as a new single
    // click.
    advance(GetDoubleClickTime());
    ShowWindow(window_, SW_RESTORE);
    GetWindowRect(window_, &r);
    velm::testing::ui::click_screen({r.right - frame - GetSystemMetrics(SM_CXSIZE) - 5, y});
    EXPECT_TRUE(IsIconic(window_));
}

TEST_F(ShowTest, DraggingTheCaptionMovesAndTheFrameSizes) {
    RECT before;
    GetWindowRect(window_, &before);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    // Five pixels below the top frame, halfway across, is on the caption and clear of its boxes,
    // so the drag moves the window and leaves its size alone.
    const POINT grab{(before.left + before.right) / 2, before.top + frame + 5};
    velm::testing::ui::drag_screen(grab, {grab.x + 30, grab.y + 20});
    RECT after;
    GetWindowRect(window_, &after);
    EXPECT_EQ(after.left, before.left + 30);
    EXPECT_EQ(after.top, before.top + 20);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    advance(GetDoubleClickTime());
    // The last pixel inside the bottom right corner. Dragging it by (40, 10) must add just that to
    // width and height.
    const POINT corner{after.right - 1, after.bottom - 1};
    velm::testing::ui::drag_screen(corner, {corner.x + 40, corner.y + 10});
    RECT sized;
    GetWindowRect(window_, &sized);
    EXPECT_EQ(sized.right - sized.left, after.right - after.left + 40);
    EXPECT_EQ(sized.bottom - sized.top, after.bottom - after.top + 10);
    // Moving and sizing capture the mouse while they last, and the capture must be given up once
    // the button is released.
    EXPECT_EQ(GetCapture(), 0);
}

// One row of the table below: the command given to ShowWindow and the state expected afterwards.
struct ShowCase {
    const char* name;
    int command;
    bool visible;
    bool iconic;
    bool zoomed;
    // Whether the window takes activation from the other window that was active before the
    // command.
    bool becomes_active;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShowCase. Failures then print the name instead of the raw bytes.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class ShowCommandTest : public ShowTest, public ::testing::WithParamInterface<ShowCase> {};

// Each command on a hidden window while another window is active.
TEST_P(ShowCommandTest, CommandGivesItsShapeAndActivation) {
    const ShowCase& c = GetParam();
    ShowWindow(window_, SW_HIDE);
    HWND other = make_window("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {400, 300, 600, 450});
    // A precondition: if the other window were not active, a case expecting no activation would
    // prove nothing.
    ASSERT_EQ(GetActiveWindow(), other);
    ShowWindow(window_, c.command);
    pump();
    // Comparing with 0 turns the BOOL into a bool, so any nonzero answer matches true.
    EXPECT_EQ(IsWindowVisible(window_) != 0, c.visible);
    EXPECT_EQ(IsIconic(window_) != 0, c.iconic);
    EXPECT_EQ(IsZoomed(window_) != 0, c.zoomed);
    EXPECT_EQ(GetActiveWindow() == window_, c.becomes_active);
}

// SW_SHOWMINIMIZED and SW_MINIMIZE give the same shape and differ only in activation. Each name
// becomes part of a test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShowCommandTest,
    ::testing::Values(ShowCase{"Hide", SW_HIDE, false, false, false, false},
                      ShowCase{"ShowNormal", SW_SHOWNORMAL, true, false, false, true},
                      ShowCase{"ShowMinimized", SW_SHOWMINIMIZED, true, true, false, true},
                      ShowCase{"ShowMaximized", SW_SHOWMAXIMIZED, true, false, true, true},
                      ShowCase{"ShowNoActivate", SW_SHOWNOACTIVATE, true, false, false, false},
                      ShowCase{"Show", SW_SHOW, true, false, false, true},
                      ShowCase{"Minimize", SW_MINIMIZE, true, true, false, false},
                      ShowCase{"ShowMinNoActive", SW_SHOWMINNOACTIVE, true, true, false, false},
                      ShowCase{"ShowNA", SW_SHOWNA, true, false, false, false},
                      ShowCase{"Restore", SW_RESTORE, true, false, false, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velm::user_tests
