// What the button array's files share: cells and their images, layout and
// scrolling, selection.
#pragma once

#include "button_array.h"

namespace pixbar6 {

inline int button_width(const ArrayRecord& a) { return a.cell_width > 2 * kCellBorder ? a.cell_width - 2 * kCellBorder : 0; }
inline int button_height(const ArrayRecord& a) { return a.cell_height > 2 * kCellBorder ? a.cell_height - 2 * kCellBorder : 0; }
inline bool is_cell(const ArrayRecord& a, int index) { return index >= 0 && index < a.count; }
// The top left corner of cell `index` in the cell bitmap.
POINT cell_origin(const ArrayRecord& a, int index);

// Layout (button_array_layout.cpp).
enum class Layout { NewCells, KeepImages, RecountOnly };
void lay_out(HWND window, ArrayRecord& a, Layout layout);
void set_sizes(HWND window, ArrayRecord& a, const ArraySizes& sizes);
void scroll_to(HWND window, ArrayRecord& a, int row);
LRESULT on_scroll(HWND window, ArrayRecord& a, WPARAM code, int position);
// The index at a client point; past the last cell it is `count` when
// `past_end` allows it, else the last cell.
WORD hit_test(const ArrayRecord& a, POINT point, bool past_end);
// The selected cell's client position packed (x low, y high), or -1.
LRESULT selected_position(const ArrayRecord& a);

// Cells and images (button_array_cells.cpp).
void draw_cell_frame(ArrayRecord& a, int index);
void draw_from_strip(HWND window, ArrayRecord& a, HBITMAP strip);
// Copies the first `images` images into the strip.
void copy_to_strip(const ArrayRecord& a, HBITMAP strip, int images);
// A new light grey strip with room for `room` images, holding the first `images`.
HBITMAP make_strip(const ArrayRecord& a, int images, int room);
void get_image(const ArrayRecord& a, int index, HBITMAP image);
void put_image(ArrayRecord& a, int index, HBITMAP image);
HBITMAP new_image(const ArrayRecord& a, COLORREF colour);
void repaint(HWND window, const ArrayRecord& a);
void select(HWND window, ArrayRecord& a, int index);

// Drops the scroll bar and the cells: no buttons, no sizes.
void reset_array(HWND window, ArrayRecord& a);

// Editing (button_array_edit.cpp).
LRESULT append_button(HWND window, ArrayRecord& a, COLORREF colour);
LRESULT insert_button(HWND window, ArrayRecord& a, COLORREF colour);
LRESULT delete_button(HWND window, ArrayRecord& a);
LRESULT read_file(HWND window, ArrayRecord& a, LPCSTR path);
LRESULT write_file(HWND window, ArrayRecord& a, LPCSTR path);
LRESULT strip_to_clipboard(HWND window, const ArrayRecord& a);
LRESULT strip_from_clipboard(HWND window, ArrayRecord& a);

// Dragging with the right button (button_array_drag.cpp).
void load_drag_cursors(HINSTANCE instance);
bool drag_running();
WORD drag_status();
void start_drag(HWND window, ArrayRecord& a, POINT point);
void follow_drag(HWND window);
void end_drag(HWND window);
void cancel_drag(HWND window);

}  // namespace pixbar6
