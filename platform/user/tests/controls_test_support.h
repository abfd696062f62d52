// A dialog-like parent window for control tests: it logs what its
// controls tell it (through the logging window of the window tests) and
// makes controls as children of it.
#pragma once

#include <string>
#include <vector>

#include "window_test_support.h"

namespace velm::user_tests {

struct Notice {
    WORD id;
    HWND control;
    WORD code;
};

class ControlsTest : public WindowTest {
protected:
    void SetUp() override;

    HWND control(const char* cls, const char* text, DWORD style, RECT r, WORD id);
    // WM_COMMAND notices from controls, in order.
    std::vector<Notice> notices() const;
    std::vector<WORD> notice_codes(HWND control) const;
    // WM_VSCROLL / WM_HSCROLL codes the parent got, with their positions.
    std::vector<std::pair<WPARAM, int>> scroll_codes(UINT message) const;
    std::string text_of(HWND hwnd) const;
    // The colour at a client point of a window, as 0x00RRGGBB.
    std::uint32_t pixel(HWND hwnd, POINT client) const;
    static std::uint32_t rgb_of_sys_color(int index);
    // The pixels of a client rectangle of `hwnd` that have `colour`, and the
    // leftmost column holding one (-1 when none), from one look at the screen.
    int count_pixels(HWND hwnd, RECT client, std::uint32_t colour) const;
    int first_column_with(HWND hwnd, RECT client, std::uint32_t colour) const;

    HWND parent_ = 0;
};

}  // namespace velm::user_tests
