// Keyboard, mouse and window-procedure hooks.
#include "platform/system.h"
#include "platform/window_system.h"
#include "window_test_support.h"

namespace velm::user_tests {
namespace {



// One call of a hook. The hit test code and window are filled in by the mouse hook; keyboard
// records leave both at 0.
struct HookRecord {
    int code;
    WPARAM wParam;
    UINT hit = 0;
    HWND hwnd = 0;
};

// Hook procedures are plain functions with no room for a test object, so what they record, the
// handles they pass on with and the discard switch are kept in globals.
std::vector<HookRecord> g_keyboard, g_mouse;
std::vector<CWPSTRUCT> g_sent;
HHOOK g_keyboard_hook = 0, g_mouse_hook = 0, g_sent_hook = 0;
bool g_discard = false;

// A negative code must be passed on without being acted on. Otherwise the call is recorded before
// g_discard is looked at, so a test can see that the hook ran even when it swallowed the key.
LRESULT CALLBACK keyboard_hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code < 0) return CallNextHookEx(g_keyboard_hook, code, wParam, lParam);
    g_keyboard.push_back({code, wParam});
    if (g_discard) return 1;
    return CallNextHookEx(g_keyboard_hook, code, wParam, lParam);
}

LRESULT CALLBACK mouse_hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code < 0) return CallNextHookEx(g_mouse_hook, code, wParam, lParam);
    // For a mouse hook lParam points to a structure that belongs to the call, so the fields are
    // copied out.
    const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    g_mouse.push_back({code, wParam, info->wHitTestCode, info->hwnd});
    if (g_discard) return 1;
    return CallNextHookEx(g_mouse_hook, code, wParam, lParam);
}

LRESULT CALLBACK sent_hook(int code, WPARAM wParam, LPARAM lParam) {
    // The structure is copied whole, since it is read after the send is over. The hook then passes
    // each call on, as it only watches.
    if (code >= 0) g_sent.push_back(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    return CallNextHookEx(g_sent_hook, code, wParam, lParam);
}

class HookTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The globals outlive a test, so records and a discard switch left by the one before are
        // cleared first.
        g_keyboard.clear();
        g_mouse.clear();
        g_sent.clear();
        g_discard = false;
        window_ = make_window("Hooked", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 310, 210});
    }
    HWND window_ = 0;
};

