// The default window procedure: one handler per message.
#include "defproc.h"

#include "controls/window_scroll_bars.h"
#include "frame.h"
#include "icon_title.h"
#include "menus/nonclient.h"
#include "messaging.h"
#include "names.h"
#include "platform/window_system.h"
#include "state.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

// The bit of a key message's lParam that says Alt was down.
constexpr LPARAM kAltDownFlag = 1 << 29;
// SC_SIZE carries the side grabbed in its low bits, counted from HTLEFT.
constexpr int kSizeSideBase = HTLEFT - 1;
// SC_MOVE with this in its low bits was started with the mouse.
constexpr WPARAM kMoveWithMouse = HTCAPTION;

// Each half is read as signed, because points left of or above the screen are negative: 0xFFF60014
// gives x = 20 and y = -10.
POINT point_of(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

// The caption box a button went down on, so that the button coming up on
// the same box carries out its command.
struct PressedBox {
    HWND window = 0;
    int hit = HTNOWHERE;
};
// One record serves all windows, as there is one mouse; a new press replaces the old one.
PressedBox& pressed_box() {
    static PressedBox box;
    return box;
}

// The answer TRUE is needed, since CreateWindowEx destroys the window when WM_NCCREATE returns 0.
LRESULT on_nc_create(Window& w, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w.text = cs->lpszName;
    return TRUE;
}

LRESULT on_nc_calc_size(Window& w, LPARAM lParam) {
    auto* r = reinterpret_cast<RECT*>(lParam);
    // The rectangle is changed in place from window to client. The frame comes off first, and the
    // menu bar then takes its room from what is left.
    if (r) *r = client_for(*r, w.style, w.ex_style);
    if (r) menus::reserve_menu_bar(w.handle, *r);
    return 0;
}

LRESULT on_nc_activate(Window& w, WPARAM active) {
    // Stored before the repaint, so the caption or icon title is drawn for the new state.
    w.active_caption = active != 0;
    if (w.iconic() && w.visible()) expose(icon_title_rect(w), 0);  // the title below the icon shows it
    else if (really_visible(w)) paint_frame_now(w);
    return TRUE;
}

LRESULT on_activate(Window& w, WPARAM how) {
    // A minimized window is activated without getting the keyboard focus.
    if (how != WA_INACTIVE && !w.iconic()) SetFocus(w.handle);
    return 0;
}

LRESULT on_mouse_activate(Window& w, WPARAM wParam, LPARAM lParam) {
    // The parent is asked first and any answer but 0 stands. As a parent with default handling
    // asks its own parent, the question climbs to the top-level window, which answers MA_ACTIVATE
    // unless it handles the message.
    if (w.is_child())
        if (LRESULT answer = SendMessage(w.parent, WM_MOUSEACTIVATE, wParam, lParam)) return answer;
    return MA_ACTIVATE;
}

LRESULT on_set_cursor(Window& w, LPARAM lParam) {
    // The parent may choose the cursor by returning nonzero; only otherwise does the hit code
    // decide. The original window's handle is passed up, so each parent knows where the mouse is.
    if (w.is_child() && SendMessage(w.parent, WM_SETCURSOR, w.handle, lParam)) return TRUE;
    return set_cursor_for_hit(w, static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                              HIWORD(static_cast<DWORD>(lParam)));
}

LRESULT on_get_text(Window& w, WPARAM size, LPARAM lParam) {
    return copy_out(w.text, reinterpret_cast<LPSTR>(lParam), size);
}

LRESULT on_set_text(Window& w, LPARAM lParam) {
    auto text = reinterpret_cast<LPCSTR>(lParam);
    // Null is taken as empty text.
    w.text = text ? text : "";
    if (has_caption(w.style) && really_visible(w)) paint_frame_now(w);
    if (w.iconic()) {
        forget_icon_title(w);
        expose(icon_title_rect(w), 0);
    }
    return TRUE;
}

// Splits a position change into WM_MOVE and WM_SIZE. A window that handles this message without
// passing it on gets neither of them from here.
LRESULT on_window_pos_changed(Window& w, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (!pos) return 0;
    const RECT& c = w.client_rect;
    if (!(pos->flags & SWP_NOMOVE)) {
        const POINT origin = parent_origin(w);
        SendMessage(w.handle, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(c.left - origin.x), static_cast<WORD>(c.top - origin.y)));
    }
    // The WM_MOVE handler may have destroyed the window, so it is checked again. The size is read
    // through a reference and is therefore the current one.
    if (!(pos->flags & SWP_NOSIZE) && IsWindow(w.handle))
        SendMessage(w.handle, WM_SIZE, size_type_of(w),
                    MAKELPARAM(static_cast<WORD>(width(c)), static_cast<WORD>(height(c))));
    return 0;
}

