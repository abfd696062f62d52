// Reading and customising the menus.
#include "commands/dispatcher.h"

namespace winword {

namespace {

std::optional<MenuType> menu_type(std::optional<short> value) {
    if (!value || *value < 0 || *value > 2) return std::nullopt;
    return static_cast<MenuType>(*value);
}

// The menu named by the string at `name_index` and the type at `name_index + 1`.
Menu* named_menu(Session& session, const CommandCall& call, std::size_t name_index) {
    auto name = call.string_at(name_index);
    auto type = menu_type(call.short_at(name_index + 1));
    return name && type ? session.menus().find(*type, *name) : nullptr;
}

// An item by its number from 1.
const MenuItem* item_of(Menu* menu, std::optional<short> number) {
    if (menu == nullptr || !number || *number < 1 || static_cast<std::size_t>(*number) > menu->items.size())
        return nullptr;
    return &menu->items[static_cast<std::size_t>(*number - 1)];
}

// 33088: menu type, menu number -> the menu's name.
WORD menu_name(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    auto type = menu_type(call.short_at(0));
    auto number = call.short_at(1);
    if (!type || !number) return kBadArgumentType;
    Menu* menu = session.menus().find(*type, *number);
    if (menu == nullptr) return kNotFound;
    return call.set_string_result(menu->name) ? kDone : kBadResultRecord;
}

// 33085: menu name, type, item number, 0 -> the item's text (a separator
// answers the name separators go by).
WORD item_text(Session& session, const CommandCall& call) {
    if (call.count() != 4 && call.count() != 3) return kBadArgumentCount;
    const MenuItem* item = item_of(named_menu(session, call, 0), call.short_at(2));
    if (item == nullptr) return kNotFound;
    return call.set_string_result(item->is_separator() ? item->command : item->text) ? kDone : kBadResultRecord;
}

// 33086: menu name, type, item number -> the command the item runs.
WORD item_command(Session& session, const CommandCall& call) {
    if (call.count() != 3) return kBadArgumentCount;
    const MenuItem* item = item_of(named_menu(session, call, 0), call.short_at(2));
    if (item == nullptr) return kNotFound;
    return call.set_string_result(item->command) ? kDone : kBadResultRecord;
}

// 33089: menu name, type -> the number of items.
WORD item_count(Session& session, const CommandCall& call) {
    if (call.count() != 2) return kBadArgumentCount;
    Menu* menu = named_menu(session, call, 0);
    if (menu == nullptr) return kNotFound;
    return call.set_short_result(static_cast<short>(menu->items.size())) ? kDone : kBadResultRecord;
}

// Fields of command 433.
enum : WORD {
    kFieldCommand = 1,
    kFieldContext = 3,
    kFieldMenu = 7,
    kFieldText = 8,
    kFieldPosition = 43,
    kFieldIsAddin = 152,
    kFieldAdd = 328,
    kFieldRemove = 441,
    kFieldMenuType = 684,
};

// 433: adds (field 328 = 1) or removes (field 441 = 1) a menu item.
WORD customise_menu(Session& session, const CommandCall& call) {
    if (!call.carry_out()) return kDone;  // nothing of this record reads back
    auto menu = call.string_field(kFieldMenu);
    auto command = call.string_field(kFieldCommand);
    auto type = menu_type(call.short_field(kFieldMenuType));
    if (!menu || !command || !type) return kMissingField;
    if (call.short_field(kFieldRemove).value_or(0) == 1) {
        if (!session.menus().remove_item(*type, *menu, *command)) return kNotFound;
    } else if (call.short_field(kFieldAdd).value_or(0) == 1) {
        auto text = call.string_field(kFieldText);
        if (!text) return kMissingField;
        const int position = call.short_field(kFieldPosition).value_or(-1);
        const auto context = static_cast<WORD>(call.short_field(kFieldContext).value_or(0));
        MenuItem item{*text, *command, session.is_addin(context) ? context : WORD{0}};
        if (!session.menus().add_item(*type, *menu, std::move(item), position)) return kNotFound;
    } else {
        return kMissingField;
    }
    if (session.view()) session.view()->menus_changed(*type);
    return kDone;
}

}  // namespace

void add_menu_commands(CommandTable& table) {
    table[33088] = menu_name;
    table[33085] = item_text;
    table[33086] = item_command;
    table[33089] = item_count;
    table[433] = customise_menu;
}

}  // namespace winword
