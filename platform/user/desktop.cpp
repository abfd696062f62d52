// The desktop window: its background, and the icons of minimized windows
// with their titles below.
#include "desktop.h"

#include "defproc.h"
#include "frame.h"
#include "icon_title.h"
#include "painter.h"
#include "platform/screen.h"
#include "platform/window_system.h"
#include "update_region.h"
#include "visible.h"
#include "window.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

constexpr const char* kDesktopClass = "#32769";

// Works out the erase area from the current screen mode, while the DC in wParam comes from the
// sender. Messages without a case here fall through to DefWindowProc.
LRESULT CALLBACK desktop_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r = screen_rect();
        fill(static_cast<HDC>(wParam), r, COLOR_BACKGROUND);
        return TRUE;
    }
    // A double click on the bare desktop asks for the task list.
    case WM_LBUTTONDBLCLK: return SendMessage(hwnd, WM_SYSCOMMAND, SC_TASKLIST, 0);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The brush of a class: a handle, or a system colour index plus one.
bool is_colour_index_brush(HBRUSH brush) { return brush != 0 && brush <= COLOR_ENDCOLORS + 1; }

}  // namespace

namespace plat::user {

// Asks for the mode on each call, so a change of size shows at the next call. Right and bottom are
// exclusive: a 640 by 480 mode gives {0, 0, 640, 480}.
RECT screen_rect() {
    const gdi::ScreenMode mode = gdi::screen_mode();
    return {0, 0, mode.width, mode.height};
}

// Fills in the class and the window by hand, without CreateWindow, so no creation messages are
// sent. The handle put in ws.desktop is the one the painting code below looks up through state().
void create_desktop_window(WindowSystem& ws) {
    auto cls = std::make_shared<WindowClass>();
    cls->name = kDesktopClass;
    cls->atom = 32769;
    cls->proc = desktop_proc;
    cls->style = CS_DBLCLKS;
    cls->global = true;
    auto desktop = std::make_shared<Window>();
    desktop->cls = cls;
    desktop->proc = desktop_proc;
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    desktop->window_rect = desktop->client_rect = screen_rect();
    desktop->text = "";
    desktop->handle = handles().add(ObjectKind::Window, desktop);
    ws.desktop = desktop->handle;
}

void screen_changed() { resize_desktop(); }

void set_task_list_window(HWND window) { state().task_list_window = window; }

// Checks the stored handle at each call, so a task list window that has since been destroyed reads
// as 0.
HWND task_list_window() {
    const HWND window = has_state() ? state().task_list_window : 0;
    return IsWindow(window) ? window : 0;
}

void resize_desktop() {
    Window* desktop = find_window(state().desktop);
    if (!desktop) return;
    // Both rectangles change before the painting, so whatever reads them during the repaint finds
    // the new size.
    desktop->window_rect = desktop->client_rect = screen_rect();
    paint_desktop({screen_rect()});
}

// Paints just the part of `screen` where the desktop itself shows. The order matters: the
// background fill covers everything in the area, so the icon titles must be drawn after it.
void paint_desktop(const RectList& screen) {
    RectList area = intersect(desktop_visible_region(), screen);
    if (area.empty()) return;
    Window* desktop = find_window(state().desktop);
    HDC dc = gdi::open_screen_dc(desktop->handle, {0, 0}, area);
    if (!dc) return;
    SendMessage(desktop->handle, WM_ERASEBKGND, dc, 0);
    for (HWND top : desktop->children)
        if (Window* w = find_window(top); w && w->visible() && w->iconic()) paint_icon_title(dc, *w);
    gdi::close_screen_dc(dc);
}

// Answers 0 when the class has no brush, which tells the sender that the background is still
// unerased.
LRESULT erase_background(Window& w, HDC dc) {
    HBRUSH brush = w.cls->background;
    if (brush == 0 || dc == 0) return 0;
    RECT r{0, 0, width(w.client_rect), height(w.client_rect)};
    // A colour index is stored plus one so that index 0 differs from no brush: COLOR_WINDOW is 5,
    // is stored as 6, and 6 - 1 gives the index back.
    if (is_colour_index_brush(brush)) fill(dc, r, brush - 1);
    else FillRect(dc, &r, brush);
    return 1;
}

// Fills the whole window rectangle with the desktop's colour, whatever brush the class has, so the
// space around the icon looks like the desktop behind it.
LRESULT erase_icon_background(Window& w, HDC dc) {
    if (dc == 0) return 0;
    fill(dc, {0, 0, width(w.window_rect), height(w.window_rect)}, COLOR_BACKGROUND);
    return 1;
}

void paint_icon(Window& w) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even when the class has no icon, because they validate the
    // update region; without them WM_PAINT would keep coming.
    HDC dc = BeginPaint(w.handle, &ps);
    if (dc && w.cls->icon) DrawIcon(dc, 0, 0, w.cls->icon);
    EndPaint(w.handle, &ps);
}

}  // namespace plat::user