LRESULT on_sys_command(Window& w, WPARAM wParam, LPARAM lParam) {
    // The low four bits of wParam carry a detail, such as the side grabbed, and must be removed
    // before the comparison; the cases below read them from wParam itself.
    const WPARAM command = system_command(wParam);
    switch (command) {
    case SC_CLOSE: return SendMessage(w.handle, WM_CLOSE, 0, 0);
    case SC_MINIMIZE: ShowWindow(w.handle, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(w.handle, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: ShowWindow(w.handle, SW_RESTORE); return 0;
    case SC_MOVE:
        if ((wParam & 0x000F) != kMoveWithMouse) {
            // Without the mouse mark the command came from the menu or keyboard, so the move
            // starts with no mouse point.
            move_or_size(w.handle, HTCAPTION, {0, 0}, false);
        } else if (!track_move_size(w.handle, HTCAPTION, point_of(lParam)) && w.iconic() && IsWindow(w.handle)) {
            // An icon clicked, not dragged, opens its system menu.
            SendMessage(w.handle, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
        }
        return 0;
    case SC_KEYMENU:
    case SC_MOUSEMENU: menus::track_system_command(w.handle, wParam, lParam); return 0;
    case SC_TASKLIST:
        // The check against the window itself keeps the task list window from posting the command
        // to itself again and again.
        if (HWND shell = task_list_window(); shell && shell != w.handle) PostMessage(shell, WM_SYSCOMMAND, SC_TASKLIST, 0);
        return 0;
    case SC_SIZE:
        // The low bits 1 to 8 name a side: HTLEFT is 10 and the base 9, so SC_SIZE + 2 means 11,
        // HTRIGHT. Zero means that no side was grabbed, and then the window needs a sizing frame.
        if (wParam & 0x000F) track_move_size(w.handle, static_cast<int>(wParam & 0x000F) + kSizeSideBase, point_of(lParam));
        else if (w.style & WS_THICKFRAME) move_or_size(w.handle, 0, {0, 0}, false);
        return 0;
    }
    return 0;
}

// Turns most presses on the frame into WM_SYSCOMMAND instead of acting directly, so a window can
// catch or refuse the command in one place. Scroll bars are tracked at once and send their own
// messages.
LRESULT on_nc_button_down(Window& w, WPARAM hit, LPARAM lParam) {
    const int code = static_cast<std::int16_t>(hit);
    switch (code) {
    case HTCAPTION:
        SendMessage(w.handle, WM_SYSCOMMAND, SC_MOVE + kMoveWithMouse, lParam);
        return 0;
    case HTVSCROLL:
    case HTHSCROLL:
        controls::track_window_scroll_bar(w.handle, code == HTVSCROLL, point_of(lParam));
        return 0;
    case HTMENU:
    case HTSYSMENU: SendMessage(w.handle, WM_SYSCOMMAND, SC_MOUSEMENU + code, lParam); return 0;
    case HTMINBUTTON:
    case HTMAXBUTTON:
        // Only remembered here: the command waits for the button to come up on the same box, so
        // sliding off the box cancels it.
        pressed_box() = {w.handle, code};
        return 0;
    case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT:
    case HTBOTTOM: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
        // The side is packed as on_sys_command unpacks it: HTBOTTOMRIGHT, 17, becomes 8. Without a
        // sizing frame the edge does nothing.
        if (w.style & WS_THICKFRAME) SendMessage(w.handle, WM_SYSCOMMAND, SC_SIZE + (code - kSizeSideBase), lParam);
        return 0;
    }
    return 0;
}

LRESULT on_nc_button_up(Window& w, WPARAM hit) {
    PressedBox box = pressed_box();
    // Cleared before the test and before any command is sent, so a release elsewhere on a frame
    // also ends the press, and handlers find no stale record.
    pressed_box() = {};
    const int code = static_cast<std::int16_t>(hit);
    if (box.window != w.handle || box.hit != code) return 0;
    if (code == HTMINBUTTON) SendMessage(w.handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The same box restores a window that is already maximized.
    if (code == HTMAXBUTTON) SendMessage(w.handle, WM_SYSCOMMAND, w.zoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
    return 0;
}

// A right click on an icon opens its system menu, as a left click does.
LRESULT on_nc_right_button_up(Window& w, LPARAM lParam) {
    if (w.iconic()) SendMessage(w.handle, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
    return 0;
}

LRESULT on_nc_double_click(Window& w, WPARAM hit) {
    const int code = static_cast<std::int16_t>(hit);
    // Tested first, because a double click anywhere on an icon restores it, whatever the hit code
    // says.
    if (w.iconic()) return SendMessage(w.handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (code == HTSYSMENU) return SendMessage(w.handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Without a maximize box in the style, a double click on the caption does nothing.
    if (code == HTCAPTION && (w.style & WS_MAXIMIZEBOX))
        return SendMessage(w.handle, WM_SYSCOMMAND, w.zoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
    return 0;
}

LRESULT on_sys_key_down(Window& w, WPARAM vk, LPARAM lParam) {
    menus::menu_key(w.handle, WM_SYSKEYDOWN, vk, lParam);
    if (vk == VK_F4 && (lParam & kAltDownFlag)) {
        // The key arrives at the window with the focus, often a child, but Alt+F4 closes the
        // top-level window above it.
        Window* top = top_level_of(&w);
        if (top) SendMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

LRESULT on_paint(Window& w) {
    PAINTSTRUCT ps;
    // Beginning and ending a paint marks the area as valid. Without the pair, WM_PAINT would keep
    // coming back for a window that does not paint.
    BeginPaint(w.handle, &ps);
    EndPaint(w.handle, &ps);
    return 0;
}

LRESULT on_cancel_mode(Window& w) {
    // Another window's capture is left alone.
    if (state().capture == w.handle) ReleaseCapture();
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handlers send messages that can destroy the window. The shared pointer keeps the Window
    // object alive until this call returns, so the reference w stays usable even when the handle
    // is dead.
    std::shared_ptr<Window> shared = share_window(hwnd);
    // An unknown or dead handle gets 0 for any message.
    if (!shared) return 0;
    Window& w = *shared;
    switch (message) {
    case WM_NCCREATE: return on_nc_create(w, lParam);
    case WM_NCCALCSIZE: return on_nc_calc_size(w, lParam);
    case WM_NCHITTEST: return hit_test(w, point_of(lParam));
    case WM_NCPAINT: paint_frame_now(w); return 0;
    case WM_NCACTIVATE: return on_nc_activate(w, wParam);
    case WM_ACTIVATE: return on_activate(w, wParam);
    case WM_MOUSEACTIVATE: return on_mouse_activate(w, wParam, lParam);
    case WM_SETCURSOR: return on_set_cursor(w, lParam);
    case WM_ERASEBKGND: return erase_background(w, static_cast<HDC>(wParam));
    case WM_ICONERASEBKGND: return erase_icon_background(w, static_cast<HDC>(wParam));
    case WM_PAINT: return on_paint(w);
    case WM_PAINTICON: paint_icon(w); return 0;
    case WM_GETTEXT: return on_get_text(w, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w.text.size());
    case WM_SETTEXT: return on_set_text(w, lParam);
    // Closing destroys the window unless its own procedure handles WM_CLOSE, which is where a
    // program can ask the user first.
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return on_sys_command(w, wParam, lParam);
    case WM_NCLBUTTONDOWN: return on_nc_button_down(w, wParam, lParam);
    case WM_NCLBUTTONUP: return on_nc_button_up(w, wParam);
    case WM_NCLBUTTONDBLCLK: return on_nc_double_click(w, wParam);
    case WM_NCRBUTTONUP: return on_nc_right_button_up(w, lParam);
    case WM_SYSKEYDOWN: return on_sys_key_down(w, wParam, lParam);
    case WM_SYSKEYUP:
    case WM_SYSCHAR: menus::menu_key(hwnd, message, wParam, lParam); return 0;
    case WM_WINDOWPOSCHANGED: return on_window_pos_changed(w, lParam);
    case WM_CANCELMODE: return on_cancel_mode(w);
    case WM_SETREDRAW: w.redraw_off = wParam == 0; return 0;
    // The default agrees both to opening an icon and to ending the session; a window must answer 0
    // itself to refuse.
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION: return TRUE;
    case WM_QUERYDRAGICON: return w.cls->icon;
    }
    return 0;
}
