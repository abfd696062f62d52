// Adding, changing and taking out menu items.
#include <optional>

#include "menu.h"

using namespace plat;
using namespace plat::menus;

namespace {

// Pointers below this never point at text: they carry a number.
bool is_number(LPCSTR p) { return p != nullptr && IS_INTRESOURCE(p); }

// An item as AppendMenu, InsertMenu and ModifyMenu describe it.
std::optional<MenuItem> describe(UINT flags, UINT id_or_popup, LPCSTR new_item) {
    MenuItem item;
    item.flags = flags & kKeptItemFlags;
    if (flags & MF_POPUP) {
        // With MF_POPUP the id is a menu handle and must belong to a live menu. An empty answer
        // makes the callers return FALSE before they have changed anything.
        if (!find_menu(id_or_popup)) return std::nullopt;
        item.popup = id_or_popup;
    }
    item.id = id_or_popup;
    if (flags & MF_SEPARATOR) {
        // A separator wins over the other kinds and drops its popup, so taking it out later
        // destroys no menu. The handle has been checked by then: MF_SEPARATOR with MF_POPUP and a
        // dead handle still fails.
        item.flags &= ~(MF_POPUP | MF_BITMAP | MF_OWNERDRAW);
        item.popup = 0;
        return item;
    }
    if (flags & MF_BITMAP) {
        // The bitmap handle travels in the low word of the pointer: 0x00120034 gives handle
        // 0x0034.
        item.bitmap = static_cast<HBITMAP>(reinterpret_cast<std::uintptr_t>(new_item) & 0xFFFF);
        return item;
    }
    if (flags & MF_OWNERDRAW) {
        // The owner's value is kept uninterpreted. This has to come before the is_number test,
        // which would refuse a small value such as 5.
        item.item_data = reinterpret_cast<LPARAM>(new_item);
        return item;
    }
    // Only text items get here. A null pointer passes and leaves the text empty.
    if (is_number(new_item)) return std::nullopt;
    if (new_item) item.text = new_item;
    return item;
}

BOOL insert_at(HMENU handle, Menu& menu, std::size_t position, UINT flags, UINT id_or_popup, LPCSTR new_item) {
    std::optional<MenuItem> item = describe(flags, id_or_popup, new_item);
    if (!item) return FALSE;
    // A position past the end appends: 65535 in a menu of three items becomes 3.
    if (position > menu.items.size()) position = menu.items.size();
    menu.items.insert(menu.items.begin() + static_cast<std::ptrdiff_t>(position), std::move(*item));
    menu_changed(handle);
    return TRUE;
}

BOOL take_out(HMENU menu, UINT position, UINT flags, bool destroy_popup) {
    ItemPlace place = find_item(menu, position, flags);
    if (!place) return FALSE;
    // A copy, because erasing ends the item in the list while its popup handle is still needed.
    const MenuItem item = *place.item();
    place.menu->items.erase(place.menu->items.begin() + place.position);
    // The popup may itself contain this menu, and then the menu is destroyed along with it. From
    // here on only the copy and the handle are used, not place.menu.
    if (destroy_popup && item.is_popup()) DestroyMenu(item.popup);
    menu_changed(place.handle);
    return TRUE;
}

}  // namespace

BOOL AppendMenu(HMENU menu, UINT flags, UINT id_or_popup, LPCSTR new_item) {
    Menu* m = find_menu(menu);
    if (!m) return FALSE;
    return insert_at(menu, *m, m->items.size(), flags, id_or_popup, new_item);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR new_item) {
    Menu* m = find_menu(menu);
    if (!m) return FALSE;
    if (flags & MF_BYPOSITION) return insert_at(menu, *m, position, flags, id_or_popup, new_item);
    // A search by command also goes into popups, so the new item lands in front of the found one,
    // in whichever menu holds it.
    ItemPlace place = find_item(menu, position, flags);
    if (!place) return FALSE;
    return insert_at(place.handle, *place.menu, static_cast<std::size_t>(place.position), flags, id_or_popup,
                     new_item);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id_or_popup, LPCSTR new_item) {
    ItemPlace place = find_item(menu, position, flags);
    if (!place) return FALSE;
    // Built before the old item is touched, so a bad description leaves the menu as it was.
    std::optional<MenuItem> changed = describe(flags, id_or_popup, new_item);
    if (!changed) return FALSE;
    MenuItem& item = *place.item();
    // Read before the assignment below overwrites the item.
    const HMENU old_popup = item.is_popup() ? item.popup : HMENU{0};
    // describe knows nothing of check pictures; without these two lines a changed item would lose
    // them.
    changed->checked_picture = item.checked_picture;
    changed->unchecked_picture = item.unchecked_picture;
    item = std::move(*changed);
    // The popup an item held goes with it, unless the item keeps it.
    if (old_popup && old_popup != item.popup) DestroyMenu(old_popup);
    menu_changed(place.handle);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return take_out(menu, position, flags, true); }

// The popup of a removed item stays alive, and the caller has to destroy it or put it into another
// menu.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return take_out(menu, position, flags, false); }
