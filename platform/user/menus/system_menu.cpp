/*
 * Builds and hands out system menus, the popups with Restore, Move, Size and Close. A window opens
 * the shared default until it asks for a copy through the provider that install_system_menus
 * registers; from then on system_menu_of answers that copy. Both kinds come from make_default and
 * one item table, and the handles live in a per-boot record.
 */
#include "system_menu.h"

#include <map>
#include <memory>

#include "../dialogs/per_boot.h"
#include "../window.h"
#include "menu_bar.h"
#include "nonclient.h"
#include "platform/system.h"
#include "platform/window_system.h"

using namespace plat;
using namespace plat::menus;

namespace {

struct SystemItem {
    UINT command;
    const char* text;
};
constexpr UINT kSeparator = 0;
constexpr SystemItem kSystemItems[] = {
    {SC_RESTORE, "&Restore"},       {SC_MOVE, "&Move"},           {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"},     {SC_MAXIMIZE, "Ma&ximize"},   {kSeparator, nullptr},
    {SC_CLOSE, "&Close\tAlt+F4"},   {SC_TASKLIST, "S&witch To...\tCtrl+Esc"},
};

// The weak reference tells the window the copy was made for from a later one that got the same
// handle.
struct OwnCopy {
    std::weak_ptr<user::Window> window;
    HMENU menu = 0;
};

struct SystemMenus {
    HMENU shared = 0;
    std::map<HWND, OwnCopy> copies;
};

SystemMenus& system_menus() { return user::per_boot<SystemMenus>(); }

HMENU make_default() {
    const HMENU menu = make_menu(true);
    if (!menu) return 0;
    find_menu(menu)->system = true;
    for (const SystemItem& item : kSystemItems) {
        if (item.command == kSeparator) AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        else AppendMenu(menu, MF_STRING, item.command, item.text);
    }
    return menu;
}

// The window's own copy, when it still belongs to this very window.
HMENU own_copy(HWND window) {
    auto& copies = system_menus().copies;
    auto found = copies.find(window);
    if (found == copies.end()) return 0;
    const std::shared_ptr<user::Window> alive = found->second.window.lock();
    // A copy counts only while its window lives, the handle still names that window and the menu
    // exists; otherwise the entry is dropped, so a reused handle inherits nothing.
    if (!alive || alive.get() != user::find_window(window) || !find_menu(found->second.menu)) {
        copies.erase(found);
        return 0;
    }
    return found->second.menu;
}

HMENU provide(HWND window, BOOL revert) {
    HMENU copy = own_copy(window);
    // Reverting answers 0 and leaves the window on the shared default.
    if (revert) {
        if (copy) DestroyMenu(copy);
        system_menus().copies.erase(window);
        return 0;
    }
    if (copy) return copy;
    copy = make_default();
    if (copy) system_menus().copies[window] = {user::share_window(window), copy};
    return copy;
}

}  // namespace

namespace plat::menus {

void install_system_menus() { user::set_system_menu_provider(provide); }

void destroy_window_menus(HWND window) {
    if (HMENU bar = bar_menu_of(window)) DestroyMenu(bar);
    // Comes before the erase, since own_copy finds the menu through the entry.
    if (HMENU copy = own_copy(window)) DestroyMenu(copy);
    system_menus().copies.erase(window);
}

HMENU system_menu_of(HWND window) {
    if (HMENU copy = own_copy(window)) return copy;
    SystemMenus& menus = system_menus();
    // Made on first use, and again once a program has destroyed it.
    if (!find_menu(menus.shared)) menus.shared = make_default();
    return menus.shared;
}

// A minimized window with both boxes gets Restore, Move and Maximize, while Size and Minimize are
// grey. SC_CLOSE has no rule, so its state stays as it is.
void refresh_system_menu(HWND window, HMENU menu) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const bool iconic = (style & WS_MINIMIZE) != 0, zoomed = (style & WS_MAXIMIZE) != 0;
    const struct {
        UINT command;
        bool allowed;
    } rules[] = {
        {SC_RESTORE, iconic || zoomed},
        {SC_MOVE, !zoomed},
        {SC_SIZE, (style & WS_THICKFRAME) && !iconic && !zoomed},
        {SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic},
        {SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed},
    };
    for (const auto& rule : rules) EnableMenuItem(menu, rule.command, MF_BYCOMMAND | (rule.allowed ? MF_ENABLED : MF_GRAYED));
}

}  // namespace plat::menus
