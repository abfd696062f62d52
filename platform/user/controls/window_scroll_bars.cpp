/*
 * Keeps the range and position of each window's own scroll bars, paints them beside the client
 * area and follows the mouse on them. The public calls change a window's row in a shared table and
 * repaint; for SB_CTL they turn into messages to the control or act on its window instead.
 * Tracking runs its own message loop and sends scroll messages, whose handlers usually call
 * SetScrollPos and so change the same row. A pointer into the table holds only until another row
 * is added, so the loop looks the row up again instead of keeping one.
 */
#include "window_scroll_bars.h"

#include <algorithm>

#include "scroll_bar_layout.h"

namespace plat::controls {

namespace {

// The window's bars live in a table; a property of the window holds its row.
constexpr const char* kBarsProperty = "VelmScrollBars";
// Set on the tracked window itself. While the tracking loop runs it takes timer messages with this
// id, and the window procedure does not see them.
constexpr UINT kRepeatTimer = 0xFEED;

// The owner is stored so that a row can be checked against the window whose property points at it.
struct WindowBars {
    HWND owner = 0;
    ScrollRange vertical;
    ScrollRange horizontal;
};

std::vector<WindowBars>& rows() {
    static std::vector<WindowBars> table;
    // The comma expression registers the clearing and yields true. As the initializer of a
    // function static it runs once, on the first call.
    static const bool cleared_at_shut_down = (at_each_shut_down([] { table.clear(); }), true);
    (void)cleared_at_shut_down;
    return table;
}

// The property holds the index plus one, because 0 means no property: a value of 3 stands for
// rows()[2]. This lookup adds no row, so queries and painting can use it without side effects.
WindowBars* find_bars(HWND hwnd) {
    const HANDLE row = GetProp(hwnd, kBarsProperty);
    if (row == 0 || row > rows().size() || rows()[row - 1].owner != hwnd) return nullptr;
    return &rows()[row - 1];
}

// A row is free again once its window is gone (its property went with it).
bool row_is_free(const WindowBars& bars, std::size_t index) {
    // Row 2 is in use only while its owner exists and the owner's property is 3. A new window that
    // happens to get an old handle value lacks the property, so it does not keep the old row
    // occupied.
    return !IsWindow(bars.owner) || GetProp(bars.owner, kBarsProperty) != static_cast<HANDLE>(index + 1);
}

// Finds the window's row or gives it one, reusing the first free row before the table grows.
// Returns null for a dead window, a full table or a property that can't be set, and callers must
// check for it.
WindowBars* bars_of(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    if (WindowBars* bars = find_bars(hwnd)) return bars;
    std::vector<WindowBars>& table = rows();
    std::size_t index = 0;
    while (index < table.size() && !row_is_free(table[index], index)) ++index;
    if (index == table.size()) {
        // Keeps the stored number within 0xFFFF: a table of 0xFFFE rows may grow once more, and
        // its last index 0xFFFE is stored as 0xFFFF.
        if (table.size() >= 0xFFFF) return nullptr;
        // Growing can move the whole table, which invalidates row pointers handed out earlier.
        table.emplace_back();
    }
    // The property is set before the row is filled. If that fails, the row still counts as free,
    // since a new row has owner 0 and a reused one has no valid owner.
    if (!SetProp(hwnd, kBarsProperty, static_cast<HANDLE>(index + 1))) return nullptr;
    // The whole row is replaced, so ranges and disabled arrows of an earlier window do not carry
    // over.
    table[index] = WindowBars{hwnd, {}, {}};
    return &table[index];
}

const ScrollRange& range_of(const WindowBars& bars, bool vertical) { return vertical ? bars.vertical : bars.horizontal; }
ScrollRange& range_of(WindowBars& bars, bool vertical) { return vertical ? bars.vertical : bars.horizontal; }

DWORD style_bit(bool vertical) { return vertical ? WS_VSCROLL : WS_HSCROLL; }

// The bar's rectangle in coordinates of the whole window, or in screen
// coordinates with `screen`.
RECT bar_rect(HWND hwnd, bool vertical, bool screen = false) {
    RECT window{};
    GetWindowRect(hwnd, &window);
    RECT client = client_rect(hwnd);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Moves the client rectangle from its own origin to the screen. With the client origin at
    // (104, 120) and a size of 300 by 200 it becomes {104, 120, 404, 320}, and a vertical bar
    // starts at x = 404.
    client = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    const int border = GetSystemMetrics(SM_CXBORDER);
    RECT bar = vertical ? RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL) - border, client.bottom}
                        : RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL) - border};
    // For a window at (100, 100), the bar that starts at (404, 120) on the screen starts at (304,
    // 20) within the window.
    if (!screen) bar = {bar.left - window.left, bar.top - window.top, bar.right - window.left, bar.bottom - window.top};
    return bar;
}

