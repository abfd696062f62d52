/*
 * Drives menus from inside their own modal loop. The loop sends the owner WM_ENTERIDLE, and
 * on_idle then runs one queued step, which usually posts the input that the loop wakes for. Menu
 * messages go into one list, records_, from both the hook and the window procedure, and from_hook
 * tells them apart. Both callbacks are static and reach the fixture through current_, so it is set
 * before the window class and the hook exist. Steps have to be queued before the input that opens
 * the menu, because the loop may run to its end inside that call.
 */
#include "menu_test_support.h"

#include <algorithm>

namespace velm::menus_tests {

namespace {

// Once the script has run out, the loop is closed with Esc; a loop that
// will not close is a failure.
constexpr int kIdleWithoutStepsAllowed = 8;

bool is_menu_message(UINT m) {
    switch (m) {
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_MENUCHAR:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_ENTERIDLE: return true;
    }
    return false;
}

}  // namespace

MenuTest* MenuTest::current_ = nullptr;

void MenuTest::SetUp() {
    DesktopTest::SetUp();
    current_ = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = owner_proc;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kOwnerClass;
    ASSERT_NE(RegisterClass(&wc), 0);
    hook_ = SetWindowsHookEx(WH_CALLWNDPROC, hook_proc, 0, GetCurrentTask());
    ASSERT_NE(hook_, 0u);
}

void MenuTest::TearDown() {
    // A failed assertion in SetUp still leads here, so the hook may never have been set.
    if (hook_) UnhookWindowsHookEx(hook_);
    current_ = nullptr;
    DesktopTest::TearDown();
}

HWND MenuTest::make_owner(HMENU bar, DWORD style, RECT r) {
    // The hook records only messages for owner_, which is still the old value while CreateWindow
    // runs. A second call makes the hook follow the newer window, though the procedure goes on
    // recording for both.
    owner_ = CreateWindow(kOwnerClass, "Owner", style, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, bar, 0,
                          nullptr);
    ShowWindow(owner_, SW_SHOWNORMAL);
    UpdateWindow(owner_);
    pump();
    return owner_;
}

void MenuTest::queue_click(POINT screen, plat::user::MouseButton button) {
    plat::user::post_mouse_move(screen);
    plat::user::post_mouse_button(button, true, screen);
    plat::user::post_mouse_button(button, false, screen);
}

void MenuTest::queue_key(BYTE vk) {
    plat::user::post_key(vk, vk, true);
    plat::user::post_key(vk, vk, false);
}

std::vector<Recorded> MenuTest::recorded(UINT message, bool from_hook) const {
    std::vector<Recorded> out;
    for (const Recorded& r : records_)
        if (r.message == message && r.from_hook == from_hook) out.push_back(r);
    return out;
}

// WM_ENTERIDLE is left out because its count depends on how often the loop waits, which would make
// an exact comparison brittle.
std::vector<UINT> MenuTest::sequence() const {
    std::vector<UINT> out;
    for (const Recorded& r : records_)
        if (!r.from_hook && r.message != WM_ENTERIDLE) out.push_back(r.message);
    return out;
}

std::vector<HWND> MenuTest::open_popups() {
    // Popups are topmost and the newest lies in front.
    std::vector<HWND> found;
    for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassName(top, name, sizeof name);
        if (std::string(name) == "#32768" && IsWindowVisible(top)) found.push_back(top);
    }
    return found;
}

HWND MenuTest::open_popup() {
    const std::vector<HWND> found = open_popups();
    return found.empty() ? HWND{0} : found.front();
}

POINT MenuTest::popup_item_point(HWND popup, int n, int count) {
    RECT r;
    GetWindowRect(popup, &r);
    // The 2 stands for a one-pixel border above and below. A popup 82 pixels high with 4 items
    // gives 20 per item, so item 1 has its centre at top + 1 + 20 + 10.
    const int item_height = (r.bottom - r.top - 2) / count;
    return {(r.left + r.right) / 2, r.top + 1 + n * item_height + item_height / 2};
}

POINT MenuTest::first_bar_item_point(HWND owner) {
    POINT client{0, 0};
    ClientToScreen(owner, &client);
    return {client.x + 10, client.y - GetSystemMetrics(SM_CYMENU) / 2};
}

void MenuTest::on_idle() {
    ++idle_count_;
    if (!steps_.empty()) {
        idle_without_steps_ = 0;
        // The step leaves the queue before it runs, so an idle message that arrives during the
        // step takes the next one instead of repeating it.
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
        // A step that only looks leaves the loop nothing to wake for.
        if (plat::user::pending_input() == 0) queue_key(VK_ESCAPE);
        return;
    }
    // Eight idles without a step each queue Esc; the ninth reports the failure and queues nothing
    // more.
    if (++idle_without_steps_ > kIdleWithoutStepsAllowed) {
        ADD_FAILURE() << "the menu loop does not end";
        return;
    }
    queue_key(VK_ESCAPE);
}

LRESULT CALLBACK MenuTest::owner_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MenuTest* test = current_;
    // Recording comes before answer_, so a message that a test answers itself is still in the
    // records.
    if (test && is_menu_message(message)) test->records_.push_back({hwnd, message, wParam, lParam, false});
    if (test && message == WM_ENTERIDLE && wParam == MSGF_MENU) test->on_idle();
    LRESULT answer = 0;
    if (test && test->answer_ && test->answer_(hwnd, message, wParam, lParam, &answer)) return answer;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK MenuTest::hook_proc(int code, WPARAM wParam, LPARAM lParam) {
    MenuTest* test = current_;
    if (code >= 0 && test) {
        const auto* info = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (info->hwnd == test->owner_ && is_menu_message(info->message) && info->message != WM_ENTERIDLE)
            test->records_.push_back({info->hwnd, info->message, info->wParam, info->lParam, true});
        // Unlike the recording above, this runs for messages to any window the hook sees, not just
        // the owner.
        if (test->hook_step_) test->hook_step_(*info);
    }
    return CallNextHookEx(test ? test->hook_ : 0, code, wParam, lParam);
}

}  // namespace velm::menus_tests
