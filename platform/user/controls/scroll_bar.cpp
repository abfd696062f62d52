// The SCROLLBAR control: a horizontal or vertical bar (SBS_HORZ, SBS_VERT)
// that tells its parent what the user does with WM_HSCROLL or WM_VSCROLL.
#include <algorithm>

#include "procs.h"
#include "scroll_bar_layout.h"

namespace plat::controls {

namespace {

constexpr UINT kRepeatTimer = 1;

// `range` holds the position last set, while `tracker` holds the position under the pointer during
// a drag. The two may differ until the parent answers with SBM_SETPOS.
struct ScrollBarState {
    HWND hwnd = 0;
    ScrollRange range;
    ScrollTracker tracker;
};

StateTable<ScrollBarState>& bars() { return states<ScrollBarState>(); }

bool is_vertical(HWND hwnd) { return (style_of(hwnd) & SBS_VERT) != 0; }

// A dragged thumb is laid out at the tracker's position; otherwise `thumb_pos()` is empty and
// range.pos is used.
ScrollLayout layout_of(const ScrollBarState& bar) {
    return layout_scroll_bar(client_rect(bar.hwnd), is_vertical(bar.hwnd), bar.range, bar.tracker.thumb_pos());
}

// Captures only the window handle and looks up the parent at each send; without a parent the
// message is dropped. The position travels in the low word, cut to 16 bits, and the control's
// handle in the high word.
ScrollTracker::Send sender(HWND hwnd) {
    return [hwnd](WPARAM code, int pos) {
        HWND parent = GetParent(hwnd);
        if (!parent) return;
        SendMessage(parent, is_vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, code,
                    MAKELPARAM(static_cast<WORD>(pos), hwnd));
    };
}

// Setting a timer with the same id replaces the running one, which is how the long first delay
// gives way to the shorter repeat delay.
ScrollTracker::Timer timer_of(HWND hwnd) {
    return [hwnd](UINT delay) { SetTimer(hwnd, kRepeatTimer, delay, nullptr); };
}

void paint(const ScrollBarState& bar, HDC dc) {
    HBRUSH shaft = ask_colors(bar.hwnd, dc, CTLCOLOR_SCROLLBAR);
    paint_scroll_bar(dc, layout_of(bar), bar.range, shaft, bar.tracker.pressed_part(), IsWindowEnabled(bar.hwnd));
}

void redraw(const ScrollBarState& bar) {
    if (!IsWindowVisible(bar.hwnd)) return;
    WindowDC dc(bar.hwnd);
    if (dc.dc()) paint(bar, dc.dc());
}

LRESULT on_create(HWND hwnd, const CREATESTRUCT* create) {
    // The state must exist before other messages can be handled; until then scroll_bar_proc passes
    // them to DefWindowProc.
    auto bar = bars().attach(hwnd, std::make_shared<ScrollBarState>());
    bar->hwnd = hwnd;
    // The classic control starts with the range 0 to 0.
    bar->range = {0, 0, 0, ESB_ENABLE_BOTH};
    (void)create;
    return 0;
}

LRESULT on_paint(const ScrollBarState& bar) {
    PaintSession session(bar.hwnd);
    if (session.dc()) paint(bar, session.dc());
    return 0;
}

LRESULT on_button_down(ScrollBarState& bar, LPARAM lParam) {
    // Capture keeps mouse messages coming while the pointer is outside the bar, which dragging the
    // thumb depends on.
    SetCapture(bar.hwnd);
    bar.tracker.press(layout_of(bar), bar.range, point_of(lParam), sender(bar.hwnd), timer_of(bar.hwnd));
    redraw(bar);
    return 0;
}

LRESULT on_mouse_move(ScrollBarState& bar, LPARAM lParam) {
    if (!bar.tracker.active()) return 0;
    // The thumb follows the pointer along the shaft laid out for range.pos.
    const ScrollLayout at_rest = layout_scroll_bar(client_rect(bar.hwnd), is_vertical(bar.hwnd), bar.range);
    bar.tracker.move(at_rest, bar.range, point_of(lParam), sender(bar.hwnd));
    redraw(bar);
    return 0;
}

LRESULT on_button_up(ScrollBarState& bar) {
    if (!bar.tracker.active()) return 0;
    const HWND hwnd = bar.hwnd;
    // Given back before the tracker sends its closing codes, so a parent that takes the capture in
    // its handler keeps it.
    if (GetCapture() == hwnd) ReleaseCapture();
    bar.tracker.release(sender(hwnd), [hwnd] { KillTimer(hwnd, kRepeatTimer); });
    redraw(bar);
    return 0;
}

LRESULT on_timer(ScrollBarState& bar, WPARAM id) {
    if (id != kRepeatTimer) return 0;
    // A tick can arrive with no press in progress; the timer is then stopped instead of repeating
    // a code.
    if (!bar.tracker.active()) {
        KillTimer(bar.hwnd, kRepeatTimer);
        return 0;
    }
    bar.tracker.repeat(layout_of(bar), sender(bar.hwnd), timer_of(bar.hwnd));
    redraw(bar);
    return 0;
}

// Keys only notify the parent, and range.pos stays as it is until the parent sets it. Both arrow
// pairs work whatever the bar's direction. The position is 0 because these codes carry none.
LRESULT on_key_down(ScrollBarState& bar, WPARAM key) {
    WPARAM code;
    switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return 0;
    }
    const auto send = sender(bar.hwnd);
    send(code, 0);
    send(SB_ENDSCROLL, 0);
    return 0;
}

LRESULT on_set_pos(ScrollBarState& bar, WPARAM pos, LPARAM redraw_now) {
    const int old = bar.range.pos;
    // The low 16 bits are read as signed, so 0xFFFF means -1. A position outside the range moves
    // to the nearest end.
    bar.range.pos = std::clamp(static_cast<int>(static_cast<std::int16_t>(pos)), bar.range.min, std::max(bar.range.min, bar.range.max));
    if (redraw_now && bar.range.pos != old) redraw(bar);
    return old;
}

LRESULT on_set_range(ScrollBarState& bar, WPARAM min_pos, LPARAM max_and_redraw) {
    bar.range.min = static_cast<std::int16_t>(min_pos);
    bar.range.max = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(max_and_redraw)));
    // std::clamp needs its bounds in order, so reversed ends are swapped first. Ends 10 and 0
    // become 0 to 10, and a position of 12 then becomes 10.
    if (bar.range.max < bar.range.min) std::swap(bar.range.min, bar.range.max);
    bar.range.pos = std::clamp(bar.range.pos, bar.range.min, bar.range.max);
    if (HIWORD(static_cast<DWORD>(max_and_redraw))) redraw(bar);
    return 0;
}

