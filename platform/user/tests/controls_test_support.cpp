/*
 * Makes controls in a visible parent window, then reads back what they did in two ways: from the
 * log of messages the windows received, and from the pixels on the screen. The log readers unpack
 * the message parameters into notices and scroll codes. The pixel readers turn client points into
 * screen points and compare colours as 0x00RRGGBB, so system colours are converted to that layout
 * first. Making a control empties the log, so a test creates its controls before it does what it
 * wants to observe.
 */
#include "controls_test_support.h"

#include "platform/screen.h"

namespace velm::user_tests {

void ControlsTest::SetUp() {
    WindowTest::SetUp();
    parent_ = make_window("Controls", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {0, 0, 600, 440});
    ASSERT_NE(parent_, 0);
}

HWND ControlsTest::control(const char* cls, const char* text, DWORD style, RECT r, WORD id) {
    HWND hwnd = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, parent_, static_cast<HMENU>(id), 0, nullptr);
    // Siblings in the order made, as in a dialog, so that groups run in that order.
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // What creation posts and paints is handled first and then dropped from the log, so later
    // notices come from the test's own actions.
    pump();
    clear_log();
    return hwnd;
}

std::vector<Notice> ControlsTest::notices() const {
    std::vector<Notice> result;
    for (const LoggedMessage& m : log_of(WM_COMMAND))
        if (m.hwnd == parent_)
            result.push_back({m.wParam, LOWORD(static_cast<DWORD>(m.lParam)), HIWORD(static_cast<DWORD>(m.lParam))});
    return result;
}

std::vector<WORD> ControlsTest::notice_codes(HWND control) const {
    std::vector<WORD> codes;
    for (const Notice& n : notices())
        if (n.control == control) codes.push_back(n.code);
    return codes;
}

std::vector<std::pair<WPARAM, int>> ControlsTest::scroll_codes(UINT message) const {
    std::vector<std::pair<WPARAM, int>> result;
    // The position is the low word of lParam, read as signed: 0xFFFF comes back as -1, not 65535.
    for (const LoggedMessage& m : log_of(message))
        result.push_back({m.wParam, static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(m.lParam)))});
    return result;
}

std::string ControlsTest::text_of(HWND hwnd) const {
    char buffer[512] = {};
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

// `client` is a copy, so turning it into screen coordinates leaves the caller's point alone.
std::uint32_t ControlsTest::pixel(HWND hwnd, POINT client) const {
    ClientToScreen(hwnd, &client);
    return screen_pixel(client.x, client.y);
}

namespace {

// Visits column by column from the left, each from top to bottom, until `visit` returns false.
// first_column_with() depends on this order: its first match is in the leftmost column.
template <class Visit>
void each_pixel(HWND hwnd, RECT client, Visit visit) {
    const std::vector<std::uint32_t> screen = plat::gdi::screen_rgb();
    const plat::gdi::ScreenMode mode = plat::gdi::screen_mode();
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    for (int x = client.left; x < client.right; ++x)
        for (int y = client.top; y < client.bottom; ++y) {
            const int sx = origin.x + x, sy = origin.y + y;
            // Parts of the window beyond the screen edge have no pixel to read and are skipped;
            // the index below would run outside the row or the vector.
            if (sx < 0 || sy < 0 || sx >= mode.width || sy >= mode.height) continue;
            if (!visit(x, screen[static_cast<std::size_t>(sy) * mode.width + sx])) return;
        }
}

}  // namespace

int ControlsTest::count_pixels(HWND hwnd, RECT client, std::uint32_t colour) const {
    int count = 0;
    each_pixel(hwnd, client, [&](int, std::uint32_t p) {
        if (p == colour) ++count;
        return true;
    });
    return count;
}

int ControlsTest::first_column_with(HWND hwnd, RECT client, std::uint32_t colour) const {
    int column = -1;
    each_pixel(hwnd, client, [&](int x, std::uint32_t p) {
        if (p != colour) return true;
        column = x;
        return false;
    });
    return column;
}

std::uint32_t ControlsTest::rgb_of_sys_color(int index) {
    const COLORREF c = GetSysColor(index);
    // A COLORREF keeps red in the lowest byte, the reverse of the screen's layout: RGB(1, 2, 3) is
    // 0x00030201 there and becomes 0x00010203 here.
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace velm::user_tests
