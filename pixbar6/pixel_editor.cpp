// The editor's window procedure: creation, painting and the mouse.
#include "pixel_editor.h"

#include <initializer_list>

#include "bitmap_tools.h"
#include "control_message.h"
#include "control_record.h"
#include "image_operations.h"
#include "pixel_editor_parts.h"

namespace pixbar6 {

namespace {

LRESULT on_create(HWND window, EditorRecord& e) {
    e.grid_pen = CreatePen(PS_SOLID, 1, kDarkGrey);
    e.frame_pen = CreatePen(PS_SOLID, 1, kBlack);
    e.tool = kPaintBucket;
    return 0;
}

void on_destroy(EditorRecord& e) {
    // Handles that are 0 are skipped. The cursor is not deleted here.
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(e.image), static_cast<HGDIOBJ>(e.undo_image),
                           static_cast<HGDIOBJ>(e.grid_pen), static_cast<HGDIOBJ>(e.frame_pen)})
        if (object != 0) DeleteObject(object);
}

// The pixel under a mouse position, kept inside the image.
POINT pixel_at(const EditorRecord& e, POINT mouse) {
    // Without a zoom there is nothing to divide by, so the position is returned as it came.
    if (e.zoom == 0) return mouse;
    // At zoom 8 a mouse x of 17 gives pixel 2. During a captured drag the mouse can be outside the
    // window: -20 would give -2 and becomes 0, and too large a value becomes the last column or
    // row.
    POINT pixel{mouse.x / e.zoom, mouse.y / e.zoom};
    if (mouse.x < 0) pixel.x = 0;
    if (mouse.y < 0) pixel.y = 0;
    if (pixel.x >= e.width) pixel.x = e.width - 1;
    if (pixel.y >= e.height) pixel.y = e.height - 1;
    return pixel;
}

// Right and bottom are exclusive, so rectangles that merely touch do not overlap.
bool overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Grey cells round a black pixel, black cells round any other.
HPEN grid_pen_for(const EditorRecord& e, COLORREF pixel) { return pixel == kBlack ? e.grid_pen : e.frame_pen; }

void draw_frame(HDC dc, const EditorRecord& e) {
    const int extra = e.display_only ? 1 : 2;
    const Selected pen(dc, e.frame_pen);
    const Selected brush(dc, GetStockObject(NULL_BRUSH));
    // Rectangle leaves out its right and bottom: 20 pixels at zoom 8 with an extra of 2 put the
    // right line on column 161, just past the image's columns 1 to 160. The null brush leaves the
    // inside alone.
    Rectangle(dc, 0, 0, e.width * e.zoom + extra, e.height * e.zoom + extra);
}

// Draws the left and top edges of every cell meeting `area` into the
// enlarged copy, each in the pen its pixel asks for.
void draw_grid(HDC enlarged, const EditorRecord& e, const RECT& area) {
    const int z = e.zoom;
    for (int row = 0; row < e.height; ++row)
        for (int column = 0; column < e.width; ++column) {
            // `area` is in window coordinates, and the copy is later placed at (1, 1), hence the
            // added 1; the drawing below uses the copy's own coordinates.
            const RECT cell{column * z + 1, row * z + 1, (column + 1) * z + 1, (row + 1) * z + 1};
            if (!overlap(cell, area)) continue;
            const int x = column * z, y = row * z;
            // The colour is read one row below the cell's top because the cell above may already
            // have drawn over (x, y): a line includes its starting point. At zoom 8 the left edge
            // of row 0 starts at y 8, and row 1 is sampled at y 9.
            const Selected pen(enlarged, grid_pen_for(e, GetPixel(enlarged, x, y + 1)));
            MoveTo(enlarged, x, y + z);
            LineTo(enlarged, x, y);
            LineTo(enlarged, x + z, y);
        }
}

void paint(HWND window, EditorRecord& e, HDC dc, const RECT& area) {
    draw_frame(dc, e);
    if (e.image == 0) return;
    const int z = e.zoom, width = e.width * z, height = e.height * z;
    // Image and grid are put together off the screen and copied in one step, which avoids flicker.
    // If this bitmap cannot be made, the window shows just the frame.
    const HBITMAP enlarged = new_bitmap(width, height);
    if (enlarged == 0) return;
    {
        BitmapDC copy(enlarged);
        BitmapDC image(e.image);
        StretchBlt(copy.get(), 0, 0, width, height, image.get(), 0, 0, e.width, e.height, SRCCOPY);
        if (!e.display_only) {
            draw_grid(copy.get(), e, area);
            const Selected pen(dc, e.frame_pen);
            MoveTo(dc, 1, height + 1);
            LineTo(dc, width + 1, height + 1);
            LineTo(dc, width + 1, 0);
        }
        BitBlt(dc, 1, 1, width, height, copy.get(), 0, 0, SRCCOPY);
    }
    DeleteObject(enlarged);
}

LRESULT on_paint(HWND window, EditorRecord& e) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even when there is no image, because they validate the area;
    // without them Windows would keep sending WM_PAINT.
    const HDC dc = BeginPaint(window, &ps);
    paint(window, e, dc, ps.rcPaint);
    EndPaint(window, &ps);
    return 0;
}

