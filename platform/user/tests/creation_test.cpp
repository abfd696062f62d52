// Creating and destroying windows: the messages and their order, failed
// creation, children and owned windows going with their window.
#include "window_test_support.h"

namespace velm::user_tests {
namespace {

using CreationTest = WindowTest;

// Serves both as the filter and as the expected result, so messages outside the list may come in
// between, but those in it have to come in this order.
const std::vector<UINT> kCreationMessages{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,
                                          WM_SIZE,          WM_MOVE,     WM_SHOWWINDOW, WM_ACTIVATE,
                                          WM_SETFOCUS,      WM_PAINT,    WM_NCPAINT,    WM_ERASEBKGND};

TEST_F(CreationTest, VisibleTopLevelWindowGetsTheCreationMessagesInOrder) {
    HWND hwnd = make_window("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 20, 310, 220});
    ASSERT_NE(hwnd, 0);
    EXPECT_EQ(messages_of(hwnd, kCreationMessages), kCreationMessages);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(CreationTest, CreateStructCarriesTheCallersArguments) {
    int marker = 42;
    CREATESTRUCT seen{};
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        // The parent's WM_CREATE passes through here as well. The child is made later and
        // overwrites the copy, so the checks below see the child's arguments. The copy is needed
        // because the structure belongs to the call in progress.
        if (message == WM_CREATE) seen = *reinterpret_cast<CREATESTRUCT*>(lParam);
        // Creation goes on as usual; the handler just looks.
        return false;
    });
    HWND parent = make_window("Parent", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 400, 300});
    // For a WS_CHILD window the menu argument is the control's id, which is why 17 is expected
    // both in hMenu and in GWW_ID.
    HWND child = CreateWindow(kClass, "Child", WS_CHILD, 5, 6, 70, 80, parent, static_cast<HMENU>(17), 0, &marker);
    ASSERT_NE(child, 0);
    EXPECT_EQ(seen.lpCreateParams, &marker);
    EXPECT_EQ(seen.hwndParent, parent);
    EXPECT_EQ(seen.hMenu, 17);
    EXPECT_EQ(seen.x, 5);
    EXPECT_EQ(seen.y, 6);
    EXPECT_EQ(seen.cx, 70);
    EXPECT_EQ(seen.cy, 80);
    EXPECT_STREQ(seen.lpszName, "Child");
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 17);
    EXPECT_EQ(GetParent(child), parent);
}

// A creation message, the answer that refuses it, and the destroy messages the window should still
// get afterwards.
struct RefusalCase {
    const char* name;
    UINT message;
    LRESULT answer;
    std::vector<UINT> expected_after;
};

// Googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it has to stay in the namespace of RefusalCase.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class CreationRefusedTest : public WindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CreationRefusedTest, RefusedCreationLeavesNoWindow) {
    const RefusalCase& c = GetParam();
    HWND refused = 0;
    answer_with([&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message != c.message) return false;
        // make_window() returns 0 for a refused window, so this message is the one place where the
        // test can learn the handle that must be dead afterwards.
        refused = hwnd;
        *result = c.answer;
        return true;
    });
    HWND hwnd = make_window("Refused", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100});
    EXPECT_EQ(hwnd, 0);
    // Proves that the handler ran; a creation that failed earlier, for some other reason, would
    // also have returned 0.
    ASSERT_NE(refused, 0);
    EXPECT_FALSE(IsWindow(refused));
    EXPECT_EQ(messages_of(refused, {WM_DESTROY, WM_NCDESTROY}), c.expected_after);
    EXPECT_EQ(GetActiveWindow(), 0);
}

// The two messages refuse in different ways: WM_NCCREATE with 0, WM_CREATE with -1. The names
// become part of the test names, so they must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, CreationRefusedTest,
                         ::testing::Values(RefusalCase{"NcCreateZero", WM_NCCREATE, 0, {WM_DESTROY, WM_NCDESTROY}},
                                           RefusalCase{"CreateMinusOne", WM_CREATE, -1, {WM_DESTROY, WM_NCDESTROY}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CreationTest, UnknownClassOrParentFails) {
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
    // The class is a registered one here, so the failure comes from the parent handle, which names
    // no window.
    EXPECT_EQ(CreateWindow(kClass, "", WS_CHILD, 0, 0, 10, 10, 0x1234, 0, 0, nullptr), 0);
}

// The owned window goes first and completely. Then WM_DESTROY runs from the top window down to the
// grandchild, and WM_NCDESTROY comes back up from the grandchild to the top, so a parent still
// exists while its children are being freed.
TEST_F(CreationTest, DestroyGoesFromTheWindowDownAndFreesFromTheLeavesUp) {
    HWND top = make_window("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND child = make_window("Child", WS_CHILD | WS_VISIBLE, {10, 10, 100, 100}, top);
    HWND grandchild = make_window("Grandchild", WS_CHILD | WS_VISIBLE, {5, 5, 50, 50}, child);
    HWND owned = make_window("Owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, {50, 50, 150, 150}, top);
    // The top window is made active before it is destroyed, whatever making the owned popup did to
    // the activation. The zero checks at the end then show that activation and focus were given
    // up.
    SetActiveWindow(top);
    clear_log();
    EXPECT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    // Reads the whole log rather than messages_of(), because the order across four windows is what
    // counts.
    for (const LoggedMessage& m : log_)
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) order.emplace_back(m.hwnd, m.message);
    const std::vector<std::pair<HWND, UINT>> expected{
        {owned, WM_DESTROY},     {owned, WM_NCDESTROY},      {top, WM_DESTROY},     {child, WM_DESTROY},
        {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND hwnd : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(CreationTest, DestroyingTheActiveWindowActivatesTheNext) {
    HWND below = make_window("Below", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
    HWND above = make_window("Above", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {20, 20, 320, 220});
    ASSERT_EQ(GetActiveWindow(), above);
    // `below` was activated when it was made, so those messages have to go before the ones caused
    // by the destruction can be told apart.
    clear_log();
    DestroyWindow(above);
    EXPECT_EQ(GetActiveWindow(), below);
    EXPECT_EQ(GetFocus(), below);
    // The next window is activated in full, down to getting the focus, and not merely recorded as
    // the active one.
    EXPECT_EQ(messages_of(below, {WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}),
              (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}));
}

TEST_F(CreationTest, StaleHandlesFailCleanly) {
    HWND hwnd = make_window("Gone", WS_OVERLAPPED, {0, 0, 100, 100});
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 0, 0));
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE), 0);
    // Starts non-empty, so the empty string below shows that the failing call still wrote a
    // terminator.
    char text[8] = "x";
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace velm::user_tests