// Does nothing when the style lacks the bar, so callers may ask for both. With a tracker, the
// thumb is drawn where it is being dragged and the pressed part looks pressed; without one, the
// range alone decides.
void paint_bar(HWND hwnd, HDC dc, bool vertical, const ScrollRange& range, const ScrollTracker* tracker) {
    if (!(style_of(hwnd) & style_bit(vertical))) return;
    const ScrollLayout layout =
        layout_scroll_bar(bar_rect(hwnd, vertical), vertical, range, tracker ? tracker->thumb_pos() : std::nullopt);
    paint_scroll_bar(dc, layout, range, system_brush(COLOR_SCROLLBAR),
                     tracker ? tracker->pressed_part() : ScrollPart::None, IsWindowEnabled(hwnd));
}

void repaint_bar(HWND hwnd, bool vertical, const ScrollTracker* tracker = nullptr) {
    WindowBars* bars = bars_of(hwnd);
    if (!bars || !IsWindowVisible(hwnd)) return;
    WindowDC dc(hwnd, true);
    if (dc.dc()) paint_bar(hwnd, dc.dc(), vertical, range_of(*bars, vertical), tracker);
}

// Adds or removes the bar's style and lets the frame take its new size.
void show_bar(HWND hwnd, bool vertical, bool show) {
    const DWORD style = style_of(hwnd);
    const DWORD wanted = show ? style | style_bit(vertical) : style & ~style_bit(vertical);
    // An unchanged style ends here, which spares the window a needless frame calculation and its
    // messages.
    if (wanted == style) return;
    set_style(hwnd, wanted);
    // SWP_FRAMECHANGED has the client area calculated again, so it gives up or regains the bar's
    // strip although the window neither moves nor changes size.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// SB_BOTH is not accepted: it names two bars, and the callers that allow it test for it
// separately.
bool is_window_bar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

}  // namespace

void paint_window_scroll_bars(HWND hwnd, HDC dc) {
    if (!(style_of(hwnd) & (WS_VSCROLL | WS_HSCROLL))) return;
    // A window whose bars were never set shows the default range.
    const WindowBars* bars = find_bars(hwnd);
    const WindowBars defaults{};
    if (!bars) bars = &defaults;
    paint_bar(hwnd, dc, true, bars->vertical, nullptr);
    paint_bar(hwnd, dc, false, bars->horizontal, nullptr);
}

