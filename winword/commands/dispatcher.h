// The table from command number to handler behind the command entry point.
#pragma once

#include <unordered_map>

#include "commands/command_call.h"
#include "session.h"

namespace winword {

using CommandHandler = WORD (*)(Session& session, const CommandCall& call);
using CommandTable = std::unordered_map<WORD, CommandHandler>;

// The most argument records a call may carry.
constexpr WORD kMostArguments = 34;

// Checks the call's shape and runs its handler; an unknown command or a
// malformed call answers an error, never touching the records.
WORD dispatch(Session& session, WORD command, WORD options, WORD count, WordArgument* arguments,
              WordArgument* result);

// Each group of commands adds its handlers.
void add_application_commands(CommandTable& table);
void add_menu_commands(CommandTable& table);
void add_editing_commands(CommandTable& table);
void add_language_commands(CommandTable& table);
void add_toolbar_commands(CommandTable& table);
void add_font_commands(CommandTable& table);
void add_command_list_commands(CommandTable& table);
void add_action_commands(CommandTable& table);
void add_style_commands(CommandTable& table);
void add_document_commands(CommandTable& table);

}  // namespace winword
