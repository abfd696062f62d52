// Moving and sizing a window with the mouse: a loop of its own that keeps
// the other messages flowing until the button comes up or Esc cancels.
#include <algorithm>
#include <cstdlib>
#include <optional>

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
// How far an arrow key moves the outline.
constexpr int kArrowStep = 8;

POINT centre_of(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The point of the outline that a side (or corner) being sized is held by.
POINT grip_of(const RECT& r, int hit) {
    const Edges e = edges_of(hit);
    POINT p = centre_of(r);
    if (e.left) p.x = r.left;
    if (e.right) p.x = r.right - 1;
    if (e.top) p.y = r.top;
    if (e.bottom) p.y = r.bottom - 1;
    return p;
}

// The side an arrow key picks, joined with the side already held into a
// corner when the two meet.
int side_for_arrow(int held, WPARAM vk) {
    Edges e = edges_of(held);
    const bool across = vk == VK_LEFT || vk == VK_RIGHT;
    if (across && !e.left && !e.right) (vk == VK_LEFT ? e.left : e.right) = true;
    if (!across && !e.top && !e.bottom) (vk == VK_UP ? e.top : e.bottom) = true;
    if (e.top) return e.left ? HTTOPLEFT : e.right ? HTTOPRIGHT : HTTOP;
    if (e.bottom) return e.left ? HTBOTTOMLEFT : e.right ? HTBOTTOMRIGHT : HTBOTTOM;
    return e.left ? HTLEFT : HTRIGHT;
}

POINT arrow_step(WPARAM vk) {
    switch (vk) {
    case VK_LEFT: return {-kArrowStep, 0};
    case VK_RIGHT: return {kArrowStep, 0};
    case VK_UP: return {0, -kArrowStep};
    case VK_DOWN: return {0, kArrowStep};
    }
    return {0, 0};
}

bool is_arrow(WPARAM vk) { return vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN; }

// One move or size of a window in its own loop. Started with the mouse, it
// ends when the button comes up; started from the keyboard (the system
// menu's Move and Size), the arrow keys and the mouse move the outline and
// Enter or a click ends it. Esc cancels either.
class MoveSizeLoop {
public:
    MoveSizeLoop(Window& w, int hit, POINT start, bool by_mouse)
        : hwnd_(w.handle),
          origin_(w.window_rect),
          limits_(ask_min_max(w)),
          frame_(std::max(kMinimumDragFrame, frame_width(w.style, w.ex_style))),
          hit_(hit),
          by_mouse_(by_mouse),
          start_(w.window_rect),
          current_(w.window_rect),
          anchor_(start),
          icon_(w.iconic()) {}

    // The rectangle chosen; empty when cancelled.
    std::optional<RECT> run() {
        if (!by_mouse_) {
            // The pointer goes where the keys hold the window.
            anchor_ = hit_ == HTCAPTION ? caption_point() : centre_of(origin_);
            SetCursorPos(anchor_.x, anchor_.y);
        }
        frame_.show(current_);
        SetCapture(hwnd_);
        const bool accepted = loop();
        frame_.hide();
        if (GetCapture() == hwnd_) ReleaseCapture();
        if (!accepted || !IsWindow(hwnd_)) return std::nullopt;
        return current_;
    }

private:
    POINT caption_point() const {
        Window* w = find_window(hwnd_);
        if (!w || w->iconic()) return centre_of(origin_);
        return centre_of(caption_layout(*w).bar);
    }

    bool loop() {
        for (;;) {
            MSG msg;
            if (!GetMessage(&msg, 0, 0, 0)) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return false;
            }
            if (!IsWindow(hwnd_)) return false;
            if (GetCapture() != hwnd_) {
                // Someone else took the mouse: the move ends where it is.
                if (!(msg.hwnd == hwnd_ && is_mouse_message(msg.message))) DispatchMessage(&msg);
                return false;
            }
            if (msg.hwnd == hwnd_ && is_mouse_message(msg.message)) {
                follow(msg.pt);
                if (by_mouse_ ? msg.message == WM_LBUTTONUP
                              : msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONUP)
                    return true;
                continue;
            }
            if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
                if (msg.wParam == VK_ESCAPE) return false;
                if (msg.wParam == VK_RETURN) return true;
                if (is_arrow(msg.wParam)) {
                    arrow(msg.wParam);
                    continue;
                }
            }
            if (msg.message == WM_CHAR || msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // The outline follows the pointer from where its part was taken. An
    // icon moves only once the pointer leaves the little square that a
    // click may wander in, so that a click stays a click.
    void follow(POINT pointer) {
        if (by_mouse_ && icon_ && !dragging_) {
            const int slack = frame_metrics().double_click_distance;
            if (std::abs(pointer.x - anchor_.x) <= slack && std::abs(pointer.y - anchor_.y) <= slack) return;
            dragging_ = true;
        }
        if (hit_ == 0) {
            // Sizing from the keyboard, the pointer's first way out picks the side.
            const int dx = pointer.x - anchor_.x, dy = pointer.y - anchor_.y;
            if (dx == 0 && dy == 0) return;
            hold(std::abs(dx) >= std::abs(dy) ? (dx < 0 ? HTLEFT : HTRIGHT) : (dy < 0 ? HTTOP : HTBOTTOM), anchor_);
        }
        current_ = tracked_rect(start_, hit_, anchor_, pointer, limits_);
        frame_.show(current_);
    }

    // The pointer moves with the outline, which follows at once: the
    // pointer's own move comes later, behind the keys already typed.
    void arrow(WPARAM vk) {
        if (hit_ != HTCAPTION) {
            const int side = side_for_arrow(hit_, vk);
            if (side != hit_) {
                // A side newly held: the pointer goes to it and moves from there.
                hold(side, grip_of(current_, side));
                SetCursorPos(anchor_.x, anchor_.y);
                return;
            }
        }
        const POINT step = arrow_step(vk);
        const POINT pointer{state().cursor_pos.x + step.x, state().cursor_pos.y + step.y};
        SetCursorPos(pointer.x, pointer.y);
        follow(state().cursor_pos);
    }

    void hold(int side, POINT at) {
        hit_ = side;
        start_ = current_;
        anchor_ = at;
    }

    HWND hwnd_;
    RECT origin_;
    MINMAXINFO limits_;
    DragFrame frame_;
    int hit_;  // 0 while sizing from the keyboard has no side yet
    bool by_mouse_;
    RECT start_;  // the outline when the part was taken
    RECT current_;
    POINT anchor_;  // where the pointer was when the part was taken
    bool icon_;
    bool dragging_ = false;
};

}  // namespace

namespace plat::user {

bool track_move_size(HWND hwnd, int hit, POINT start) { return move_or_size(hwnd, hit, start, true); }

bool move_or_size(HWND hwnd, int hit, POINT start, bool by_mouse) {
    Window* w = find_window(hwnd);
    if (!w || w->zoomed()) return false;
    const RECT origin = w->window_rect;
    MoveSizeLoop tracking(*w, hit, start, by_mouse);
    const std::optional<RECT> chosen = tracking.run();
    Window* still = find_window(hwnd);
    if (!chosen || !still || same_rect(*chosen, origin)) return false;
    const RECT r = *chosen;
    const POINT parent = parent_origin(*still);
    SetWindowPos(hwnd, 0, r.left - parent.x, r.top - parent.y, width(r), height(r), SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

}  // namespace plat::user
