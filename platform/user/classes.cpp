// Window classes: registration, look-up, and the class fields.
#include <algorithm>
#include <cstring>

#include "extra_bytes.h"
#include "names.h"
#include "platform/modules.h"
#include "state.h"
#include "window.h"

using namespace plat::user;

namespace plat::user {

namespace {
// Windows allows at most this many extra bytes per class or window.
constexpr int kMaxExtraBytes = 0x7FFF;
// Registered class atoms share the range of registered messages' atoms.
constexpr ATOM kLastClassAtom = 0xFFFF;

// The same module is enough: a second running copy of a program can use classes the first one
// registered. An instance with no module matches only itself.
bool belongs_to(const WindowClass& cls, HINSTANCE instance) {
    if (cls.instance == instance) return true;
    HMODULE module = plat::modules::module_of(instance);
    return module != 0 && plat::modules::module_of(cls.instance) == module;
}

// Looks among the non-global classes of the caller's module first, so a module's own class hides a
// global one of the same name. With `local_only` the global classes are not considered, which lets
// RegisterClass accept a name that a global class already has.
std::shared_ptr<WindowClass> lookup(const std::string& key, HINSTANCE instance, bool local_only) {
    WindowSystem& ws = state();
    for (const auto& cls : ws.classes)
        if (!cls->global && same_name(cls->name, key) && belongs_to(*cls, instance)) return cls;
    if (local_only) return nullptr;
    for (const auto& cls : ws.classes)
        if (cls->global && same_name(cls->name, key)) return cls;
    return nullptr;
}

bool class_in_use(const WindowClass& cls) {
    // `h` is an int because a WORD would wrap from 0xFFFF to 0 and the loop would never end.
    for (int h = HandleTable::kFirstHandle; h <= 0xFFFF; ++h)
        if (Window* w = handles().find<Window>(static_cast<WORD>(h), ObjectKind::Window); w && w->cls.get() == &cls)
            return true;
    return false;
}

WindowClass* class_of(HWND window) {
    Window* w = find_window(window);
    return w ? w->cls.get() : nullptr;
}

}  // namespace

std::shared_ptr<WindowClass> find_class(LPCSTR name, HINSTANCE instance) {
    std::string key = name_key(name);
    if (key.empty()) return nullptr;
    return lookup(key, instance, false);
}

// Drops the classes a module registered, except those some window still uses. Classes with
// instance 0 are left alone.
void unregister_classes_of_module(HMODULE module) {
    std::erase_if(state().classes, [module](const auto& cls) {
        return cls->instance != 0 && plat::modules::module_of(cls->instance) == module && !class_in_use(*cls);
    });
}

}  // namespace plat::user

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr || wc->lpfnWndProc == nullptr || wc->lpszClassName == nullptr) return 0;
    if (wc->cbClsExtra < 0 || wc->cbClsExtra > kMaxExtraBytes || wc->cbWndExtra < 0 || wc->cbWndExtra > kMaxExtraBytes)
        return 0;
    std::string key = name_key(wc->lpszClassName);
    if (key.empty() || key == "#0") return 0;
    WindowSystem& ws = state();
    const bool global = (wc->style & CS_GLOBALCLASS) != 0;
    // The module may not have a non-global class of this name yet; this holds for a new global
    // class as well.
    if (lookup(key, wc->hInstance, true)) return 0;
    // A global name must be unique over all modules, since lookup takes the first global match
    // whatever the instance.
    if (global && std::any_of(ws.classes.begin(), ws.classes.end(),
                              [&](const auto& c) { return c->global && same_name(c->name, key); }))
        return 0;
    // 0xFFFF is never handed out, so the counter stops there instead of wrapping to 0, the value
    // that means failure.
    if (ws.next_class_atom == kLastClassAtom) return 0;
    auto cls = std::make_shared<WindowClass>();
    cls->name = key;
    cls->atom = ws.next_class_atom++;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    cls->menu_name = name_key(wc->lpszMenuName);
    cls->window_extra = wc->cbWndExtra;
    // Zero-filled; the size fixed here is what GetClassInfo reports and what the extra-byte
    // accessors check an index against.
    cls->extra.assign(static_cast<std::size_t>(wc->cbClsExtra), 0);
    cls->global = global;
    ws.classes.push_back(cls);
    return cls->atom;
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance) {
    std::string key = name_key(class_name);
    if (key.empty()) return FALSE;
    WindowSystem& ws = state();
    for (auto it = ws.classes.begin(); it != ws.classes.end(); ++it) {
        WindowClass& cls = **it;
        // The owner check covers global classes too, so an instance of another module cannot
        // remove one. Global and non-global classes are not told apart: the first match in order
        // of registration decides, and if it has windows the call fails.
        if (!same_name(cls.name, key) || !belongs_to(cls, instance)) continue;
        if (class_in_use(cls)) return FALSE;
        ws.classes.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* wc) {
    if (wc == nullptr) return FALSE;
    std::shared_ptr<WindowClass> cls = find_class(class_name, instance);
    if (!cls) return FALSE;
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = static_cast<int>(cls->extra.size());
    wc->cbWndExtra = cls->window_extra;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    // This pointer leads into the class itself and is good only as long as the class exists; the
    // class name handed back is the caller's own pointer.
    wc->lpszMenuName = cls->menu_name.empty() ? nullptr : cls->menu_name.c_str();
    wc->lpszClassName = class_name;
    return TRUE;
}

int GetClassName(HWND window, LPSTR buffer, int size) {
    WindowClass* cls = class_of(window);
    return cls ? copy_out(cls->name, buffer, size) : 0;
}

// The named indexes are negative and select fields; anything else is taken as a byte offset into
// the class's extra bytes. A result of 0 can be a stored value or a failure.
WORD GetClassWord(HWND window, int index) {
    WindowClass* cls = class_of(window);
    if (!cls) return 0;
    switch (index) {
    case GCW_HBRBACKGROUND: return cls->background;
    case GCW_HCURSOR: return cls->cursor;
    case GCW_HICON: return cls->icon;
    case GCW_HMODULE: return plat::modules::module_of(cls->instance) ? plat::modules::module_of(cls->instance) : cls->instance;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(cls->window_extra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(cls->extra.size());
    case GCW_STYLE: return cls->style;
    case GCW_ATOM: return cls->atom;
    }
    return extra_in_range<WORD>(cls->extra, index) ? read_extra<WORD>(cls->extra, index) : 0;
}

WORD SetClassWord(HWND window, int index, WORD value) {
    WindowClass* cls = class_of(window);
    if (!cls) return 0;
    // Casts to the type of the field it is given, so one lambda serves fields of different types.
    auto swap = [value](auto& field) {
        WORD old = static_cast<WORD>(field);
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        return old;
    };
    switch (index) {
    case GCW_HBRBACKGROUND: return swap(cls->background);
    case GCW_HCURSOR: return swap(cls->cursor);
    case GCW_HICON: return swap(cls->icon);
    case GCW_STYLE: return swap(cls->style);
    }
    return extra_in_range<WORD>(cls->extra, index) ? write_extra<WORD>(cls->extra, index, value) : 0;
}

LONG GetClassLong(HWND window, int index) {
    WindowClass* cls = class_of(window);
    if (!cls) return 0;
    // Inside, the procedure is a native pointer; callers see a LONG made by MakeProcInstance,
    // which SetClassLong turns back with ProcPointerAs.
    if (index == GCL_WNDPROC) return static_cast<LONG>(MakeProcInstance(cls->proc, cls->instance));
    if (index == GCL_MENUNAME) return 0;
    return extra_in_range<LONG>(cls->extra, index) ? read_extra<LONG>(cls->extra, index) : 0;
}

LONG SetClassLong(HWND window, int index, LONG value) {
    WindowClass* cls = class_of(window);
    if (!cls) return 0;
    if (index == GCL_WNDPROC) {
        auto proc = ProcPointerAs<std::remove_pointer_t<WNDPROC>>(static_cast<FARPROC>(value));
        // A value that resolves to no procedure leaves the class as it was.
        if (proc == nullptr) return 0;
        LONG old = static_cast<LONG>(MakeProcInstance(cls->proc, cls->instance));
        cls->proc = proc;
        return old;
    }
    return extra_in_range<LONG>(cls->extra, index) ? write_extra<LONG>(cls->extra, index, value) : 0;
}

