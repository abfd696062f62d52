// Window text (through WM_GETTEXT and WM_SETTEXT) and properties.
#include <algorithm>

#include "names.h"
#include "state.h"
#include "window.h"

using namespace plat;
using namespace plat::user;

// The text comes from the window's own procedure through WM_GETTEXT, so a window may supply text
// that it does not store.
int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the caller finds a valid empty string when the handle is no window.
    buffer[0] = '\0';
    if (!IsWindow(hwnd)) return 0;
    // A larger size is passed as 0xFFFF. Cut to 16 bits instead, 70000 would turn into 4464.
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

void SetWindowText(HWND hwnd, LPCSTR text) { SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

namespace {

// The pointer leads into the window itself, so it must not be kept beyond the window's life. Null
// means there is no such window.
std::vector<WindowProperty>* props_of(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? &w->props : nullptr;
}

auto find_prop(std::vector<WindowProperty>& props, const std::string& key) {
    return std::find_if(props.begin(), props.end(), [&](const WindowProperty& p) { return same_name(p.name, key); });
}

}  // namespace

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    auto* props = props_of(hwnd);
    const std::string key = name_key(name);
    if (!props || key.empty()) return FALSE;
    // An existing entry is overwritten, so a name occurs at most once in a window's list and the
    // find in GetProp and RemoveProp is unambiguous.
    if (auto it = find_prop(*props, key); it != props->end()) it->data = data;
    else props->push_back({key, data});
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    auto* props = props_of(hwnd);
    const std::string key = name_key(name);
    if (!props || key.empty()) return 0;
    auto it = find_prop(*props, key);
    return it == props->end() ? 0 : it->data;
}

// Hands the stored handle back to the caller and frees only the list entry; 0 means nothing was
// found.
HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    auto* props = props_of(hwnd);
    const std::string key = name_key(name);
    if (!props || key.empty()) return 0;
    auto it = find_prop(*props, key);
    if (it == props->end()) return 0;
    HANDLE data = it->data;
    props->erase(it);
    return data;
}

// Returns -1 when there is nothing to enumerate, otherwise the last result of the callback. A
// result of 0 ends the walk early.
int EnumProps(HWND hwnd, PROPENUMPROC proc) {
    auto* props = props_of(hwnd);
    if (!props || !proc || props->empty()) return -1;
    // A copy: the callback may remove the property it is given.
    std::vector<WindowProperty> copy = *props;
    int last = -1;
    for (const WindowProperty& p : copy) {
        LPCSTR name = p.name.c_str();
        // A property set by atom is reported as that atom rather than as text. A text name points
        // into the copy, so it is good only until this function returns.
        if (WORD atom = 0; atom_of_key(p.name, &atom)) name = MAKEINTRESOURCE(atom);
        last = proc(hwnd, name, p.data);
        if (!last) break;
    }
    return last;
}
