// The controls of the add-in on the test desktop: the add-in's logic linked
// in, its pictures from a library of its resources, its classes registered
// for that library, and a parent window that records the notices.
#pragma once

#include <string>
#include <vector>

#include "control_message.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace pixbar6::testing {

struct Notice {
    HWND control;
    WORD code;
    DWORD value;
};

struct Command {
    WPARAM id;
    LPARAM lparam;
};

class ControlTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A child of the host window; `text` is the window text.
    HWND create(const char* class_name, RECT area, int id = 1, const char* text = "");
    // The notices the host got, oldest first; `take` empties the record.
    const std::vector<Notice>& notices() const;
    std::vector<Notice> take_notices();
    std::vector<Notice> notices_with(WORD code) const;
    void forget_notices();
    // The WM_COMMAND messages the host got; the record is emptied.
    std::vector<Command> take_commands();

    // Colour (0x00RRGGBB) of a client pixel of `window` on the screen.
    std::uint32_t pixel_of(HWND window, int x, int y);
    // A screen point of a client point of `window`.
    static POINT screen_point(HWND window, POINT client);

    HINSTANCE resources = 0;
    HWND host = 0;
};

// A bitmap of `width` x `height` made from rows of letters: K black,
// W white, G light grey, D dark grey, R red, B blue, Y yellow, E green.
HBITMAP bitmap_from_rows(const std::vector<std::string>& rows);
HBITMAP solid_bitmap(int width, int height, COLORREF colour);
// The rows of a bitmap in the same letters ('?' for any other colour).
std::vector<std::string> rows_of(HBITMAP bitmap);
COLORREF pixel_at(HBITMAP bitmap, int x, int y);
// 0x00RRGGBB of a COLORREF.
constexpr std::uint32_t rgb(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace pixbar6::testing
