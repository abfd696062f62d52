#include "shown_texts.h"

#include <functional>
#include <string>

#include "platform/window_system.h"
#include "win16/win16.h"

namespace velm::desktop {

namespace {

constexpr int kTextRoom = 1024;

std::string text_of(HWND window) {
    char text[kTextRoom] = "";
    GetWindowText(window, text, sizeof text);
    return text;
}

std::string class_of(HWND window) {
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

// A label as the user reads it: "Save &As..." shows as "Save As...".
std::string without_mnemonics(const std::string& label) {
    std::string shown;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        shown += label[i];
    }
    return shown;
}

// Does `label` hold `text`, as it is written or as it shows?
bool holds(const std::string& label, std::string_view text) {
    return label.find(text) != std::string::npos || without_mnemonics(label).find(text) != std::string::npos;
}

// Calls `visit` for every visible window, top-level windows and their
// descendants, until it answers true.
bool any_visible(HWND first, const std::function<bool(HWND)>& visit) {
    for (HWND window = first; window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window)) continue;
        if (visit(window) || any_visible(GetWindow(window, GW_CHILD), visit)) return true;
    }
    return false;
}

// The items of a list box or of a combo box that keeps strings.
bool list_item_holds(HWND window, std::string_view text) {
    const std::string name = class_of(window);
    const bool list = lstrcmpi(name.c_str(), "ListBox") == 0;
    if (!list && lstrcmpi(name.c_str(), "ComboBox") != 0) return false;
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const DWORD owner_drawn = list ? (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)
                                   : (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
    const DWORD has_strings = list ? LBS_HASSTRINGS : CBS_HASSTRINGS;
    if ((style & owner_drawn) && !(style & has_strings)) return false;
    const UINT count_message = list ? LB_GETCOUNT : CB_GETCOUNT;
    const UINT length_message = list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
    const UINT text_message = list ? LB_GETTEXT : CB_GETLBTEXT;
    const LRESULT count = SendMessage(window, count_message, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto index = static_cast<WPARAM>(i);
        const LRESULT length = SendMessage(window, length_message, index, 0);
        if (length < 0 || length >= kTextRoom) continue;
        std::string item(static_cast<std::size_t>(length) + 1, '\0');
        if (SendMessage(window, text_message, index, reinterpret_cast<LPARAM>(item.data())) < 0) continue;
        if (item.find(text) != std::string::npos) return true;
    }
    return false;
}

// The items of the popup menu that `window` shows, if it shows one.
bool menu_item_holds(HWND window, std::string_view text) {
    const HMENU menu = plat::user::menu_of_popup_window(window);
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        char item[kTextRoom] = "";
        GetMenuString(menu, static_cast<UINT>(i), item, sizeof item, MF_BYPOSITION);
        if (holds(item, text)) return true;
    }
    return false;
}

}  // namespace

bool window_shown(std::string_view caption) {
    for (HWND window = GetTopWindow(0); window; window = GetWindow(window, GW_HWNDNEXT))
        if (IsWindowVisible(window) && text_of(window) == caption) return true;
    return false;
}

bool text_shown(std::string_view text) {
    return any_visible(GetTopWindow(0), [text](HWND window) {
        return holds(text_of(window), text) || holds(plat::user::message_box_text(window), text) ||
               list_item_holds(window, text) || menu_item_holds(window, text);
    });
}

}  // namespace velm::desktop
