// The objects behind classes and window handles. Every rectangle of a
// window is kept in screen coordinates; the API converts at its edges.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/handles.h"
#include "rects.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menu_name;  // "#123" for a numbered menu
    int window_extra = 0;
    std::vector<BYTE> extra;
    bool global = false;
};

struct WindowProperty {
    std::string name;  // "#<atom>" for an atom
    HANDLE data = 0;
};

struct Window : Object {
    HWND handle = 0;
    std::shared_ptr<WindowClass> cls;
    HWND parent = 0;  // the desktop for top-level windows
    HWND owner = 0;
    std::vector<HWND> children;  // front to back
    HTASK task = 0;
    HINSTANCE instance = 0;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    WORD id = 0;  // the menu of a top-level window
    std::string text;
    std::vector<BYTE> extra;
    std::vector<WindowProperty> props;

    RECT window_rect{};
    RECT client_rect{};
    RECT normal_rect{};  // where a restored window goes
    POINT icon_position{-1, -1};
    RECT title_shown{};  // where the desktop last drew the title of this icon

    RectList update;  // client area still to paint
    bool erase_pending = false;
    bool frame_dirty = false;
    bool internal_paint = false;
    bool redraw_off = false;
    bool painting = false;
    bool caret_hidden_for_paint = false;  // BeginPaint hid the caret; EndPaint shows it
    HDC own_dc = 0;

    HWND last_active_popup = 0;
    bool created = false;  // WM_CREATE answered
    bool destroying = false;
    bool active_caption = false;
    bool hidden_with_owner = false;  // hidden while its owner is an icon

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
    bool iconic() const { return (style & WS_MINIMIZE) != 0; }
    bool zoomed() const { return (style & WS_MAXIMIZE) != 0; }
};

// The window behind a handle; null for a handle that names no live window.
Window* find_window(HWND handle);
// The same, kept alive while a procedure runs.
std::shared_ptr<Window> share_window(HWND handle);

// Is the window and every ancestor visible?
bool really_visible(const Window& w);
// Is `ancestor` above `w` in the window tree (or `w` itself)?
bool is_descendant(const Window& w, HWND ancestor);
// The top-level window that holds `w` (itself when top-level).
Window* top_level_of(Window* w);
// Walks the siblings of a window front to back.
const std::vector<HWND>& siblings_of(const Window& w);

// The class of a name for an instance: the instance's own, else a global one.
std::shared_ptr<WindowClass> find_class(LPCSTR name, HINSTANCE instance);

}  // namespace plat::user
