// Laying the cells out in the client area, the scroll bar, and hit tests.
#include <algorithm>

#include "bitmap_tools.h"
#include "button_array_parts.h"
#include "control_message.h"

namespace pixbar6 {

namespace {

// Fits the cells into the client area and converts between indexes, places in the cell bitmap and
// points in the window. lay_out derives columns, rows and scroll range from the client size, the
// cell size and the count, so set_sizes stores the sizes before calling it. The bitmap holds all
// rows, and a.top_row alone decides which of them are seen. Scrolling therefore changes that
// number and repaints without moving any image.
constexpr int kScrollBarId = 1;

void destroy_scroll_bar(ArrayRecord& a) {
    if (a.scroll_bar != 0) DestroyWindow(a.scroll_bar);
    a.scroll_bar = 0;
    a.has_scroll_bar = 0;
}

void make_scroll_bar(HWND window, ArrayRecord& a) {
    const int x = a.cell_width * a.columns;
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    a.scroll_bar = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, x, 0, width,
                                a.cell_height * a.visible_rows, window, static_cast<HMENU>(kScrollBarId),
                                static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE)), nullptr);
    // If the window cannot be made, both fields stay 0, and later code skips the scroll bar.
    a.has_scroll_bar = a.scroll_bar != 0;
    RECT right_of_cells;
    GetClientRect(window, &right_of_cells);
    right_of_cells.left = x;
    InvalidateRect(window, &right_of_cells, TRUE);
}

}  // namespace

POINT cell_origin(const ArrayRecord& a, int index) {
    const int columns = std::max<int>(1, a.columns);
    // A place in the bitmap, not in the window, which is a.top_row rows further up. With 3 columns
    // and cells of 24 x 20, index 7 gives (24, 40).
    return POINT{(index % columns) * a.cell_width, (index / columns) * a.cell_height};
}

void lay_out(HWND window, ArrayRecord& a, Layout layout) {
    if (a.cell_width == 0 || a.cell_height == 0) return;
    // Taken before a.columns changes, because copying the cells out finds them by the old column
    // count.
    const HBITMAP kept = layout == Layout::KeepImages && a.cells != 0 && a.count > 0 ? make_strip(a, a.count, a.count) : 0;
    RECT client;
    GetClientRect(window, &client);
    a.columns = static_cast<WORD>(std::max(1, client.right / a.cell_width));
    a.visible_rows = a.rows = static_cast<WORD>(std::max(1, client.bottom / a.cell_height));
    destroy_scroll_bar(a);
    // The scroll bar takes width from the cells, so the columns are counted again. For a client of
    // 200 x 70, cells of 24 x 20 and a bar 16 wide, 30 buttons exceed 8 x 3, and 184 / 24 leaves 7
    // columns.
    if (a.columns * a.rows < a.count) {
        const int usable = client.right - GetSystemMetrics(SM_CXVSCROLL);
        a.columns = static_cast<WORD>(std::max(1, usable / a.cell_width));
        make_scroll_bar(window, a);
    }
    a.scroll_maximum = 0;
    // Each added row is one more scroll step. In that example 7 columns need 5 rows for 30
    // buttons, so 3 stay visible and the maximum becomes 2.
    while (a.columns * a.rows < a.count) {
        ++a.rows;
        ++a.scroll_maximum;
    }
    if (a.scroll_maximum > 0 && a.scroll_bar != 0) SetScrollRange(a.scroll_bar, SB_CTL, 0, a.scroll_maximum, TRUE);
    // A shorter grid may no longer reach the old top row.
    a.top_row = std::min(a.top_row, a.scroll_maximum);
    if (a.scroll_bar != 0) SetScrollPos(a.scroll_bar, SB_CTL, a.top_row, TRUE);
    if (layout != Layout::RecountOnly) {
        if (a.cells != 0) DeleteObject(a.cells);
        a.cells = new_filled_bitmap(a.cell_width * a.columns, a.cell_height * a.rows, kLightGrey);
    }
    if (kept != 0) {
        draw_from_strip(window, a, kept);
        DeleteObject(kept);
    }
    repaint(window, a);
}

void set_sizes(HWND window, ArrayRecord& a, const ArraySizes& sizes) {
    a.cell_height = static_cast<WORD>(sizes.button_height + 2 * kCellBorder);
    a.cell_width = static_cast<WORD>(sizes.button_width + 2 * kCellBorder);
    a.count = sizes.count;
    // A caller that counts the change as an edit must set this again afterwards.
    a.modified = 0;
    lay_out(window, a, Layout::NewCells);
}

void scroll_to(HWND window, ArrayRecord& a, int row) {
    const bool real_selection = is_cell(a, a.selected);
    if (real_selection) notify_parent(window, kArrayScrolling, 0);
    a.top_row = static_cast<WORD>(std::clamp(row, 0, static_cast<int>(a.scroll_maximum)));
    if (a.scroll_bar != 0) SetScrollPos(a.scroll_bar, SB_CTL, a.top_row, TRUE);
    InvalidateRect(window, nullptr, FALSE);
    // Paints at once, so that the closing notice reaches the parent when the cells already stand
    // in their new place.
    UpdateWindow(window);
    if (real_selection) notify_parent(window, kArrayScrolling, 1);
}

LRESULT on_scroll(HWND window, ArrayRecord& a, WPARAM code, int position) {
    // A page is a quarter of the scroll range but at least one row: 2 for a maximum of 10, 1 for a
    // maximum of 3.
    const int page = std::max(1, a.scroll_maximum / 4);
    int row = a.top_row;
    switch (code) {
    case SB_LINEUP: row -= 1; break;
    case SB_LINEDOWN: row += 1; break;
    case SB_PAGEUP: row -= page; break;
    case SB_PAGEDOWN: row += page; break;
    case SB_THUMBPOSITION: row = position; break;
    case SB_TOP: row = 0; break;
    case SB_BOTTOM: row = a.scroll_maximum; break;
    // Other codes, including thumb tracking, do nothing, so dragging the thumb scrolls only when
    // it is released.
    default: return 0;
    }
    // `row` may be out of range here, such as -1 after a line up at the top; scroll_to clamps it.
    scroll_to(window, a, row);
    return 0;
}

WORD hit_test(const ArrayRecord& a, POINT point, bool past_end) {
    if (a.cell_width == 0 || a.cell_height == 0) return 0;
    // A point right of the last column stands for that column, not for the next row.
    const int column = std::min(std::max(0, point.x) / a.cell_width, std::max(1, static_cast<int>(a.columns)) - 1);
    const int row = std::max(0, point.y) / a.cell_height + a.top_row;
    // With 3 columns, cells of 24 x 20 and top_row 1, the point (30, 45) is column 1, row 3, so
    // index 10. If there are only 8 buttons, the answer is 8 with past_end and 7 without.
    const int index = column + row * std::max<int>(1, a.columns);
    if (index < a.count) return static_cast<WORD>(index);
    if (past_end || a.count == 0) return a.count;
    return static_cast<WORD>(a.count - 1);
}

LRESULT selected_position(const ArrayRecord& a) {
    if (!is_cell(a, a.selected)) return -1;
    const int row = a.selected / std::max<int>(1, a.columns);
    // A selected cell that is scrolled out of view has no client point.
    if (row < a.top_row || row >= a.top_row + a.visible_rows) return -1;
    const POINT origin = cell_origin(a, a.selected);
    return MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y - a.top_row * a.cell_height));
}

}  // namespace pixbar6
