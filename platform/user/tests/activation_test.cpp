// The focus follows activation: the messages each window receives, in
// order, as windows and icons are activated by the mouse and by calls, as
// an active icon opens, and as windows come and go.
#include "dialogs_test_support.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

// The messages that show activation and focus moving.
const std::vector<UINT> kActivation{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS};

// Sets one scene for the tests: main_ is active with the focus in its child_, other_ is an
// inactive open window, and icon_ is an inactive icon. The child matters because the focus and the
// activation then rest on different windows, and the log shows which of them is told what.
class ActivationTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        icon_ = make_window("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 40, 500, 200}, 0, kIconClass);
        // SW_MINIMIZE, unlike SW_SHOWMINIMIZED, hands activation on, so the icon does not stay
        // active.
        ShowWindow(icon_, SW_MINIMIZE);
        other_ = make_window("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {340, 60, 600, 260});
        main_ = make_window("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {20, 20, 320, 220});
        child_ = make_window("Child", WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 10, 200, 60}, main_);
        SetFocus(child_);
        pump();
        // Asserted rather than expected, since the message orders below mean nothing from another
        // starting point.
        ASSERT_EQ(GetActiveWindow(), main_);
        ASSERT_EQ(GetFocus(), child_);
        // Creating the windows logged activation messages of its own.
        clear_log();
    }

    // A screen point 10 pixels inside the icon. The position is read back because minimizing picks
    // the first free slot.
    POINT icon_point() const {
        RECT r;
        GetWindowRect(icon_, &r);
        return {r.left + 10, r.top + 10};
    }

    HWND icon_ = 0, other_ = 0, main_ = 0, child_ = 0;
};

TEST_F(ActivationTest, ActivatingAnIconTakesTheFocusFromTheWindowBefore) {
    SetActiveWindow(icon_);
    // The old window is deactivated before the icon is activated, and the focus leaves last.
    // WM_KILLFOCUS carries 0 because no window receives the focus, and for the same reason no
    // WM_SETFOCUS follows.
    const std::vector<Received> expected{{main_, WM_NCACTIVATE, FALSE},
                                         {main_, WM_ACTIVATE, WA_INACTIVE},
                                         {icon_, WM_NCACTIVATE, TRUE},
                                         {icon_, WM_ACTIVATE, WA_ACTIVE},
                                         {child_, WM_KILLFOCUS, 0}};
    EXPECT_EQ(received(kActivation), expected);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(ActivationTest, AClickedIconTakesTheKeysAndItsOwnSystemKeys) {
    close_menus_when_idle();  // a click on an icon opens its system menu
    ui::click_screen(icon_point());
    pump();
    ASSERT_EQ(GetActiveWindow(), icon_);
    EXPECT_EQ(GetFocus(), 0);
    // The same order as for SetActiveWindow, but the icon is told WA_CLICKACTIVE because the mouse
    // activated it.
    const std::vector<Received> expected{{main_, WM_NCACTIVATE, FALSE},
                                         {main_, WM_ACTIVATE, WA_INACTIVE},
                                         {icon_, WM_NCACTIVATE, TRUE},
                                         {icon_, WM_ACTIVATE, WA_CLICKACTIVE},
                                         {child_, WM_KILLFOCUS, 0}};
    EXPECT_EQ(received(kActivation), expected);
    clear_log();
    ui::type("ab");
    EXPECT_TRUE(messages_of(child_, {WM_KEYDOWN, WM_CHAR}).empty()) << "no key goes to the inactive window";
    // With no focus window, plain keys reach the active window as system keys: "ab" gives two
    // pairs of WM_SYSKEYDOWN and WM_SYSCHAR.
    EXPECT_EQ(messages_of(icon_, {WM_SYSKEYDOWN, WM_SYSCHAR}),
              (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYDOWN, WM_SYSCHAR}));
    // Alt+F4 closes the icon, not the window that was active before it.
    ui::press(VK_F4, false, false, /*alt=*/true);
    pump();
    EXPECT_FALSE(IsWindow(icon_));
    EXPECT_TRUE(IsWindow(main_));
}