void track_window_scroll_bar(HWND hwnd, bool vertical, POINT screen) {
    // Makes sure a row exists before the loop starts. The pointer is only tested, because handlers
    // run during tracking may cause the table to move.
    WindowBars* bars = bars_of(hwnd);
    if (!bars) return;
    const UINT scroll_message = vertical ? WM_VSCROLL : WM_HSCROLL;
    // Screen coordinates match both the press point and msg.pt. The rectangle is taken once and
    // serves for the whole press.
    const RECT bar_on_screen = bar_rect(hwnd, vertical, true);
    // The range is read afresh on each call, since the window may have changed it while handling
    // the last scroll message. A window that has lost its row gets the default range.
    auto layout_now = [&](const ScrollTracker* tracker) {
        WindowBars* live = find_bars(hwnd);
        const ScrollRange range = live ? range_of(*live, vertical) : ScrollRange{};
        return layout_scroll_bar(bar_on_screen, vertical, range, tracker ? tracker->thumb_pos() : std::nullopt);
    };
    auto range_now = [&] {
        WindowBars* live = find_bars(hwnd);
        return live ? range_of(*live, vertical) : ScrollRange{};
    };
    // The position travels in the low word, so it is cut to 16 bits: -1 goes out as 0xFFFF. The
    // high word is 0 because no control is involved.
    const ScrollTracker::Send send = [hwnd, scroll_message](WPARAM code, int pos) {
        SendMessage(hwnd, scroll_message, code, MAKELPARAM(static_cast<WORD>(pos), 0));
    };
    // Setting the timer again with the same id replaces it, so a repeat can change the delay
    // without stopping the timer first.
    const ScrollTracker::Timer timer = [hwnd](UINT delay) { SetTimer(hwnd, kRepeatTimer, delay, nullptr); };
    ScrollTracker tracker;
    tracker.press(layout_now(nullptr), range_now(), screen, send, timer);
    // A press that starts nothing leaves before the capture is taken, so there is nothing to undo.
    if (!tracker.active()) return;
    repaint_bar(hwnd, vertical, &tracker);
    SetCapture(hwnd);
    while (tracker.active()) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            // WM_QUIT was taken by this inner loop, so it is posted again with its exit code for
            // the outer loop to find.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // A handler run by an earlier turn may have destroyed the window or moved the capture
        // elsewhere; either one ends the tracking.
        if (!IsWindow(hwnd) || GetCapture() != hwnd) break;
        if (msg.hwnd == hwnd && msg.message == WM_TIMER && msg.wParam == kRepeatTimer) {
            tracker.repeat(layout_now(&tracker), send, timer);
        } else if (msg.hwnd == hwnd && msg.message == WM_MOUSEMOVE) {
            tracker.move(layout_now(nullptr), range_now(), msg.pt, send);
        } else if (msg.hwnd == hwnd && msg.message == WM_LBUTTONUP) {
            break;
        } else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
            // Other mouse messages are dropped while the bar is held, so a right click, for
            // example, reaches no window.
            continue;
        } else {
            // Everything else, such as painting and other timers, is dispatched as usual, so the
            // program stays alive during a long press. The bar needs no repaint for these.
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        repaint_bar(hwnd, vertical, &tracker);
    }
    if (!IsWindow(hwnd)) return;
    // The capture is given up before the tracker is released, so a handler of the last scroll
    // message can take it for itself. It is left alone if another window already holds it.
    if (GetCapture() == hwnd) ReleaseCapture();
    tracker.release(send, [hwnd] { KillTimer(hwnd, kRepeatTimer); });
    // Stops the timer whether or not release used its callback; killing it twice does no harm.
    KillTimer(hwnd, kRepeatTimer);
    // Without a tracker the bar is drawn unpressed, with the thumb at the stored position.
    repaint_bar(hwnd, vertical);
}

}  // namespace plat::controls

using namespace plat::controls;

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (bar == SB_CTL) return static_cast<int>(SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    if (!is_window_bar(bar)) return 0;
    WindowBars* bars = bars_of(hwnd);
    if (!bars) return 0;
    ScrollRange& range = range_of(*bars, bar == SB_VERT);
    const int old = range.pos;
    // The position is held to the range: with 0 to 100, a request for 150 stores 100. The return
    // value is the old position, and an unchanged one causes no repaint.
    range.pos = std::clamp(pos, range.min, range.max);
    if (redraw && range.pos != old) repaint_bar(hwnd, bar == SB_VERT);
    return old;
}

