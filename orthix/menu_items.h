// The speller's items in the word processor's shortcut menus, through the
// word processor's own menu customisation.
#pragma once

namespace orthix {

// The shortcut menus that carry the items, in the order they are processed.
inline constexpr int kMenuCodes[] = {221, 218, 209, 215, 222, 211};

// Removes the speller's items (and then one separator) from one menu.
void remove_items(int menu_code);
// Appends the separator, the five placeholders and the two tool items.
void add_items(int menu_code);
// Both over every menu, in order: removing first, so nothing is doubled.
void reinstall_items();
void remove_all_items();

}  // namespace orthix
