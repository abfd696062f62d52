// The mouse cursor, and loading cursors, icons and bitmaps.
#include <algorithm>
#include <cctype>

#include "defproc.h"
#include "desktop.h"
#include "names.h"
#include "platform/icons.h"
#include "platform/input.h"
#include "platform/modules.h"
#include "platform/window_system.h"
#include "state.h"
#include "win16/kernel/resources.h"

using namespace plat;
using namespace plat::user;

namespace {

// Loads an icon or cursor resource of a module once.
HANDLE load_picture(HINSTANCE instance, LPCSTR name, LPCSTR type, bool cursor) {
    // An integer id and a string name both become a text key, so one cache serves both. A name
    // that gives no key ends with 0.
    std::string key = name_key(name);
    if (key.empty()) return 0;
    // Resource names are found without regard to case.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    auto& cache = state().loaded_pictures;
    // The first letter keeps a cursor and an icon of the same name apart: MAIN is stored as CMAIN
    // and IMAIN. The instance is part of the key as well, so equal names in two programs do not
    // mix.
    const auto cache_key = std::make_pair(instance, (cursor ? "C" : "I") + key);
    if (auto it = cache.find(cache_key); it != cache.end()) return it->second;
    HRSRC found = FindResource(instance, name, type);
    if (!found) return 0;
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    const DWORD size = SizeofResource(instance, found);
    HANDLE picture = 0;
    // A missing or empty resource leaves the picture at 0, but the loaded resource is still
    // released below.
    if (bytes && size > 0) {
        std::span<const BYTE> data(bytes, size);
        picture = cursor ? gdi::create_cursor_from_resource(data) : gdi::create_icon_from_resource(data);
    }
    FreeResource(loaded);
    // Failures are not stored, so a later call tries again. A stored picture gives the same handle
    // on each call.
    if (picture) cache[cache_key] = picture;
    return picture;
}

// Pictures of a module that is unloaded are no longer handed out.
struct ForgetPicturesOfUnloadedModules {
    // The constructor of the global object below registers the callback during static
    // initialization, before any module can be unloaded by the program.
    ForgetPicturesOfUnloadedModules() {
        modules::on_unload([](HMODULE module) {
            // Without a window system there is no cache to clear, and state() is not called.
            if (!has_state()) return;
            // The cache is keyed by instance, so each entry's instance is traced to its module;
            // this drops the entries of several instances of one module. Only the entries go, the
            // pictures themselves are not destroyed here.
            std::erase_if(state().loaded_pictures,
                          [module](const auto& entry) { return modules::module_of(entry.first.first) == module; });
        });
    }
} forget_pictures_of_unloaded_modules;

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    // Instance 0 means the system's own cursors, which have numbers and no string names.
    if (instance == 0) return IS_INTRESOURCE(name) ? gdi::system_cursor(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))) : 0;
    return load_picture(instance, name, RT_CURSOR, true);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    if (instance == 0) return IS_INTRESOURCE(name) ? gdi::system_icon(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name))) : 0;
    return load_picture(instance, name, RT_ICON, false);
}

// Unlike cursors and icons, bitmaps are not cached: each successful call makes a new one, which
// the caller must delete.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    if (instance == 0) return 0;  // the system's own bitmaps are not drawn by the platform
    HRSRC found = FindResource(instance, name, RT_BITMAP);
    if (!found) return 0;
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    const DWORD size = SizeofResource(instance, found);
    const HBITMAP bitmap = bytes && size > 0 ? gdi::create_bitmap_from_resource({bytes, size}) : HBITMAP{0};
    FreeResource(loaded);
    return bitmap;
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowSystem& ws = state();
    HCURSOR old = ws.cursor;
    ws.cursor = cursor;
    return old;
}

HCURSOR GetCursor() { return state().cursor; }

// A counter, not a switch: cursor_view shows the cursor while it is 0 or more. After two hides
// from 0 it stands at -2, and two shows are needed.
int ShowCursor(BOOL show) {
    WindowSystem& ws = state();
    ws.cursor_count += show ? 1 : -1;
    return ws.cursor_count;
}

void SetCursorPos(int x, int y) {
    const RECT screen = screen_rect();
    // The right and bottom edges lie just outside the screen, hence the minus one: on a screen 640
    // wide, 700 becomes 639.
    POINT p{std::clamp(x, screen.left, screen.right - 1), std::clamp(y, screen.top, screen.bottom - 1)};
    // The move reaches the windows as any mouse move does.
    user::post_mouse_move(p);
}

void GetCursorPos(POINT* point) {
    if (point) *point = state().cursor_pos;
}

void ClipCursor(const RECT* rect) {
    WindowSystem& ws = state();
    if (rect == nullptr || is_empty(*rect)) {
        ws.cursor_clipped = false;
        return;
    }
    // Only the part on the screen counts. A rectangle wholly outside leaves an empty area, and the
    // cursor is then not clipped, as with a null or empty argument.
    ws.cursor_clip = intersect(*rect, screen_rect());
    ws.cursor_clipped = !is_empty(ws.cursor_clip);
    if (ws.cursor_clipped && !contains(ws.cursor_clip, ws.cursor_pos))
        SetCursorPos(ws.cursor_pos.x, ws.cursor_pos.y);
}

void GetClipCursor(RECT* rect) {
    if (!rect) return;
    WindowSystem& ws = state();
    *rect = ws.cursor_clipped ? ws.cursor_clip : screen_rect();
}

namespace plat::user {

// Returns a copy for drawing. Before the window system exists it gives default values and does not
// call state().
CursorView cursor_view() {
    if (!has_state()) return {};
    const WindowSystem& ws = state();
    return {ws.cursor_pos, ws.cursor, ws.cursor_count >= 0};
}

LRESULT set_cursor_for_hit(Window& w, int hit, UINT) {
    WORD id = gdi::kCursorArrow;
    switch (hit) {
    case HTCLIENT:
        // A class without a cursor leaves the present one alone, so that the program can set its
        // own in the client area.
        if (w.cls->cursor == 0) return FALSE;
        SetCursor(w.cls->cursor);
        return TRUE;
    case HTLEFT: case HTRIGHT: id = gdi::kCursorSizeWe; break;
    case HTTOP: case HTBOTTOM: id = gdi::kCursorSizeNs; break;
    case HTTOPLEFT: case HTBOTTOMRIGHT: id = gdi::kCursorSizeNwse; break;
    case HTTOPRIGHT: case HTBOTTOMLEFT: id = gdi::kCursorSizeNesw; break;
    }
    // Hits outside the client area and the sizing edges, such as the caption, keep the arrow
    // chosen at the top. FALSE tells the caller that no client cursor was set, although the cursor
    // has changed.
    SetCursor(gdi::system_cursor(id));
    return FALSE;
}

}  // namespace plat::user
