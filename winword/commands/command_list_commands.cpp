// The lists of commands a user can give a button or a key: the macros
// and add-in commands, and all of them with the built-in commands.
#include "commands/dispatcher.h"

namespace winword {

namespace {

// Which list a call names: its optional arguments context (0 or 1), all
// (1 = with the built-in commands) and global (1 = the add-ins' commands).
struct ListChoice {
    bool all = false;
    bool global = false;
};

std::optional<ListChoice> list_choice(const CommandCall& call, std::size_t first) {
    bool flags[3] = {false, false, false};
    for (std::size_t i = first; i < call.count(); ++i) {
        auto value = call.short_at(i);
        if (!value || (*value != 0 && *value != 1)) return std::nullopt;
        flags[i - first] = *value == 1;
    }
    return ListChoice{flags[1], flags[2]};
}

// The whole list runs: the macros of the active document's own template,
// the global ones (NORMAL.DOT's macros and the add-ins' commands), the
// built-in commands.
struct CommandLists {
    std::vector<std::string> template_macros;
    std::vector<std::string> global_commands;
    std::size_t builtins = 0;

    std::size_t count(ListChoice choice) const {
        if (choice.all) return template_macros.size() + global_commands.size() + builtins;
        return choice.global ? global_commands.size() : template_macros.size();
    }
};

CommandLists lists_of(Session& session) {
    CommandLists lists;
    Template& normal = session.templates().normal();
    if (Document* document = session.active_document(); document && &session.template_of(*document) != &normal)
        for (const MacroEntry& macro : session.template_of(*document).macros().entries())
            lists.template_macros.push_back(macro.name);
    for (const MacroEntry& macro : normal.macros().entries()) lists.global_commands.push_back(macro.name);
    for (const RegisteredFunction& function : session.functions()) lists.global_commands.push_back(function.name);
    if (session.view()) lists.builtins = session.view()->builtin_command_count();
    return lists;
}

// The name at `index` (from 0) of the chosen list.
std::string name_in(Session& session, const CommandLists& lists, ListChoice choice, std::size_t index) {
    if (!choice.all) return choice.global ? lists.global_commands[index] : lists.template_macros[index];
    if (index < lists.template_macros.size()) return lists.template_macros[index];
    index -= lists.template_macros.size();
    if (index < lists.global_commands.size()) return lists.global_commands[index];
    return session.view()->builtin_command_name(index - lists.global_commands.size());
}

// 32951: the number of commands in a list.
WORD command_count(Session& session, const CommandCall& call) {
    if (call.count() > 3) return kBadArgumentCount;
    const std::optional<ListChoice> choice = list_choice(call, 0);
    if (!choice) return kBadArgumentType;
    const std::size_t count = lists_of(session).count(*choice);
    return call.set_short_result(static_cast<short>(count)) ? kDone : kBadResultRecord;
}

// 32952: a command's name by its number from 1 in a list.
WORD command_name(Session& session, const CommandCall& call) {
    if (call.count() < 1 || call.count() > 4) return kBadArgumentCount;
    auto number = call.short_at(0);
    const std::optional<ListChoice> choice = list_choice(call, 1);
    if (!number || !choice) return kBadArgumentType;
    const CommandLists lists = lists_of(session);
    if (*number < 1 || static_cast<std::size_t>(*number) > lists.count(*choice)) return kBadValue;
    const std::string name = name_in(session, lists, *choice, static_cast<std::size_t>(*number - 1));
    return call.set_string_result(name) ? kDone : kBadResultRecord;
}

// 33166: the text of a macro (the document's template's before
// NORMAL.DOT's); an add-in's command has none.
WORD macro_text(Session& session, const CommandCall& call) {
    if (call.count() != 1) return kBadArgumentCount;
    auto name = call.string_at(0);
    if (!name) return kBadArgumentType;
    if (const MacroPlace place = session.find_macro(*name)) return call.set_string_result(place.macro->text) ? kDone : kBadResultRecord;
    if (session.find_function(*name) == nullptr) return kNotFound;
    return call.set_string_result("") ? kDone : kBadResultRecord;
}

}  // namespace

void add_command_list_commands(CommandTable& table) {
    table[32951] = command_count;
    table[32952] = command_name;
    table[33166] = macro_text;
}

}  // namespace winword
