// The program's menus built from the session's menu model: the menu bar of
// the main window and the shortcut menus, each item numbered by the
// command it runs.
#pragma once

#include <string>
#include <vector>

#include "model/menus.h"
#include "win16/types.h"

namespace winword {

class MenuCommands {
public:
    // The first item number; the numbers below belong to the system.
    static constexpr UINT kFirstId = 1000;

    HMENU build_bar(const std::vector<Menu>& menus);
    HMENU build_popup(const Menu& menu);
    // One more item of a popup, numbered by its command.
    void append(HMENU popup, const std::string& text, const std::string& command);
    // The command of an item number; empty for a number that is none of ours.
    std::string command_of(UINT id) const;

private:
    UINT id_for(const std::string& command);
    std::vector<std::string> commands_;
};

}  // namespace winword
