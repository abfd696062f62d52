// Taking a button-sized piece of the screen: a frame follows the mouse,
// drawn by inversion through the capture brush; the preview shows what is
// inside it, and a left click gives it to the editor, Escape drops it.
#include "bitmap_tools.h"
#include "button_array.h"
#include "control_message.h"
#include "editor_dialog.h"
#include "pixel_editor.h"
#include "resource_ids.h"

namespace pixbar6 {

namespace {

struct Frame {
    int fx, fy;      // the system's window frame
    int width, height;  // the buttons of the array last used
};

Frame frame_of(const EditorDialog& d) {
    const HWND array = d.last_used_array != 0 ? d.last_used_array : d.toolbar_array;
    return Frame{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME),
                 static_cast<int>(send_command(array, kArrayButtonWidth)),
                 static_cast<int>(send_command(array, kArrayButtonHeight))};
}

// The screen's device context, the whole screen.
class DisplayDC {
public:
    DisplayDC() : dc_(CreateDC("DISPLAY", nullptr, nullptr, nullptr)) {}
    DisplayDC(const DisplayDC&) = delete;
    DisplayDC& operator=(const DisplayDC&) = delete;
    ~DisplayDC() { DeleteDC(dc_); }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Inverts the four bands of the frame whose bottom right corner is at the cursor.
void invert_frame(const Frame& f, POINT at) {
    const int left = at.x - 2 * f.fx - f.width, top = at.y - 2 * f.fy - f.height;
    const int outer_width = at.x - left, outer_height = at.y - top;
    const int band_x = f.fx - 1, band_y = f.fy - 1;
    DisplayDC screen;
    const Selected brush(screen.get(), state().capture_brush);
    PatBlt(screen.get(), left, top, outer_width, band_y, PATINVERT);
    PatBlt(screen.get(), left, at.y - band_y, outer_width, band_y, PATINVERT);
    PatBlt(screen.get(), left, top + band_y, band_x, outer_height - 2 * band_y, PATINVERT);
    PatBlt(screen.get(), at.x - band_x, top + band_y, band_x, outer_height - 2 * band_y, PATINVERT);
}

// Draws the frame and gives the preview the piece of the screen inside it.
void draw_frame(EditorDialog& d, POINT at) {
    const Frame f = frame_of(d);
    invert_frame(f, at);
    const HBITMAP piece = new_bitmap(f.width, f.height);
    if (piece == 0) return;
    {
        DisplayDC screen;
        BitmapDC target(piece);
        BitBlt(target.get(), 0, 0, f.width, f.height, screen.get(), at.x - f.fx - f.width, at.y - f.fy - f.height, SRCCOPY);
    }
    send_command(d.preview, kEditorTakeImage, piece);
    DeleteObject(piece);
}

// One control's image into another's.
void pass_image(const EditorDialog& d, HWND from, HWND to) {
    const Frame f = frame_of(d);
    const HBITMAP image = new_bitmap(f.width, f.height);
    if (image == 0) return;
    if (send_command(from, kEditorCopyImage, image)) send_command(to, kEditorTakeImage, image);
    DeleteObject(image);
}

void end_capture(EditorDialog& d, bool taken) {
    d.capturing = false;
    invert_frame(frame_of(d), d.capture_at);
    if (taken)
        pass_image(d, d.preview, d.editor);
    else
        pass_image(d, d.editor, d.preview);
}

}  // namespace

void capture_screen(EditorDialog& d) {
    const Frame f = frame_of(d);
    if (f.width <= 0 || f.height <= 0 || state().capture_brush == 0) return;
    SetCapture(d.dialog);
    show_status_text(d, IDS_CAPTURE_STATUS);
    d.capturing = true;
    GetCursorPos(&d.capture_at);
    draw_frame(d, d.capture_at);
    // The dialog's messages are taken as they come; the task waits for more
    // only when there are none, so that input can arrive.
    MSG msg;
    while (d.capturing) {
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            if (GetCapture() != d.dialog) end_capture(d, false);
            else WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            end_capture(d, false);
            PostQuitMessage(static_cast<int>(msg.wParam));
        } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            end_capture(d, false);
        } else if (msg.message == WM_LBUTTONUP) {
            end_capture(d, true);
        } else {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    if (GetCapture() == d.dialog) ReleaseCapture();
}

void capture_moved(EditorDialog& d, POINT screen) {
    if (!d.capturing || (screen.x == d.capture_at.x && screen.y == d.capture_at.y)) return;
    invert_frame(frame_of(d), d.capture_at);
    d.capture_at = screen;
    draw_frame(d, screen);
}

}  // namespace pixbar6
