// Menu handles: making, finding and destroying menus, and finding items.
#include <cctype>
#include <memory>
#include <set>

#include "menu.h"

namespace plat::menus {

// Null for a handle that names no live menu. The pointer must not be used after the menu is
// destroyed, so code that may have caused that looks the handle up again.
Menu* find_menu(HMENU handle) { return handles().find<Menu>(handle, ObjectKind::Menu); }

HMENU make_menu(bool popup) {
    auto menu = std::make_shared<Menu>();
    menu->popup = popup;
    return handles().add(ObjectKind::Menu, menu);
}

namespace {

// Popups can be put into more than one menu, even into themselves; each
// is destroyed once.
void destroy_tree(HMENU handle, std::set<HMENU>& done) {
    // A handle met for the second time ends the descent, which also stops a popup that contains
    // itself.
    if (!done.insert(handle).second) return;
    Menu* menu = find_menu(handle);
    if (!menu) return;
    // The handles are copied out first, because removing the menu can free the item list they
    // stand in.
    std::vector<HMENU> popups;
    for (const MenuItem& item : menu->items)
        if (item.is_popup()) popups.push_back(item.popup);
    handles().remove(handle, ObjectKind::Menu);
    for (HMENU popup : popups) destroy_tree(popup, done);
}

// Searches depth first and takes the first match, so with duplicate ids an item in an early popup
// wins over a later one in the outer menu. `seen` keeps menus that contain each other from
// recursing without end.
ItemPlace find_by_command(HMENU handle, UINT command, std::set<HMENU>& seen) {
    Menu* menu = find_menu(handle);
    if (!menu || !seen.insert(handle).second) return {};
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (!item.is_popup() && item.id == command) return {menu, handle, static_cast<int>(i)};
        if (item.is_popup()) {
            // An item that opens a popup has no command of its own; it is found by its popup's
            // handle.
            if (item.popup == command) return {menu, handle, static_cast<int>(i)};
            if (ItemPlace inner = find_by_command(item.popup, command, seen)) return inner;
        }
    }
    return {};
}

}  // namespace

ItemPlace find_item(HMENU handle, UINT item, UINT flags) {
    Menu* menu = find_menu(handle);
    if (!menu) return {};
    if (flags & MF_BYPOSITION) {
        // A position counts in this menu alone; popups are not searched.
        if (item >= menu->items.size()) return {};
        return {menu, handle, static_cast<int>(item)};
    }
    std::set<HMENU> seen;
    return find_by_command(handle, item, seen);
}

// Without a tab, find answers npos and substr takes the whole text. "&Open\tCtrl+O" gives "&Open"
// here and "Ctrl+O" from accelerator_of.
std::string label_of(const MenuItem& item) { return item.text.substr(0, item.text.find('\t')); }

std::string accelerator_of(const MenuItem& item) {
    const std::size_t tab = item.text.find('\t');
    return tab == std::string::npos ? std::string{} : item.text.substr(tab + 1);
}

// "Save && E&xit" gives 'X': the pair is skipped and the single '&' counts. One at the very end
// has no letter after it and is ignored; 0 means no mnemonic.
char mnemonic_of(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;  // "&&" is a plain '&'
            continue;
        }
        // toupper is undefined for negative values, which letters above 127 would be where char is
        // signed.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

}  // namespace plat::menus

using namespace plat::menus;

HMENU CreateMenu() { return make_menu(false); }

HMENU CreatePopupMenu() { return make_menu(true); }

BOOL DestroyMenu(HMENU menu) {
    // destroy_tree passes over dead handles silently, so the failure has to be noticed here.
    if (!find_menu(menu)) return FALSE;
    std::set<HMENU> done;
    destroy_tree(menu, done);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return find_menu(menu) ? TRUE : FALSE; }