// Reads without making a row, so a bar that was never set reports 0.
int GetScrollPos(HWND hwnd, int bar) {
    if (bar == SB_CTL) return static_cast<int>(SendMessage(hwnd, SBM_GETPOS, 0, 0));
    if (!is_window_bar(bar)) return 0;
    WindowBars* bars = find_bars(hwnd);
    return bars ? range_of(*bars, bar == SB_VERT).pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw) {
    if (bar == SB_CTL) {
        SendMessage(hwnd, SBM_SETRANGE, static_cast<WPARAM>(min_pos),
                    MAKELPARAM(static_cast<WORD>(max_pos), static_cast<WORD>(redraw ? 1 : 0)));
        return;
    }
    if (!is_window_bar(bar)) return;
    WindowBars* bars = bars_of(hwnd);
    if (!bars) return;
    // Limits in the wrong order are swapped, since std::clamp below requires min to be no greater
    // than max: 100 and 0 become 0 and 100.
    if (max_pos < min_pos) std::swap(min_pos, max_pos);
    ScrollRange& range = range_of(*bars, bar == SB_VERT);
    range.min = min_pos;
    range.max = max_pos;
    // A position outside the new range is pulled in: 80 becomes 50 when the range shrinks to 0 to
    // 50.
    range.pos = std::clamp(range.pos, min_pos, max_pos);
    // An empty range takes the bar away; a real one brings it back.
    show_bar(hwnd, bar == SB_VERT, min_pos != max_pos);
    // Comes after show_bar, as paint_bar goes by the style and draws nothing for a bar just taken
    // away.
    if (redraw) repaint_bar(hwnd, bar == SB_VERT);
}

void GetScrollRange(HWND hwnd, int bar, int* min_pos, int* max_pos) {
    int low = 0, high = 0;
    if (bar == SB_CTL) {
        const DWORD packed = static_cast<DWORD>(SendMessage(hwnd, SBM_GETRANGE, 0, 0));
        // The control packs both limits as 16-bit words. Reading them as signed keeps negative
        // limits: 0xFFF6 comes back as -10.
        low = static_cast<std::int16_t>(LOWORD(packed));
        high = static_cast<std::int16_t>(HIWORD(packed));
    } else if (is_window_bar(bar)) {
        // A bar never set has the default range while the window shows it.
        const WindowBars* bars = find_bars(hwnd);
        const WindowBars defaults{};
        if (!bars && IsWindow(hwnd) && (style_of(hwnd) & style_bit(bar == SB_VERT))) bars = &defaults;
        if (bars) {
            const ScrollRange& range = range_of(*bars, bar == SB_VERT);
            low = range.min;
            high = range.max;
        }
    }
    // Either pointer may be null, and a bar that is not found gives 0 and 0.
    if (min_pos) *min_pos = low;
    if (max_pos) *max_pos = high;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    // Only the style changes here. The stored range and position stay, so a bar shown again has
    // its old values.
    if (bar == SB_VERT || bar == SB_BOTH) show_bar(hwnd, true, show != 0);
    if (bar == SB_HORZ || bar == SB_BOTH) show_bar(hwnd, false, show != 0);
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (arrows > ESB_DISABLE_BOTH) return FALSE;
    if (bar == SB_CTL) return static_cast<BOOL>(SendMessage(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
    if (!is_window_bar(bar) && bar != SB_BOTH) return FALSE;
    WindowBars* bars = bars_of(hwnd);
    if (!bars) return FALSE;
    // Both bars are updated before either is repainted, so the row pointer is no longer needed
    // once painting starts.
    if (bar == SB_VERT || bar == SB_BOTH) bars->vertical.disabled_arrows = arrows;
    if (bar == SB_HORZ || bar == SB_BOTH) bars->horizontal.disabled_arrows = arrows;
    if (bar == SB_VERT || bar == SB_BOTH) repaint_bar(hwnd, true);
    if (bar == SB_HORZ || bar == SB_BOTH) repaint_bar(hwnd, false);
    return TRUE;
}