TEST_F(ActivationTest, AltSpaceOpensTheSystemMenuOfTheActiveIcon) {
    SetActiveWindow(icon_);
    clear_log();
    close_menus_when_idle();
    ui::press(VK_SPACE, false, false, /*alt=*/true);
    pump();
    const auto menus = log_of(WM_INITMENUPOPUP);
    ASSERT_FALSE(menus.empty());
    // The first menu to open must name the icon; the window that was active before must see
    // neither a menu nor a system command.
    EXPECT_EQ(menus.front().hwnd, icon_);
    EXPECT_TRUE(messages_of(main_, {WM_INITMENUPOPUP, WM_SYSCOMMAND}).empty());
}

TEST_F(ActivationTest, ActivatingAWindowMovesTheFocusIntoIt) {
    SetActiveWindow(other_);
    const std::vector<Received> expected{{main_, WM_NCACTIVATE, FALSE}, {main_, WM_ACTIVATE, WA_INACTIVE},
                                         {other_, WM_NCACTIVATE, TRUE}, {other_, WM_ACTIVATE, WA_ACTIVE},
                                         {child_, WM_KILLFOCUS, 0},     {other_, WM_SETFOCUS, 0}};
    // The focus messages name the window on the other side of the move.
    std::vector<Received> got = received(kActivation);
    ASSERT_EQ(got.size(), expected.size());
    // The partner's handle in wParam is blanked so that the order can be compared with the zeros
    // in the expected list. The handles are then checked on their own from the log: WM_KILLFOCUS
    // names the window gaining the focus, WM_SETFOCUS the one losing it.
    for (Received& r : got)
        if (r.message == WM_KILLFOCUS || r.message == WM_SETFOCUS) r.wParam = 0;
    EXPECT_EQ(got, expected);
    EXPECT_EQ(log_of(WM_KILLFOCUS).front().wParam, other_);
    EXPECT_EQ(log_of(WM_SETFOCUS).front().wParam, child_);
}

TEST_F(ActivationTest, AWindowThatKeepsItsActivationToItselfStillGetsTheFocus) {
    // Returning true ends the handling of the message with *result; false lets the message go on
    // as usual.
    answer_with([this](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (hwnd != other_ || message != WM_ACTIVATE) return false;
        *result = 0;  // no DefWindowProc, so no focus from there
        return true;
    });
    SetActiveWindow(other_);
    EXPECT_EQ(GetFocus(), other_);
    // The child hears of the lost focus alone, as the activation messages go to its top-level
    // parent.
    EXPECT_EQ(messages_of(child_, kActivation), (std::vector<UINT>{WM_KILLFOCUS}));
}

TEST_F(ActivationTest, OpeningTheActiveIconActivatesAndFocusesItAgain) {
    SetActiveWindow(icon_);
    clear_log();
    ShowWindow(icon_, SW_RESTORE);
    pump();
    EXPECT_FALSE(IsIconic(icon_));
    // No WM_NCACTIVATE is expected, since the icon was active all along. ShowWindow sends
    // WM_ACTIVATE once more when an active icon opens, and the focus follows from that.
    EXPECT_EQ(received(kActivation), (std::vector<Received>{{icon_, WM_ACTIVATE, WA_ACTIVE}, {icon_, WM_SETFOCUS, 0}}));
    EXPECT_EQ(GetFocus(), icon_);
}

