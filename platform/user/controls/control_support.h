// What every standard control shares: its state object reached through
// the window's extra bytes, notices and colour requests to the parent,
// and small RAII wrappers of the drawing calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win16/gdi.h"
#include "win16/user.h"

namespace plat::controls {

// Registers a function to run at each shut-down of the platform (state
// tables and cached brushes are per boot).
void at_each_shut_down(std::function<void()> cleanup);

// Every control class keeps the slot of its state here.
constexpr int kStateSlotOffset = 0;
constexpr int kExtraBytes = 4;

// The states of one control class. A slot number in the window's extra
// bytes finds the state; a handler holds a shared pointer for the length
// of a message, so a parent that destroys the control while handling a
// notice does not pull the state away under the handler.
template <class State>
class StateTable {
public:
    std::shared_ptr<State> attach(HWND hwnd, std::shared_ptr<State> state) {
        std::size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot] = {hwnd, state};
        } else {
            slot = slots_.size();
            slots_.push_back({hwnd, state});
        }
        SetWindowLong(hwnd, kStateSlotOffset, static_cast<LONG>(slot + 1));
        return state;
    }
    // Null when the window is not one of this class's live controls.
    std::shared_ptr<State> of(HWND hwnd) const {
        const LONG number = GetWindowLong(hwnd, kStateSlotOffset);
        if (number <= 0 || static_cast<std::size_t>(number) > slots_.size()) return nullptr;
        const Slot& slot = slots_[static_cast<std::size_t>(number - 1)];
        return slot.hwnd == hwnd ? slot.state : nullptr;
    }
    void detach(HWND hwnd) {
        const LONG number = GetWindowLong(hwnd, kStateSlotOffset);
        if (number <= 0 || static_cast<std::size_t>(number) > slots_.size()) return;
        Slot& slot = slots_[static_cast<std::size_t>(number - 1)];
        if (slot.hwnd != hwnd) return;
        slot = {};
        free_.push_back(static_cast<std::size_t>(number - 1));
        SetWindowLong(hwnd, kStateSlotOffset, 0);
    }
    void clear() {
        slots_.clear();
        free_.clear();
    }

private:
    struct Slot {
        HWND hwnd = 0;
        std::shared_ptr<State> state;
    };
    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;
};

// The one table of a state type, emptied at each shut-down.
template <class State>
StateTable<State>& states() {
    static StateTable<State> table;
    static const bool cleared_at_shut_down = (at_each_shut_down([] { table.clear(); }), true);
    (void)cleared_at_shut_down;
    return table;
}

// --- Geometry --------------------------------------------------------------
inline int width(const RECT& r) { return r.right - r.left; }
inline int height(const RECT& r) { return r.bottom - r.top; }
inline bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
inline RECT inset(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }
inline RECT client_rect(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}
// The signed 16-bit coordinates of a mouse message.
inline POINT point_of(LPARAM lParam) {
    return {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

// --- The window ------------------------------------------------------------
// The low bits of a button's, static's or combo box's style give its kind.
constexpr DWORD kKindMask = 0x0F;
// Items (and fields) are at most this many pixels high, as in 3.1.
constexpr int kMaxItemHeight = 255;
// What a line measures when no device context can be had.
constexpr int kFallbackLineHeight = 16;

inline DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
inline void set_style(HWND hwnd, DWORD style) { SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style)); }
inline WORD control_id(HWND hwnd) { return GetWindowWord(hwnd, GWW_ID); }
std::string window_text(HWND hwnd);

// WM_COMMAND to the parent: wParam = id, lParam = MAKELONG(hwnd, code).
void notify_parent(HWND control, WORD code);
// Sends WM_CTLCOLOR to the parent; when it gives no brush, sets the
// standard colours on `dc` and answers the standard brush.
HBRUSH ask_colors(HWND control, HDC dc, WORD kind);
// A solid brush of a system colour, kept until the colour changes.
HBRUSH system_brush(int color_index);

// --- Drawing ---------------------------------------------------------------
void fill(HDC dc, const RECT& r, int color_index);
void frame(HDC dc, const RECT& r, int color_index);
// A raised 3-D edge: highlight on top and left, shadow below and right.
void raised_edge(HDC dc, const RECT& r, int shadow_width);
void sunken_edge(HDC dc, const RECT& r);

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : 0) {}
    ~SelectedObject() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A GDI object the control made for one drawing, deleted after it.
class OwnedObject {
public:
    explicit OwnedObject(HGDIOBJ object) : object_(object) {}
    ~OwnedObject() {
        if (object_) DeleteObject(object_);
    }
    OwnedObject(const OwnedObject&) = delete;
    OwnedObject& operator=(const OwnedObject&) = delete;
    HGDIOBJ get() const { return object_; }

private:
    HGDIOBJ object_;
};

class PaintSession {
public:
    explicit PaintSession(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &paint_); }
    ~PaintSession() { EndPaint(hwnd_, &paint_); }
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC dc_ = 0;
};

class WindowDC {
public:
    explicit WindowDC(HWND hwnd, bool whole_window = false)
        : hwnd_(hwnd), dc_(whole_window ? GetWindowDC(hwnd) : GetDC(hwnd)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// Hides the caret of `hwnd` while the control draws over it.
class CaretHidden {
public:
    explicit CaretHidden(HWND hwnd) : hwnd_(hwnd) { HideCaret(hwnd); }
    ~CaretHidden() { ShowCaret(hwnd_); }
    CaretHidden(const CaretHidden&) = delete;
    CaretHidden& operator=(const CaretHidden&) = delete;

private:
    HWND hwnd_;
};

// The font a control draws with: the one WM_SETFONT gave, else the system font.
inline HFONT font_or_system(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }
// The height of a line of text in `font`.
int line_height(HWND hwnd, HFONT font);

}  // namespace plat::controls
