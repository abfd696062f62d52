// The button array's window procedure: creation, painting, the mouse and
// the commands.
#include "button_array.h"

#include <algorithm>
#include <initializer_list>

#include "addin_state.h"
#include "bitmap_tools.h"
#include "button_array_parts.h"
#include "control_message.h"
#include "control_record.h"

namespace pixbar6 {

// Answers a button array window's messages by reading or changing the ArrayRecord that arrives
// with them. ARRAY_WNDPROC passes control_procedure the handler array_message, which sends mouse
// input to on_mouse, keys to on_key and control messages to command. The left button moves the
// selection; the right button starts and ends a drag whose state all arrays share, so several
// handlers ask drag_running() first. WM_CREATE has to come before painting, which needs the brush
// made there. A reset drops the cells and the scroll bar but keeps the pens and the brush.
void reset_array(HWND window, ArrayRecord& a) {
    if (a.scroll_bar != 0) DestroyWindow(a.scroll_bar);
    if (a.cells != 0) DeleteObject(a.cells);
    a.scroll_bar = 0;
    a.has_scroll_bar = 0;
    a.cells = 0;
    a.count = a.cell_height = a.cell_width = a.top_row = a.selected = a.scroll_maximum = 0;
    a.columns = a.rows = a.visible_rows = 1;
    InvalidateRect(window, nullptr, TRUE);
}

namespace {

LRESULT on_create(ArrayRecord& a) {
    a.light_pen = CreatePen(PS_SOLID, 1, kWhite);
    a.shadow_pen = CreatePen(PS_SOLID, 1, kDarkGrey);
    a.face_brush = CreateSolidBrush(kLightGrey);
    // The grid starts at one column even before any size is known, because append_button takes a
    // remainder by a.columns.
    a.columns = a.rows = a.visible_rows = 1;
    load_drag_cursors(state().instance);
    return 0;
}

void on_destroy(HWND window, ArrayRecord& a) {
    // The shared drag state may still name this window as its source. When another window is the
    // source, the call does nothing.
    cancel_drag(window);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(a.cells), static_cast<HGDIOBJ>(a.light_pen),
                           static_cast<HGDIOBJ>(a.shadow_pen), static_cast<HGDIOBJ>(a.face_brush)})
        if (object != 0) DeleteObject(object);
}

LRESULT on_paint(HWND window, const ArrayRecord& a) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    int shown_width = 0, shown_height = 0;
    if (a.cells != 0) {
        const BitmapSize cells = bitmap_size(a.cells);
        const int from = a.top_row * a.cell_height;
        shown_width = cells.width;
        // Shows whole visible rows, but no more than the bitmap holds below `from`. With cells 20
        // high, 5 rows, 3 visible and top_row 2, `from` is 40, 60 pixels remain, and 60 are shown.
        shown_height = std::clamp(std::min<int>(a.visible_rows * a.cell_height, cells.height - from), 0, cells.height);
        BitmapDC source(a.cells);
        BitBlt(dc, 0, 0, shown_width, shown_height, source.get(), 0, from, SRCCOPY);
    }
    // The strip below spans the full width, and the one beside the cells stops at shown_height, so
    // the two never overlap.
    const RECT below{0, shown_height, client.right, client.bottom};
    const RECT beside{shown_width, 0, client.right, shown_height};
    FillRect(dc, &below, a.face_brush);
    FillRect(dc, &beside, a.face_brush);
    EndPaint(window, &ps);
    return 0;
}

// A left press, or a move with the left button down, selects the cell under it.
void select_under(HWND window, ArrayRecord& a, POINT point) {
    if (a.count == 0) return;
    const WORD index = hit_test(a, point, false);
    // Moves within the selected cell end here, so holding the button down does not repeat the
    // selection notice.
    if (index != a.selected) select(window, a, index);
}

LRESULT on_mouse(HWND window, ArrayRecord& a, UINT message, WPARAM keys, POINT point) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!drag_running()) select_under(window, a, point);
        break;
    case WM_MOUSEMOVE:
        // While a drag runs, a move only updates the drag, even if the left button is down too.
        if (drag_running())
            follow_drag(window);
        else if (keys & MK_LBUTTON)
            select_under(window, a, point);
        break;
    // With past_end false, a double click beyond the last cell reports that last cell; an empty
    // array reports 0.
    case WM_LBUTTONDBLCLK: notify_parent(window, kArrayDoubleClicked, hit_test(a, point, false)); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:  // a quick second press starts a drag as well
        start_drag(window, a, point);
        break;
    case WM_RBUTTONUP: end_drag(window); break;
    }
    // Sent after every message handled here, with kDragIdle when no drag runs, so the parent also
    // learns that a drag has ended.
    notify_parent(window, kArrayDragStatus, drag_status());
    return 0;
}

LRESULT on_key(HWND window, UINT message, WPARAM key, LPARAM lparam) {
    // Pressing or releasing Control can switch a drop between replacing and adding without any
    // mouse move, so the status and cursor are worked out again.
    if (key == VK_CONTROL && drag_running()) {
        follow_drag(window);
        return 0;
    }
    // Escape drops the drag, as it does in every program; the dialog does
    // not see it.
    if (key == VK_ESCAPE && message == WM_KEYDOWN && drag_running()) {
        cancel_drag(window);
        // cancel_drag leaves the cursor as it was, so the arrow is put back here.
        SetCursor(LoadCursor(0, IDC_ARROW));
        notify_parent(window, kArrayDragStatus, drag_status());
        return 0;
    }
    return DefWindowProc(window, message, key, lparam);
}

