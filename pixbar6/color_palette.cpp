/*
 * Draws a grid of fixed colours with a two-part indicator beside it and lets the mouse choose a
 * left and a right colour. Both choices live in the PaletteRecord that control_procedure passes in
 * with the messages. A pick stores the colour, invalidates the indicator so that the next paint
 * shows it, and notifies the parent. Painting and picking share grid_of and the same column-first
 * order of the table, so they have to change together.
 */
#include "color_palette.h"

#include <algorithm>
#include <iterator>

#include "bitmap_tools.h"
#include "control_message.h"
#include "control_record.h"

namespace pixbar6 {

namespace {

// Stored column by column, top cell first: index 5 is column 2, row 1, the pure blue.
constexpr COLORREF kColours[] = {
    RGB(0, 0, 0),       RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
    RGB(0, 0, 128),     RGB(0, 0, 255),     RGB(0, 128, 0),     RGB(0, 255, 0),
    RGB(0, 128, 128),   RGB(0, 255, 255),   RGB(128, 0, 0),     RGB(255, 0, 0),
    RGB(128, 0, 128),   RGB(255, 0, 255),   RGB(128, 128, 0),   RGB(255, 255, 0),
};
constexpr int kColourColumns = 8;
constexpr int kColumnsAcross = 10;  // the colours, a gap and the indicator
constexpr int kIndicatorColumn = 9;
constexpr int kRows = 2;

struct Grid {
    int column_width;
    int row_height;
    int width;
    int height;
};

Grid grid_of(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // The divisions round down, so a client area 205 wide has columns of 20 and 5 pixels left over
    // at the right.
    return Grid{client.right / kColumnsAcross, client.bottom / kRows, client.right, client.bottom};
}

RECT indicator_area(HWND window) {
    RECT area;
    GetClientRect(window, &area);
    area.left = kIndicatorColumn * grid_of(window).column_width;
    return area;
}

LRESULT on_create(HWND window, PaletteRecord& p) {
    p.left_colour = kBlack;
    p.right_colour = kWhite;
    // The parent hears of the starting colours at once and need not assume them.
    notify_parent(window, kPaletteLeftColour, p.left_colour);
    notify_parent(window, kPaletteRightColour, p.right_colour);
    return 0;
}

LRESULT on_paint(HWND window, const PaletteRecord& p) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    const Grid g = grid_of(window);
    for (int i = 0; i < static_cast<int>(std::size(kColours)); ++i)
        fill_area(dc, (i / kRows) * g.column_width, (i % kRows) * g.row_height, g.column_width, g.row_height, kColours[i]);
    // Half a column for each colour: at a width of 200 the left colour fills 180 to 189 and the
    // right one 190 to 199.
    const int strip = g.width / (2 * kColumnsAcross);
    const int x = kIndicatorColumn * g.column_width;
    fill_area(dc, x, 0, strip, g.height, p.left_colour);
    fill_area(dc, x + strip, 0, strip, g.height, p.right_colour);
    EndPaint(window, &ps);
    return 0;
}

void pick(HWND window, PaletteRecord& p, POINT point, bool left) {
    const Grid g = grid_of(window);
    // The lower limit of 1 avoids dividing by zero in a window narrower than ten pixels.
    const int column = point.x / std::max(1, g.column_width);
    // A spare pixel line at the bottom counts as the last row: at a height of 41, y = 40 gives 2,
    // cut to 1. Columns are not cut, so clicks on the gap and the indicator pick nothing.
    const int row = std::min(point.y / std::max(1, g.row_height), kRows - 1);
    if (point.x < 0 || point.y < 0 || column >= kColourColumns) return;
    const COLORREF colour = kColours[column * kRows + row];
    (left ? p.left_colour : p.right_colour) = colour;
    const RECT indicator = indicator_area(window);
    InvalidateRect(window, &indicator, TRUE);
    notify_parent(window, left ? kPaletteLeftColour : kPaletteRightColour, colour);
}

LRESULT palette_message(HWND window, PaletteRecord& p, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return on_create(window, p);
    case WM_PAINT: return on_paint(window, p);
    case WM_LBUTTONDOWN: pick(window, p, mouse_point(lparam), true); return 0;
    case WM_RBUTTONDOWN: pick(window, p, mouse_point(lparam), false); return 0;
    case WM_MOUSEMOVE:
        notify_parent(window, kPaletteMouseMoved, 0);
        // Moving with the left button held keeps picking; the right button picks on the press
        // alone.
        if (wparam & MK_LBUTTON) pick(window, p, mouse_point(lparam), true);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

}  // namespace pixbar6

extern "C" LRESULT CALLBACK COLOR_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return pixbar6::control_procedure<pixbar6::PaletteRecord>(window, message, wparam, lparam, pixbar6::palette_message);
}
