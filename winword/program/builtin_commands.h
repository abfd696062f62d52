// The word processor's built-in commands, known by name: what each one runs
// and whether it can run at the moment (menu items and buttons of a command
// that cannot run are greyed).
#pragma once

#include <span>
#include <string_view>

namespace winword {

class WordApp;

struct BuiltinCommand {
    const char* name;
    // Null for a command the program knows by name but does not carry out.
    void (*run)(WordApp& app) = nullptr;
    // Null when the command can run whenever the program carries it out.
    bool (*can_run)(WordApp& app) = nullptr;
    // What the command does, for the status line; null when nothing shows it.
    const char* description = nullptr;
    // For a command that switches something on and off: whether it is on
    // (its button shows latched down); null for other commands.
    bool (*is_on)(WordApp& app) = nullptr;
};

// Every built-in command, in a fixed order (the command lists show it).
std::span<const BuiltinCommand> builtin_commands();
// By name without regard to case; null for a name that is no built-in command.
const BuiltinCommand* find_builtin_command(std::string_view name);

}  // namespace winword
