/*
 * Drives the toolbars from both sides: through numbered commands, and through the windows and
 * pixels they produce. Positions count from 1 throughout. The commands on a toolbar are asked for
 * first, the layout code turns them into rectangles, and those rectangles say where to click or
 * which screen pixels to read. Pictures also travel through the clipboard, in the same pixel form
 * as those read from the screen, so the two can be compared directly.
 */
#include "toolbar_fixture.h"

#include "view/toolbar_layout.h"

namespace winword_tests {

namespace {

constexpr int kPictureInset = 3;  // of a button's picture within the button

// A COLORREF holds red in its low byte, so the channels are reordered: RGB(255, 0, 0) is 0x0000FF
// and becomes 0xFF0000.
std::uint32_t rgb_of(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

}  // namespace

std::vector<std::string> ToolbarTest::commands_of(const char* toolbar) {
    std::vector<std::string> commands;
    const short positions = number(33241, {toolbar});
    // A space between buttons answers with an empty text and still takes up a position.
    for (short p = 1; p <= positions; ++p) commands.push_back(text(33242, {toolbar, p, 0}));
    return commands;
}

HWND ToolbarTest::toolbar_window(const std::string& name) {
    HWND found = 0;
    for (HWND child = GetWindow(main_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[64] = "", cls[32] = "";
        GetClassName(child, cls, sizeof cls);
        GetWindowText(child, text, sizeof text);
        if (std::string(cls) == "OpusToolbar" && name == text) found = child;
    }
    return found;
}

// Lays the toolbar out afresh from its command names, all taken as built-in ones. `position` must
// lie between 1 and the number of items, since it indexes the rectangles unchecked, and `size`
// must match the button size now in use.
RECT ToolbarTest::item_rect(const char* toolbar, int position, winword::ImageSize size) {
    winword::Toolbar shape{toolbar, {}, true};
    for (const std::string& command : commands_of(toolbar))
        shape.items.push_back(command.empty() ? winword::ToolbarItem::space()
                                              : winword::ToolbarItem::of(winword::ButtonCategory::BuiltIn, command));
    return winword::item_rects(shape, size)[static_cast<std::size_t>(position - 1)];
}

POINT ToolbarTest::button_centre(const char* toolbar, int position) {
    const RECT r = item_rect(toolbar, position);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

Picture ToolbarTest::on_screen(const char* toolbar, int position, winword::ImageSize size) {
    HWND window = toolbar_window(toolbar);
    EXPECT_NE(window, 0) << toolbar << " is shown";
    const RECT button = item_rect(toolbar, position, size);
    POINT origin{button.left + kPictureInset, button.top + kPictureInset};
    ClientToScreen(window, &origin);
    Picture picture;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) picture.push_back(screen_pixel(origin.x + x, origin.y + y));
    return picture;
}

std::uint32_t ToolbarTest::toolbar_pixel(const char* toolbar, POINT client) {
    ClientToScreen(toolbar_window(toolbar), &client);
    return screen_pixel(client.x, client.y);
}

Picture ToolbarTest::clipboard_picture(int* width, int* height) {
    Picture picture;
    if (!OpenClipboard(main_window)) return picture;
    if (auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
        BITMAP shape{};
        GetObject(bitmap, sizeof shape, &shape);
        // The sizes are written only when a bitmap is found; otherwise the caller's values stay as
        // they were.
        if (width) *width = shape.bmWidth;
        if (height) *height = shape.bmHeight;
        HDC dc = CreateCompatibleDC(0);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        for (int y = 0; y < shape.bmHeight; ++y)
            for (int x = 0; x < shape.bmWidth; ++x) picture.push_back(rgb_of(GetPixel(dc, x, y)));
        // The bitmap belongs to the clipboard, so it is deselected but not deleted.
        SelectObject(dc, previous);
        DeleteDC(dc);
    }
    CloseClipboard();
    return picture;
}

void ToolbarTest::put_picture(int width, int height, COLORREF colour) {
    HDC screen = GetDC(0);
    // Made to match the screen, because a new memory DC is monochrome and a bitmap matched to that
    // would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(0, screen);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(dc, x, y, x == y ? RGB(0, 0, 0) : colour);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ASSERT_TRUE(OpenClipboard(main_window));
    EmptyClipboard();
    // The clipboard takes over the bitmap here, so it is not deleted afterwards; it had to be out
    // of the DC by then.
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

}  // namespace winword_tests
