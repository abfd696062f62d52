/*
 * Gives window tests three registered classes that share one procedure, which logs each message
 * and then offers it to the test's answer function before DefWindowProc. The procedure is static
 * and finds the running test through current_, which is set before the classes are registered and
 * cleared after the base teardown. make_window pumps before it returns, so the log already holds
 * the messages of creation; a test interested only in later ones calls clear_log.
 */
#include "window_test_support.h"

#include <algorithm>

#include "platform/input.h"

namespace velm::user_tests {

WindowTest* WindowTest::current_ = nullptr;

void WindowTest::SetUp() {
    DesktopTest::SetUp();
    current_ = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = logging_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A class background given as a system colour is the colour index plus one, because 0 means no
    // background.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClass;
    ASSERT_NE(RegisterClass(&wc), 0);
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = kDoubleClickClass;
    ASSERT_NE(RegisterClass(&wc), 0);
    // The same structure is used for all three classes, so the double-click style is taken off
    // again for this one.
    wc.style = 0;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.lpszClassName = kIconClass;
    ASSERT_NE(RegisterClass(&wc), 0);
}

// Uses the single answer slot, so it replaces an answer set earlier, and a later answer_with
// replaces it in turn.
void WindowTest::close_menus_when_idle() {
    answer_with([](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_ENTERIDLE && wParam == MSGF_MENU) queue_press(VK_ESCAPE);
        return false;
    });
}

void WindowTest::queue_press(BYTE vk, bool alt) {
    constexpr BYTE kAltScan = 56;
    // Alt goes down before the key and comes up after it, so the key is both pressed and released
    // while Alt is held.
    if (alt) plat::user::post_key(VK_MENU, kAltScan, true);
    plat::user::post_key(vk, vk, true);
    plat::user::post_key(vk, vk, false);
    if (alt) plat::user::post_key(VK_MENU, kAltScan, false);
}

void WindowTest::TearDown() {
    // The base goes first, so messages sent during its teardown still find the fixture and its
    // log.
    DesktopTest::TearDown();
    current_ = nullptr;
}

HWND WindowTest::make_window(const char* title, DWORD style, RECT r, HWND parent, const char* cls) {
    // The rectangle holds edges while CreateWindow wants a size: {60, 0, 110, 50} becomes 50 by 50
    // at (60, 0).
    HWND hwnd = CreateWindow(cls, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent, 0, 0, nullptr);
    pump();
    return hwnd;
}

std::vector<UINT> WindowTest::messages_of(HWND hwnd, const std::vector<UINT>& wanted) const {
    std::vector<UINT> result;
    for (const LoggedMessage& m : log_)
        if (m.hwnd == hwnd && std::find(wanted.begin(), wanted.end(), m.message) != wanted.end())
            result.push_back(m.message);
    return result;
}

std::vector<WindowTest::Received> WindowTest::received(const std::vector<UINT>& wanted) const {
    std::vector<Received> result;
    for (const LoggedMessage& m : log_)
        if (std::find(wanted.begin(), wanted.end(), m.message) != wanted.end())
            result.push_back({m.hwnd, m.message, m.wParam});
    return result;
}

std::vector<LoggedMessage> WindowTest::log_of(UINT message) const {
    std::vector<LoggedMessage> result;
    for (const LoggedMessage& m : log_)
        if (m.message == message) result.push_back(m);
    return result;
}

LRESULT CALLBACK WindowTest::logging_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (current_) {
        // Logged before the answer runs, so messages that the answer sends itself come after this
        // one in the log.
        current_->log_.push_back({hwnd, message, wParam, lParam});
        LRESULT result = 0;
        if (current_->answer_ && current_->answer_(hwnd, message, wParam, lParam, &result)) return result;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace velm::user_tests
