// The program with its toolbars at hand: calls of the command entry point
// with numbers and texts, the toolbar windows, what a button shows on the
// screen, and pictures through the clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/toolbars.h"
#include "word_program.h"

namespace winword_tests {

using Picture = std::vector<std::uint32_t>;  // 0x00RRGGBB, rows from the top

class ToolbarTest : public WordProgramTest {
protected:
    std::vector<std::string> commands_of(const char* toolbar);

    HWND toolbar_window(const std::string& name);
    // An item's place in its toolbar window's client area.
    RECT item_rect(const char* toolbar, int position, winword::ImageSize size = winword::kSmallButtonImage);
    POINT button_centre(const char* toolbar, int position);
    // The picture a button shows on the screen.
    Picture on_screen(const char* toolbar, int position, winword::ImageSize size = winword::kSmallButtonImage);
    // A screen pixel of a toolbar window, in its client coordinates.
    std::uint32_t toolbar_pixel(const char* toolbar, POINT client);

    // The bitmap on the clipboard, read pixel by pixel; empty when none.
    Picture clipboard_picture(int* width = nullptr, int* height = nullptr);
    // Puts a bitmap of `width` x `height` on the clipboard, filled with
    // `colour` and with a black diagonal.
    void put_picture(int width, int height, COLORREF colour);
};

inline constexpr std::uint32_t kRed = 0xFF0000;

}  // namespace winword_tests