LRESULT on_set_cursor(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (!drag_running()) return DefWindowProc(window, message, wparam, lparam);
    follow_drag(window);
    // TRUE tells Windows that the cursor is set; the default handling would replace the drag
    // cursor.
    return TRUE;
}

LRESULT select_command(HWND window, ArrayRecord& a, LPARAM index) {
    // The index equal to a.count is valid and means the place after the last cell: with 5 buttons,
    // 0 to 5 are accepted and 6 is refused.
    if (index < 0 || index > a.count) return 0;
    select(window, a, static_cast<int>(index));
    return 1;
}

LRESULT put_selected_image(HWND window, ArrayRecord& a, HBITMAP image) {
    // Refused when the selection is the place after the last cell, which has no image to replace.
    if (!is_cell(a, a.selected) || image == 0) return 0;
    a.modified = 1;
    put_image(a, a.selected, image);
    repaint(window, a);
    return 1;
}

LRESULT command(HWND window, ArrayRecord& a, WPARAM code, LPARAM argument) {
    // The argument is a handle, a pointer or a number depending on the code, so each of these two
    // has a meaning only in the cases that use it.
    const auto bitmap = static_cast<HBITMAP>(argument);
    const auto path = reinterpret_cast<LPCSTR>(argument);
    switch (code) {
    case kArrayReset: reset_array(window, a); return 1;
    case kArrayReadFile: return read_file(window, a, path);
    case kArrayWriteFile: return write_file(window, a, path);
    case kArrayToClipboard: return strip_to_clipboard(window, a);
    case kArrayFromClipboard: return strip_from_clipboard(window, a);
    case kArraySetSizes:
        if (argument == 0) return 0;
        set_sizes(window, a, *reinterpret_cast<const ArraySizes*>(argument));
        return 1;
    case kArrayDrawStrip: draw_from_strip(window, a, bitmap); return 1;
    case kArrayCopyStrip: copy_to_strip(a, bitmap, a.count); return 1;
    case kArraySelect: return select_command(window, a, argument);
    case kArraySelected: return a.selected;
    // The answer tells whether a real cell is selected; if not, get_image leaves the bitmap
    // untouched.
    case kArrayGetImage: get_image(a, a.selected, bitmap); return is_cell(a, a.selected);
    case kArrayPutImage: return put_selected_image(window, a, bitmap);
    case kArrayButtonHeight: return button_height(a);
    case kArrayButtonWidth: return button_width(a);
    case kArrayCount: return a.count;
    case kArrayColumns: return a.columns;
    case kArrayTopRow: return a.top_row;
    case kArrayScrollTo: scroll_to(window, a, static_cast<int>(argument)); return 1;
    // During a drag a point after the last cell answers a.count, the place for an addition;
    // otherwise it answers the last cell.
    case kArrayHitTest: return hit_test(a, mouse_point(argument), drag_running());
    case kArrayModified: return a.modified;
    case kArraySetAcceptsAdditions: a.accepts_additions = argument != 0; return 1;
    case kArrayAcceptsAdditions: return a.accepts_additions;
    case kArrayAppend: return append_button(window, a, static_cast<COLORREF>(argument));
    case kArraySetModified: a.modified = argument != 0; return 1;
    case kArraySelectedPosition: return selected_position(a);
    case kArrayInsert: return insert_button(window, a, static_cast<COLORREF>(argument));
    case kArrayDelete: return delete_button(window, a);
    }
    return 0;
}

LRESULT array_message(HWND window, ArrayRecord& a, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE: return on_create(a);
    case WM_DESTROY: on_destroy(window, a); return 0;
    case WM_PAINT: return on_paint(window, a);
    case WM_ERASEBKGND: return TRUE;  // painting covers the whole client area
    // A new width can change the number of columns, so the images must be moved to new places.
    // Before any sizes are set, lay_out returns at once.
    case WM_SIZE: lay_out(window, a, Layout::KeepImages); return 0;
    case kLayoutMessage: lay_out(window, a, Layout::KeepImages); return 0;
    case WM_VSCROLL: return on_scroll(window, a, wparam, static_cast<short>(LOWORD(static_cast<DWORD>(lparam))));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP: return on_mouse(window, a, message, wparam, mouse_point(lparam));
    // A dialog would otherwise keep Escape for itself, and on_key could not cancel the drag.
    case WM_GETDLGCODE: return drag_running() ? DLGC_WANTALLKEYS : DefWindowProc(window, message, wparam, lparam);
    case WM_KEYDOWN:
    case WM_KEYUP: return on_key(window, message, wparam, lparam);
    case WM_SETCURSOR: return on_set_cursor(window, message, wparam, lparam);
    // Windows sends this when a modal state such as a message box begins; the drag ends without
    // changing any image.
    case WM_CANCELMODE: cancel_drag(window); return 0;
    case kControlMessage: return command(window, a, wparam, lparam);
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

}  // namespace pixbar6

extern "C" LRESULT CALLBACK ARRAY_WNDPROC(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return pixbar6::control_procedure<pixbar6::ArrayRecord>(window, message, wparam, lparam, pixbar6::array_message);
}
