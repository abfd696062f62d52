/*
 * Builds Windows menus from the menu model and numbers the items by position in a shared list of
 * commands, so command_of can turn a chosen number back into its command.
 */
#include "program/menu_bar.h"

#include <algorithm>

#include "win16/win16.h"

namespace winword {

// A command seen before keeps its number, and a new one goes at the end: the third different
// command gets 1002. The list does not shrink, so numbers in menus already built stay good.
UINT MenuCommands::id_for(const std::string& command) {
    auto it = std::find(commands_.begin(), commands_.end(), command);
    if (it == commands_.end()) it = commands_.insert(commands_.end(), command);
    return kFirstId + static_cast<UINT>(it - commands_.begin());
}

std::string MenuCommands::command_of(UINT id) const {
    if (id < kFirstId || static_cast<std::size_t>(id - kFirstId) >= commands_.size()) return {};
    return commands_[id - kFirstId];
}

HMENU MenuCommands::build_popup(const Menu& menu) {
    HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : menu.items) {
        if (item.is_separator()) AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
        else append(popup, item.text, item.command);
    }
    return popup;
}

void MenuCommands::append(HMENU popup, const std::string& text, const std::string& command) {
    AppendMenu(popup, MF_STRING, id_for(command), text.c_str());
}

HMENU MenuCommands::build_bar(const std::vector<Menu>& menus) {
    HMENU bar = CreateMenu();
    for (const Menu& menu : menus) AppendMenu(bar, MF_POPUP, build_popup(menu), menu.name.c_str());
    return bar;
}

}  // namespace winword