// The minimum is in the low word and the maximum in the high word. A caller must sign-extend each
// to get negative ends back.
LRESULT on_get_range(const ScrollBarState& bar) {
    return MAKELPARAM(static_cast<WORD>(bar.range.min), static_cast<WORD>(bar.range.max));
}

// Values above ESB_DISABLE_BOTH are refused and change nothing. Disabling both arrows also takes
// the thumb away, as layout_scroll_bar decides.
LRESULT on_enable_arrows(ScrollBarState& bar, WPARAM arrows) {
    if (arrows > ESB_DISABLE_BOTH) return FALSE;
    bar.range.disabled_arrows = arrows;
    redraw(bar);
    return TRUE;
}

}  // namespace

LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled ahead of the lookup because this message creates the state that the lookup finds.
    if (message == WM_CREATE) return on_create(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto bar = bars().of(hwnd);
    if (!bar) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    // Drops the state, then still goes on to DefWindowProc below.
    case WM_NCDESTROY: bars().detach(hwnd); break;
    case WM_PAINT: return on_paint(*bar);
    // Painting covers the whole bar, so erasing first would only add flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as a double click and
    // must scroll as well.
    case WM_LBUTTONDBLCLK: return on_button_down(*bar, lParam);
    case WM_MOUSEMOVE: return on_mouse_move(*bar, lParam);
    case WM_LBUTTONUP: return on_button_up(*bar);
    case WM_TIMER: return on_timer(*bar, wParam);
    case WM_KEYDOWN: return on_key_down(*bar, wParam);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // Asks a dialog to leave the arrow keys to this control instead of using them to move the
    // focus.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case SBM_SETPOS: return on_set_pos(*bar, wParam, lParam);
    case SBM_GETPOS: return bar->range.pos;
    case SBM_SETRANGE: return on_set_range(*bar, wParam, lParam);
    case SBM_GETRANGE: return on_get_range(*bar);
    case SBM_ENABLE_ARROWS: return on_enable_arrows(*bar, wParam);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace plat::controls