TEST_F(ActivationTest, AnActiveWindowThatGoesAwayHandsOnToTheFrontWindowBeforeAnyIcon) {
    // The icon stands in front of the other window, as a program's icon
    // shown last does at start.
    SetWindowPos(icon_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // From the front the order is now main_, icon_, other_. When main_ goes, the icon is next in
    // line but is passed over for the open window behind it.
    SetWindowPos(main_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(main_);
    EXPECT_EQ(GetActiveWindow(), other_);
    EXPECT_EQ(GetFocus(), other_);
    // With only the icon left, the icon takes over.
    DestroyWindow(other_);
    EXPECT_EQ(GetActiveWindow(), icon_);
    // The icon is activated for want of another window, yet it still takes no focus.
    EXPECT_EQ(GetFocus(), 0);
}

// The style bit added at creation and the shape it must give.
struct HiddenShapeCase {
    const char* name;
    DWORD style;
    bool iconic;
    bool zoomed;
};

// Lets GoogleTest print the case by name instead of as raw bytes.
void PrintTo(const HiddenShapeCase& c, std::ostream* out) { *out << c.name; }

class HiddenShapeTest : public ActivationTest, public ::testing::WithParamInterface<HiddenShapeCase> {};

TEST_P(HiddenShapeTest, AWindowCreatedHiddenInAShapeStaysHiddenAndInactive) {
    const HiddenShapeCase& c = GetParam();
    // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so the window starts hidden.
    HWND hidden = CreateWindow(kIconClass, "Hidden", WS_OVERLAPPEDWINDOW | c.style, 40, 40, 200, 150, 0, 0, 0, nullptr);
    pump();
    ASSERT_NE(hidden, 0);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(IsIconic(hidden) != 0, c.iconic);
    EXPECT_EQ(IsZoomed(hidden) != 0, c.zoomed);
    EXPECT_EQ(GetActiveWindow(), main_);
    EXPECT_EQ(GetFocus(), child_);
    // WM_SHOWWINDOW is in the list too: taking on the shape must not pass through a moment of
    // being shown.
    EXPECT_TRUE(received({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS, WM_SHOWWINDOW}).empty());
    // Shown later, it appears in that shape.
    ShowWindow(hidden, SW_SHOWNA);
    EXPECT_EQ(IsIconic(hidden) != 0, c.iconic);
    EXPECT_EQ(IsZoomed(hidden) != 0, c.zoomed);
}

// The last argument names the tests by shape, giving names that end in /Minimized and /Maximized
// instead of /0 and /1.
INSTANTIATE_TEST_SUITE_P(Shapes, HiddenShapeTest,
                         ::testing::Values(HiddenShapeCase{"Minimized", WS_MINIMIZE, true, false},
                                           HiddenShapeCase{"Maximized", WS_MAXIMIZE, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DialogActivationTest : public DialogTest {};

// The focus must return to the control that had it, not to the dialog window or its first control.
TEST_F(DialogActivationTest, ARestoredModelessDialogGivesTheFocusBackToItsControl) {
    HWND dialog = CreateDialog(module_, "OPTIONS", 0, recording_proc);
    ASSERT_NE(dialog, 0);
    ShowWindow(dialog, SW_SHOWNORMAL);
    pump();
    const HWND bold = GetDlgItem(dialog, IDC_BOLD);
    SetFocus(bold);
    ASSERT_EQ(GetFocus(), bold);
    struct Step {
        const char* name;
        int minimize;
    };
    // Minimized keeping its activation, and minimized handing it on.
    for (const Step& step : {Step{"SW_SHOWMINIMIZED", SW_SHOWMINIMIZED}, Step{"SW_MINIMIZE", SW_MINIMIZE}}) {
        ShowWindow(dialog, step.minimize);
        pump();
        EXPECT_EQ(GetFocus(), 0) << step.name;
        // After SW_MINIMIZE this makes the dialog active again; after SW_SHOWMINIMIZED it still
        // was. Either way the restore below starts from an active icon, the case in which
        // ShowWindow repeats WM_ACTIVATE.
        SetActiveWindow(dialog);
        EXPECT_EQ(GetFocus(), 0) << step.name << ": an icon has no focus";
        ShowWindow(dialog, SW_RESTORE);
        pump();
        // Checked in both rounds, so the second also shows that the remembered control survives
        // being minimized repeatedly.
        EXPECT_EQ(GetFocus(), bold) << step.name;
    }
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace velm::user_tests