TEST_F(HookTest, KeyboardHookSeesEveryKeyATaskTakes) {
    g_keyboard_hook = SetWindowsHookEx(WH_KEYBOARD, keyboard_hook, 0, 0);
    ASSERT_NE(g_keyboard_hook, 0u);
    testing::ui::press('A');
    ASSERT_EQ(g_keyboard.size(), 2u);  // down and up
    EXPECT_EQ(g_keyboard[0].code, HC_ACTION);
    EXPECT_EQ(g_keyboard[0].wParam, 'A');
    EXPECT_EQ(messages_of(window_, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    EXPECT_TRUE(UnhookWindowsHookEx(g_keyboard_hook));
    // The handle is dead after the first removal, so a second one fails.
    EXPECT_FALSE(UnhookWindowsHookEx(g_keyboard_hook));
    testing::ui::press('B');
    EXPECT_EQ(g_keyboard.size(), 2u);
}

TEST_F(HookTest, AHookAnsweringNonZeroDiscardsTheInput) {
    g_keyboard_hook = SetWindowsHookEx(WH_KEYBOARD, keyboard_hook, 0, 0);
    g_mouse_hook = SetWindowsHookEx(WH_MOUSE, mouse_hook, 0, 0);
    g_discard = true;
    clear_log();
    testing::ui::press('A');
    testing::ui::click(window_, {20, 20});
    EXPECT_TRUE(messages_of(window_, {WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}).empty());
    // The records show that the hooks did run, so the empty message log above comes from
    // discarding and not from input that never arrived.
    EXPECT_FALSE(g_keyboard.empty());
    EXPECT_FALSE(g_mouse.empty());
    UnhookWindowsHookEx(g_keyboard_hook);
    UnhookWindowsHookEx(g_mouse_hook);
}

TEST_F(HookTest, MouseHookGetsTheMessageAndTheHitTest) {
    g_mouse_hook = SetWindowsHookEx(WH_MOUSE, mouse_hook, 0, 0);
    testing::ui::click(window_, {20, 20});
    // A click is a move, a press and a release, so the press is record 1.
    ASSERT_EQ(g_mouse.size(), 3u);
    EXPECT_EQ(g_mouse[0].wParam, WM_MOUSEMOVE);
    EXPECT_EQ(g_mouse[1].wParam, WM_LBUTTONDOWN);
    EXPECT_EQ(g_mouse[2].wParam, WM_LBUTTONUP);
    EXPECT_EQ(g_mouse[1].hit, static_cast<UINT>(HTCLIENT));
    EXPECT_EQ(g_mouse[1].hwnd, window_);
    UnhookWindowsHookEx(g_mouse_hook);
}

TEST_F(HookTest, MouseHookSeesInputOverTheBareDesktop) {
    g_mouse_hook = SetWindowsHookEx(WH_MOUSE, mouse_hook, 0, 0);
    testing::ui::click_screen({500, 400});  // no window there
    ASSERT_EQ(g_mouse.size(), 3u);
    EXPECT_EQ(g_mouse[1].wParam, WM_LBUTTONDOWN);
    EXPECT_EQ(g_mouse[1].hwnd, GetDesktopWindow());
    testing::ui::click(window_, {20, 20});
    // Three records from the desktop click and three from this one.
    EXPECT_EQ(g_mouse.size(), 6u) << "input behind it is not held up";
    UnhookWindowsHookEx(g_mouse_hook);
}

TEST_F(HookTest, PeekingWithoutRemovingCallsTheHookWithNoRemove) {
    g_keyboard_hook = SetWindowsHookEx(WH_KEYBOARD, keyboard_hook, 0, 0);
    // Posted straight to the input queue and not pressed through the test helper, so that the key
    // is still waiting when the two peeks below look at it.
    plat::user::post_key('Q', 0x10, true);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD));
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD));
    ASSERT_EQ(g_keyboard.size(), 2u);
    EXPECT_EQ(g_keyboard[0].code, HC_NOREMOVE);
    EXPECT_EQ(g_keyboard[1].code, HC_ACTION);
    UnhookWindowsHookEx(g_keyboard_hook);
}

TEST_F(HookTest, HooksChainNewestFirstAndNegativeCodesPassOn) {
    // These are static because a lambda can serve as a hook procedure only without captures, yet
    // each must reach the list and its own handle.
    static std::vector<std::string> order;
    static HHOOK first = 0, second = 0;
    order.clear();
    first = SetWindowsHookEx(WH_KEYBOARD, [](int code, WPARAM w, LPARAM l) -> LRESULT {
        order.push_back(code < 0 ? "first passes" : "first");
        return CallNextHookEx(first, code, w, l);
    }, 0, 0);
    second = SetWindowsHookEx(WH_KEYBOARD, [](int code, WPARAM w, LPARAM l) -> LRESULT {
        order.push_back(code < 0 ? "second passes" : "second");
        return CallNextHookEx(second, code, w, l);
    }, 0, 0);
    testing::ui::key_down('A');
    // The hook set last runs first, and the older one runs only because the newer calls
    // CallNextHookEx.
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    order.clear();
    CallNextHookEx(0, -1, 0, 0);  // no such hook: nothing runs
    EXPECT_TRUE(order.empty());
    UnhookWindowsHookEx(first);
    UnhookWindowsHookEx(second);
}

