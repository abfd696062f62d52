// The window and message-range filters of GetMessage and PeekMessage.
#pragma once

#include "window.h"

namespace plat::user {

// A filter window takes its own messages and its descendants'.
inline bool matches_window(HWND filter, HWND window) {
    if (filter == 0 || filter == window) return true;
    Window* w = find_window(window);
    return w != nullptr && is_descendant(*w, filter);
}

inline bool matches_range(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

}  // namespace plat::user