// Paints one cell in the drawing colour on the window: its left and top
// edges in the grid's colour for that pixel, the rest in the colour.
void redraw_cell(HWND window, const EditorRecord& e, POINT pixel) {
    // The 1 is the frame's width. At zoom 8 pixel (2, 0) starts at (17, 1); its edges take column
    // 17 and row 1, and the fill takes the 7 x 7 pixels from (18, 2).
    const int z = e.zoom, x = pixel.x * z + 1, y = pixel.y * z + 1;
    const HDC dc = GetDC(window);
    {
        // draw_grid chooses the pen from a colour read back from a bitmap, so the displayed form
        // is used here too; otherwise the cell's edges could change at the next full repaint.
        const Selected pen(dc, grid_pen_for(e, displayed_colour(e.drawing_colour)));
        MoveTo(dc, x, y + z - 1);
        LineTo(dc, x, y);
        LineTo(dc, x + z, y);
    }
    fill_area(dc, x + 1, y + 1, z - 1, z - 1, e.drawing_colour);
    ReleaseDC(window, dc);
}

void set_pixel(EditorRecord& e, POINT pixel) {
    // The DC lives for this one pixel, which leaves the bitmap free for paint and flood_fill to
    // select into theirs.
    BitmapDC dc(e.image);
    SetPixel(dc.get(), pixel.x, pixel.y, e.drawing_colour);
}

// Each tool reports differently: the pencil tells the parent at every pixel, the brush waits for
// the button to come up, and the paint bucket calls image_changed at once.
void apply_tool(HWND window, EditorRecord& e, POINT mouse) {
    if (e.image == 0) return;
    const POINT pixel = pixel_at(e, mouse);
    switch (e.tool) {
    case kPencil:
        set_pixel(e, pixel);
        redraw_cell(window, e, pixel);
        notify_parent(window, kEditorImageChanged, 0);
        break;
    case kBrush:
        // The brush covers 3 x 3 pixels round the mouse and skips those outside the image, so at
        // the corner (0, 0) it paints four.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const POINT p{pixel.x + dx, pixel.y + dy};
                if (p.x < 0 || p.y < 0 || p.x >= e.width || p.y >= e.height) continue;
                set_pixel(e, p);
                redraw_cell(window, e, p);
            }
        e.brush_stroke_pending = 1;
        break;
    case kPaintBucket:
        flood_fill(e.image, pixel.x, pixel.y, e.drawing_colour);
        image_changed(window);
        break;
    }
}

LRESULT on_button_down(HWND window, EditorRecord& e, bool left, POINT mouse) {
    // Saved at the press and not on moves, so undo takes back a whole stroke instead of its last
    // pixel.
    save_undo(e);
    if (e.display_only) {
        if (left) notify_parent(window, kEditorClicked, 0);
        return 0;
    }
    e.drawing_colour = left ? e.left_colour : e.right_colour;
    // With the capture, moves and the button's release still arrive here when a left drag leaves
    // the window.
    if (left) SetCapture(window);
    apply_tool(window, e, mouse);
    return 0;
}

LRESULT on_mouse_move(HWND window, EditorRecord& e, WPARAM keys, POINT mouse) {
    // The parent hears of moves in display-only mode and with no button down as well, so this
    // comes before the test.
    notify_parent(window, kEditorMouseMoved, 0);
    if (e.display_only || !(keys & (MK_LBUTTON | MK_RBUTTON))) return 0;
    // The left button wins when both are down.
    e.drawing_colour = (keys & MK_LBUTTON) ? e.left_colour : e.right_colour;
    apply_tool(window, e, mouse);
    return 0;
}

LRESULT on_button_up(HWND window, EditorRecord& e, bool left) {
    // The capture is given up only when this window holds it, so that another window's is not
    // taken away.
    if (left && GetCapture() == window) ReleaseCapture();
    // Either button's release ends a brush stroke; the flag makes the change reported once for the
    // whole stroke.
    if (e.brush_stroke_pending) {
        e.brush_stroke_pending = 0;
        image_changed(window);
    }
    return 0;
}

LRESULT on_set_cursor(HWND window, const EditorRecord& e, UINT message, WPARAM wparam, LPARAM lparam) {
    // The low word of lparam tells which part of the window the mouse is over; outside the client
    // area the default handling picks the cursor.
    if (e.cursor == 0 || LOWORD(static_cast<DWORD>(lparam)) != HTCLIENT) return DefWindowProc(window, message, wparam, lparam);
    SetCursor(e.cursor);
    return TRUE;
}

LRESULT editor_message(HWND window, EditorRecord& e, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return on_create(window, e);
    case WM_DESTROY: on_destroy(e); return 0;
    case WM_PAINT: return on_paint(window, e);
    case WM_LBUTTONDOWN: return on_button_down(window, e, true, mouse_point(lparam));
    case WM_RBUTTONDOWN: return on_button_down(window, e, false, mouse_point(lparam));
    case WM_MOUSEMOVE: return on_mouse_move(window, e, wparam, mouse_point(lparam));
    case WM_LBUTTONUP: return on_button_up(window, e, true);
    case WM_RBUTTONUP: return on_button_up(window, e, false);
    case WM_SETCURSOR: return on_set_cursor(window, e, message, wparam, lparam);
    // The commands sent by the dialog are handled in editor_command, which works on the same
    // record as the mouse and painting code here.
    case kControlMessage: return editor_command(window, e, wparam, lparam);
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

}  // namespace pixbar6

extern "C" LRESULT CALLBACK EDIT_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return pixbar6::control_procedure<pixbar6::EditorRecord>(window, message, wparam, lparam, pixbar6::editor_message);
}
