#include "commands/dispatcher.h"

namespace winword {

namespace {

const CommandTable& table() {
    static const CommandTable commands = [] {
        CommandTable t;
        add_application_commands(t);
        add_menu_commands(t);
        add_editing_commands(t);
        add_language_commands(t);
        add_toolbar_commands(t);
        add_font_commands(t);
        add_command_list_commands(t);
        add_action_commands(t);
        add_style_commands(t);
        add_document_commands(t);
        return t;
    }();
    return commands;
}

}  // namespace

WORD dispatch(Session& session, WORD command, WORD options, WORD count, WordArgument* arguments,
              WordArgument* result) {
    auto it = table().find(command);
    if (it == table().end()) return kUnknownCommand;
    if (count > kMostArguments || (count > 0 && arguments == nullptr)) return kBadArgumentCount;
    // Functions take options 2 (0 is accepted too); commands 0 or 2.
    if (options != kWordOptionsRun && options != kWordOptionsReadOnly) return kBadValue;
    CommandCall call(command, options, std::span<WordArgument>(arguments, count), result);
    return it->second(session, call);
}

}  // namespace winword
