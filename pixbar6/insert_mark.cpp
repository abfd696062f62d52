// The insert mark: an icon drawn by inversion round the selected cell, so
// that drawing it again takes it away; it blinks on the dialog's timer.
#include "button_array.h"
#include "control_message.h"
#include "editor_dialog.h"

namespace pixbar6 {

namespace {

constexpr int kMarkOutside = 2;  // pixels up and left of the cell's corner

void draw_mark(EditorDialog& d) {
    const HDC dc = GetDC(d.dialog);
    DrawIcon(dc, d.mark_at.x, d.mark_at.y, d.mark);
    ReleaseDC(d.dialog, dc);
    d.mark_shown = !d.mark_shown;
}

}  // namespace

void erase_mark(EditorDialog& d) {
    if (d.mark_shown) draw_mark(d);
}

void show_mark(EditorDialog& d, HWND array) {
    erase_mark(d);
    const LRESULT position = send_command(array, kArraySelectedPosition);
    d.mark_placed = position != -1 && d.mark != 0;
    if (!d.mark_placed) return;
    // The cell is drawn first, so that the mark inverts what stays on the screen.
    UpdateWindow(array);
    POINT corner{static_cast<short>(LOWORD(static_cast<DWORD>(position))), static_cast<short>(HIWORD(static_cast<DWORD>(position)))};
    MapWindowPoints(array, d.dialog, &corner, 1);
    d.mark_at = POINT{corner.x - kMarkOutside, corner.y - kMarkOutside};
    draw_mark(d);
}

void blink_mark(EditorDialog& d) {
    if (d.mark_placed) draw_mark(d);
}

}  // namespace pixbar6
