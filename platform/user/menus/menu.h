// The objects behind menu handles: a menu is a list of items, each a
// command, a separator, a picture or a popup (another menu).
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"
#include "win16/user.h"
#include "win16/user/menus.h"

namespace plat::menus {

// The bits of an item's flags that say what it is and how it stands; the
// naming bits (MF_BYPOSITION) and the operation bits are not kept.
constexpr UINT kKeptItemFlags = MF_GRAYED | MF_DISABLED | MF_BITMAP | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                                MF_MENUBREAK | MF_HILITE | MF_OWNERDRAW | MF_SEPARATOR | MF_HELP;
constexpr UINT kNoItem = 0xFFFF;

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;       // the command; for a popup its handle
    HMENU popup = 0;
    std::string text;  // may hold a tab and the accelerator text after it
    HBITMAP bitmap = 0;
    LPARAM item_data = 0;  // MF_OWNERDRAW
    SIZE measured{0, 0};   // what WM_MEASUREITEM answered for MF_OWNERDRAW
    HBITMAP checked_picture = 0;
    HBITMAP unchecked_picture = 0;

    bool is_popup() const { return (flags & MF_POPUP) != 0; }
    bool is_separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool selectable() const { return !is_separator(); }
    bool enabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

struct Menu : Object {
    std::vector<MenuItem> items;
    bool popup = false;  // made by CreatePopupMenu
    bool system = false;  // a system menu
};

Menu* find_menu(HMENU handle);
// Makes a menu and gives it a handle; 0 when the table is full.
HMENU make_menu(bool popup);

// Where an item named by position or by command lies. By command the
// search goes down into popups; a popup is also found by its handle.
struct ItemPlace {
    Menu* menu = nullptr;
    HMENU handle = 0;
    int position = -1;
    MenuItem* item() const { return menu ? &menu->items[static_cast<std::size_t>(position)] : nullptr; }
    explicit operator bool() const { return menu != nullptr; }
};
ItemPlace find_item(HMENU menu, UINT item, UINT flags);

// The text of an item up to the tab, and the accelerator text after it.
std::string label_of(const MenuItem& item);
std::string accelerator_of(const MenuItem& item);
// The character after a single '&', upper-cased; 0 when there is none.
char mnemonic_of(const std::string& text);

// A menu that changed while it is shown is drawn again.
void menu_changed(HMENU menu);

}  // namespace plat::menus
