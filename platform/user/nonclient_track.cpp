// Moving and sizing a window with the mouse: a loop of its own that keeps
// the other messages flowing until the button comes up or Esc cancels.
#include <algorithm>

#include "defproc.h"
#include "frame.h"
#include "state.h"
#include "win16/gdi.h"
#include "windowing.h"

using namespace plat;
using namespace plat::user;

namespace {

struct Edges {
    bool left = false, right = false, top = false, bottom = false;
};

Edges edges_of(int hit) {
    Edges e;
    e.left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    e.right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    e.top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    e.bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    return e;
}

RECT tracked_rect(const RECT& start, int hit, POINT from, POINT to, const MINMAXINFO& limits) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    if (hit == HTCAPTION) return offset(start, dx, dy);
    RECT r = start;
    const Edges e = edges_of(hit);
    auto limit_width = [&](int w) { return std::clamp(w, static_cast<int>(limits.ptMinTrackSize.x), static_cast<int>(limits.ptMaxTrackSize.x)); };
    auto limit_height = [&](int h) { return std::clamp(h, static_cast<int>(limits.ptMinTrackSize.y), static_cast<int>(limits.ptMaxTrackSize.y)); };
    if (e.left) r.left = r.right - limit_width(width(start) - dx);
    if (e.right) r.right = r.left + limit_width(width(start) + dx);
    if (e.top) r.top = r.bottom - limit_height(height(start) - dy);
    if (e.bottom) r.bottom = r.top + limit_height(height(start) + dy);
    return r;
}

bool is_mouse_message(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

// The outline that follows the mouse, drawn by inverting the screen, so
// that drawing it a second time takes it away again.
class DragFrame {
public:
    explicit DragFrame(int thickness) : thickness_(thickness) {}
    ~DragFrame() { hide(); }
    DragFrame(const DragFrame&) = delete;
    DragFrame& operator=(const DragFrame&) = delete;

    void show(const RECT& r) {
        hide();
        invert(r);
        shown_ = r;
        visible_ = true;
    }
    void hide() {
        if (visible_) invert(shown_);
        visible_ = false;
    }

private:
    void invert(const RECT& r) const {
        HDC dc = GetDC(0);
        const int t = std::min({thickness_, width(r) / 2, height(r) / 2});
        PatBlt(dc, r.left, r.top, width(r), t, DSTINVERT);
        PatBlt(dc, r.left, r.bottom - t, width(r), t, DSTINVERT);
        PatBlt(dc, r.left, r.top + t, t, height(r) - 2 * t, DSTINVERT);
        PatBlt(dc, r.right - t, r.top + t, t, height(r) - 2 * t, DSTINVERT);
        ReleaseDC(0, dc);
    }

    int thickness_;
    RECT shown_{};
    bool visible_ = false;
};

// The drag frame of a window as thick as its own frame, at least a few pixels.
constexpr int kMinimumDragFrame = 3;

}  // namespace

namespace plat::user {

void track_move_size(HWND hwnd, int hit, POINT start) {
    Window* w = find_window(hwnd);
    if (!w || w->zoomed()) return;
    const RECT origin_rect = w->window_rect;
    const MINMAXINFO limits = ask_min_max(*w);
    RECT current = origin_rect;
    DragFrame frame(std::max(kMinimumDragFrame, frame_width(w->style, w->ex_style)));
    frame.show(current);
    SetCapture(hwnd);
    bool done = false, cancelled = false;
    while (!done) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            cancelled = true;
            break;
        }
        if (!IsWindow(hwnd) || GetCapture() != hwnd) {
            if (IsWindow(hwnd) && msg.hwnd == hwnd && is_mouse_message(msg.message)) continue;
            cancelled = !IsWindow(hwnd);
            if (!cancelled) DispatchMessage(&msg);
            break;
        }
        if (msg.hwnd == hwnd && is_mouse_message(msg.message)) {
            current = tracked_rect(origin_rect, hit, start, msg.pt, limits);
            frame.show(current);
            if (msg.message == WM_LBUTTONUP) done = true;
            continue;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            cancelled = true;
            break;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
            done = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    frame.hide();
    if (GetCapture() == hwnd) ReleaseCapture();
    Window* still = find_window(hwnd);
    if (cancelled || !still || (current.left == origin_rect.left && current.top == origin_rect.top &&
                                current.right == origin_rect.right && current.bottom == origin_rect.bottom))
        return;
    const POINT parent = parent_origin(*still);
    SetWindowPos(hwnd, 0, current.left - parent.x, current.top - parent.y, width(current), height(current),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace plat::user
