// The word processor's menus as its customisation sees them: three menu
// types (0 with a document open, 1 without, 2 the shortcut menus), each a
// list of numbered menus, each a list of items that run named commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace winword {

enum class MenuType { WithDocument = 0, NoDocument = 1, Shortcut = 2 };

// The command name under which the menus know a separator item.
inline constexpr const char* kSeparatorCommand = "(Separator)";

struct MenuItem {
    std::string text;     // with '&' mnemonics and a tab before the shortcut text
    std::string command;  // built-in command, add-in function or macro; kSeparatorCommand
    // The add-in in whose context the item was added (0: the user's own):
    // such an item lasts as long as the add-in is loaded and is not kept.
    unsigned short addin = 0;
    bool is_separator() const { return command == kSeparatorCommand; }
};

struct Menu {
    int number = 0;  // from 1
    std::string name;
    std::vector<MenuItem> items;
    bool customised = false;
};

class MenuSet {
public:
    // The menus of a fresh installation.
    static MenuSet defaults();

    std::vector<Menu>& menus(MenuType type) { return menus_[static_cast<int>(type)]; }
    const std::vector<Menu>& menus(MenuType type) const { return menus_[static_cast<int>(type)]; }
    Menu* find(MenuType type, int number);
    // By name, without regard to case or '&' marks.
    Menu* find(MenuType type, const std::string& name);

    // Adds an item (position from 1; -1 or past the end appends). False
    // when the menu does not exist.
    bool add_item(MenuType type, const std::string& menu, MenuItem item, int position);
    // Removes the last item of the menu that runs `command`; false when none does.
    bool remove_item(MenuType type, const std::string& menu, const std::string& command);
    // Removes every item that came with add-in `addin`; true when there was one.
    bool remove_items_of_addin(unsigned short addin);

private:
    std::vector<Menu> menus_[3];
};

// Names compare without regard to case and without '&' marks.
bool same_menu_name(const std::string& a, const std::string& b);

}  // namespace winword
