/*
 * Gives control tests a plain host window and records what the controls send to it. A notice or a
 * WM_COMMAND reaches host_proc, which appends it to a record at file level, since a window
 * procedure has no access to the fixture object; the fixture's methods then filter, hand over or
 * empty that record. SetUp has a fixed order: desktop, resource library, add-in state, window
 * classes, host window, as the later steps use the module handle loaded before. The bitmap helpers
 * translate between letters and pixels through one table, so that tests can write pictures as
 * text.
 */
#include "control_fixture.h"

#include <filesystem>

#include "addin_state.h"
#include "bitmap_tools.h"
#include "testing/ui.h"
#include "window_classes.h"

namespace pixbar6::testing {

namespace {

std::vector<Notice> g_notices;
std::vector<Command> g_commands;

LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The code travels in wparam and the rest behind the pointer in lparam. The fields are copied
    // into the record, which therefore does not need the sender's structure after the return.
    if (message == kControlMessage && lparam != 0) {
        const auto* notice = reinterpret_cast<const ControlNotice*>(lparam);
        g_notices.push_back({notice->control, wparam, notice->value});
        return 0;
    }
    if (message == WM_COMMAND) {
        g_commands.push_back({wparam, lparam});
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

constexpr struct {
    char letter;
    COLORREF colour;
} kLetters[] = {
    {'K', RGB(0, 0, 0)},     {'W', RGB(255, 255, 255)}, {'G', RGB(192, 192, 192)}, {'D', RGB(128, 128, 128)},
    {'R', RGB(255, 0, 0)},   {'B', RGB(0, 0, 255)},     {'Y', RGB(255, 255, 0)},   {'E', RGB(0, 255, 0)},
};

// An unknown letter becomes black, the same as K, while letter_of answers an unknown colour with
// '?'. A row with '?' in it cannot be turned back into its picture.
COLORREF colour_of(char letter) {
    for (const auto& entry : kLetters)
        if (entry.letter == letter) return entry.colour;
    return RGB(0, 0, 0);
}

char letter_of(COLORREF colour) {
    for (const auto& entry : kLetters)
        if (entry.colour == colour) return entry.letter;
    return '?';
}

}  // namespace

void ControlTest::SetUp() {
    DesktopTest::SetUp();
    g_notices.clear();
    g_commands.clear();
    install_module("PIXBARRC.DLL", "WINDOWS/SYSTEM", PIXBAR6_RESOURCE_DIR);
    resources = LoadLibrary("C:\\WINDOWS\\SYSTEM\\PIXBARRC.DLL");
    // In 16-bit Windows LoadLibrary reports failure with a value up to 32, so a usable handle is
    // greater.
    ASSERT_GT(resources, 32);
    state() = AddinState{};
    state().instance = resources;
    register_window_classes(resources);
    WNDCLASS wc{};
    wc.lpfnWndProc = host_proc;
    wc.hInstance = resources;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "PixbarTestHost";
    RegisterClass(&wc);
    // A popup without border or caption at 0, 0 makes client points of the host equal to screen
    // points. WS_CLIPCHILDREN keeps its grey background from being painted over the controls.
    host = CreateWindow("PixbarTestHost", "Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 620, 460, 0, 0,
                        resources, nullptr);
    ASSERT_NE(host, 0);
    pump();
}

void ControlTest::TearDown() {
    // A test may have destroyed the host itself. The pump comes before the record is emptied, so
    // that late notices do not stay in it.
    if (IsWindow(host)) DestroyWindow(host);
    pump();
    g_notices.clear();
    DesktopTest::TearDown();
}

HWND ControlTest::create(const char* class_name, RECT area, int id, const char* text) {
    const HWND window = CreateWindow(class_name, text, WS_CHILD | WS_VISIBLE, area.left, area.top, area.right - area.left,
                                     area.bottom - area.top, host, static_cast<HMENU>(id), resources, nullptr);
    pump();
    return window;
}

const std::vector<Notice>& ControlTest::notices() const { return g_notices; }

std::vector<Notice> ControlTest::take_notices() {
    std::vector<Notice> taken;
    taken.swap(g_notices);
    return taken;
}

std::vector<Notice> ControlTest::notices_with(WORD code) const {
    std::vector<Notice> found;
    for (const Notice& n : g_notices)
        if (n.code == code) found.push_back(n);
    return found;
}

void ControlTest::forget_notices() { g_notices.clear(); }

std::vector<Command> ControlTest::take_commands() {
    std::vector<Command> taken;
    taken.swap(g_commands);
    return taken;
}

POINT ControlTest::screen_point(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

std::uint32_t ControlTest::pixel_of(HWND window, int x, int y) {
    const POINT p = screen_point(window, POINT{x, y});
    return screen_pixel(p.x, p.y);
}

// The first row sets the width, so the other rows must be at least as long. The caller deletes the
// bitmap.
HBITMAP bitmap_from_rows(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    const HBITMAP bitmap = new_bitmap(width, height);
    BitmapDC dc(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(dc.get(), x, y, colour_of(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return bitmap;
}

HBITMAP solid_bitmap(int width, int height, COLORREF colour) { return new_filled_bitmap(width, height, colour); }

std::vector<std::string> rows_of(HBITMAP bitmap) {
    const BitmapSize size = bitmap_size(bitmap);
    std::vector<std::string> rows;
    BitmapDC dc(bitmap);
    for (int y = 0; y < size.height; ++y) {
        std::string row;
        for (int x = 0; x < size.width; ++x) row += letter_of(GetPixel(dc.get(), x, y));
        rows.push_back(row);
    }
    return rows;
}

COLORREF pixel_at(HBITMAP bitmap, int x, int y) {
    BitmapDC dc(bitmap);
    return GetPixel(dc.get(), x, y);
}

}  // namespace pixbar6::testing
