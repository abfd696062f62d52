// The cells of a button array: their frames, their images, painting and the
// selection.
#include <algorithm>

#include "bitmap_tools.h"
#include "button_array_parts.h"
#include "control_message.h"

namespace pixbar6 {

// Keeps the frames and images of all cells in the off-screen bitmap a.cells, and copies images
// between it and single bitmaps or strips. A strip holds the bare images side by side in index
// order, without frames, so it does not depend on the number of columns. Drawing here changes only
// that bitmap; the window follows when repaint or scroll_to invalidates it. select ties this
// together by redrawing two frames, scrolling if needed and telling the parent.
void draw_cell_frame(ArrayRecord& a, int index) {
    if (a.cells == 0 || !is_cell(a, index)) return;
    const POINT origin = cell_origin(a, index);
    const int x0 = origin.x, y0 = origin.y;
    const int x1 = x0 + a.cell_width - 1, y1 = y0 + a.cell_height - 1;
    BitmapDC dc(a.cells);
    const bool selected = index == a.selected;
    const HPEN black = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    {
        // LineTo leaves out its end point, so the top right corner falls to the second pen, which
        // continues from there, and the bottom left corner keeps the first one.
        const Selected pen(dc.get(), selected ? black : a.light_pen);
        MoveTo(dc.get(), x0, y1);
        LineTo(dc.get(), x0, y0);
        LineTo(dc.get(), x1, y0);
    }
    const Selected pen(dc.get(), selected ? black : a.shadow_pen);
    LineTo(dc.get(), x1, y1);
    LineTo(dc.get(), x0, y1);
}

void get_image(const ArrayRecord& a, int index, HBITMAP image) {
    if (a.cells == 0 || !is_cell(a, index) || image == 0) return;
    const POINT origin = cell_origin(a, index);
    // Skipping the border leaves the frame out. With 3 columns and cells of 24 x 20, cell 5 starts
    // at (48, 20) and its image at (50, 22).
    copy_area(image, 0, 0, a.cells, origin.x + kCellBorder, origin.y + kCellBorder, button_width(a), button_height(a));
}

void put_image(ArrayRecord& a, int index, HBITMAP image) {
    if (a.cells == 0 || !is_cell(a, index) || image == 0) return;
    const POINT origin = cell_origin(a, index);
    copy_area(a.cells, origin.x + kCellBorder, origin.y + kCellBorder, image, 0, 0, button_width(a), button_height(a));
}

HBITMAP new_image(const ArrayRecord& a, COLORREF colour) {
    return new_filled_bitmap(button_width(a), button_height(a), colour);
}

void draw_from_strip(HWND window, ArrayRecord& a, HBITMAP strip) {
    if (a.cells == 0) return;
    // Clears old images too, since places after the last button are not drawn again below.
    fill_bitmap(a.cells, kLightGrey);
    for (int i = 0; i < a.count; ++i) {
        draw_cell_frame(a, i);
        const POINT origin = cell_origin(a, i);
        copy_area(a.cells, origin.x + kCellBorder, origin.y + kCellBorder, strip, i * button_width(a), 0,
                  button_width(a), button_height(a));
    }
    repaint(window, a);
}

void copy_to_strip(const ArrayRecord& a, HBITMAP strip, int images) {
    if (a.cells == 0 || strip == 0) return;
    for (int i = 0; i < std::min<int>(images, a.count); ++i) {
        const POINT origin = cell_origin(a, i);
        copy_area(strip, i * button_width(a), 0, a.cells, origin.x + kCellBorder, origin.y + kCellBorder,
                  button_width(a), button_height(a));
    }
}

HBITMAP make_strip(const ArrayRecord& a, int images, int room) {
    // Room beyond the copied images stays light grey; append_button uses this for its new button.
    // The caller owns the strip, and gets 0 if it cannot be made.
    const HBITMAP strip = new_filled_bitmap(std::max(room, images) * button_width(a), button_height(a), kLightGrey);
    copy_to_strip(a, strip, images);
    return strip;
}

void repaint(HWND window, const ArrayRecord& a) {
    if (!a.batch) InvalidateRect(window, nullptr, FALSE);
}

void select(HWND window, ArrayRecord& a, int index) {
    const int previous = a.selected;
    // Must be set before the frames are drawn, because draw_cell_frame compares its index with
    // a.selected to pick the pens.
    a.selected = static_cast<WORD>(index);
    draw_cell_frame(a, previous);
    draw_cell_frame(a, index);
    const int row = index / std::max<int>(1, a.columns);
    // Scrolls just far enough to show the row. With top_row 2 and 3 visible rows, row 6 scrolls to
    // 4 and row 1 scrolls to 1.
    if (is_cell(a, index) && (row >= a.top_row + a.visible_rows || row < a.top_row) && !a.batch)
        scroll_to(window, a, row < a.top_row ? row : row - a.visible_rows + 1);
    else
        repaint(window, a);
    // The place after the last cell is no button, so selecting it sends no notice.
    if (index != a.count && !a.batch) notify_parent(window, kArraySelectionChanged, static_cast<DWORD>(index));
}

}  // namespace pixbar6