TEST_F(HookTest, CallWndProcHookSeesSentMessagesOnly) {
    g_sent_hook = SetWindowsHookEx(WH_CALLWNDPROC, sent_hook, 0, GetCurrentTask());
    ASSERT_NE(g_sent_hook, 0u);
    g_sent.clear();
    SendMessage(window_, WM_USER + 5, 0x1234, 0x56789);
    PostMessage(window_, WM_USER + 6, 0, 0);
    // Delivers the posted message, so that its absence from the records means the hook was not
    // called for it, not that it is still queued.
    pump();
    auto seen = [](UINT message) {
        return std::any_of(g_sent.begin(), g_sent.end(), [&](const CWPSTRUCT& c) { return c.message == message; });
    };
    ASSERT_TRUE(seen(WM_USER + 5));
    EXPECT_FALSE(seen(WM_USER + 6));
    const CWPSTRUCT& first = g_sent.front();
    EXPECT_EQ(first.hwnd, window_);
    EXPECT_EQ(first.wParam, 0x1234);
    EXPECT_EQ(first.lParam, 0x56789);
    UnhookWindowsHookEx(g_sent_hook);
}

TEST_F(HookTest, TaskHookDoesNotSeeOtherTasks) {
    g_sent_hook = SetWindowsHookEx(WH_CALLWNDPROC, sent_hook, 0, GetCurrentTask());
    static HWND other_window = 0;
    system().scheduler().spawn("OTHER", 0, 0, [] {
        other_window = CreateWindow(WindowTest::kClass, "Other", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        SendMessage(other_window, WM_USER + 7, 0, 0);
        DestroyWindow(other_window);
    });
    // The hook belongs to the test's task. The records are emptied just before the other task gets
    // its turn, and that task sends to its own window, so the message must not turn up here.
    g_sent.clear();
    settle();
    EXPECT_TRUE(std::none_of(g_sent.begin(), g_sent.end(), [](const CWPSTRUCT& c) { return c.message == WM_USER + 7; }));
    UnhookWindowsHookEx(g_sent_hook);
}

TEST_F(HookTest, GetMessageHookSeesWhatTheTaskTakes) {
    static std::vector<UINT> taken;
    static HHOOK hook = 0;
    taken.clear();
    hook = SetWindowsHookEx(WH_GETMESSAGE, [](int code, WPARAM w, LPARAM l) -> LRESULT {
        if (code >= 0) taken.push_back(reinterpret_cast<const MSG*>(l)->message);
        return CallNextHookEx(hook, code, w, l);
    }, 0, GetCurrentTask());
    PostMessage(window_, WM_USER + 3, 0, 0);
    MSG msg;
    // The filter lets through just the one message, so nothing else in the queue can reach the
    // list.
    PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_NOREMOVE | PM_NOYIELD);
    EXPECT_TRUE(taken.empty()) << "a peek that leaves the message is not a retrieval";
    PeekMessage(&msg, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE | PM_NOYIELD);
    EXPECT_EQ(taken, (std::vector<UINT>{WM_USER + 3}));
    UnhookWindowsHookEx(hook);
}

TEST_F(HookTest, BadRequestsAreRefused) {
    // Refused in turn: no procedure, an unknown kind of hook, a task handle that names no task,
    // and a hook handle that was never given out.
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, nullptr, 0, 0), 0u);
    EXPECT_EQ(SetWindowsHookEx(42, keyboard_hook, 0, 0), 0u);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, keyboard_hook, 0, 0x7777), 0u);
    EXPECT_FALSE(UnhookWindowsHookEx(0x12345678));
}

TEST_F(HookTest, OldStyleHookChainsThroughDefHookProc) {
    static HOOKPROC next = nullptr;
    static int calls = 0;
    calls = 0;
    HOOKPROC proc = [](int code, WPARAM w, LPARAM l) -> LRESULT {
        ++calls;
        return DefHookProc(code, w, l, &next);
    };
    // The old call returns the previous hook procedure in place of a handle. It is kept in next,
    // whose address DefHookProc needs to go on along the chain, and removal names the kind and the
    // procedure instead.
    next = SetWindowsHook(WH_KEYBOARD, proc);
    testing::ui::key_down('Z');
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(UnhookWindowsHook(WH_KEYBOARD, proc));
    EXPECT_FALSE(UnhookWindowsHook(WH_KEYBOARD, proc));
}

}  // namespace
}  // namespace velm::user_tests
