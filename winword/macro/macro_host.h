// What a running macro needs of the program it runs in: the user's
// dialogs and status line, interruption, and the program's own commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "macro/values.h"

namespace winword::macro {

// The arguments of a command: positional ones, then named ones
// (".Name = ..."). The accessors throw the language's errors (type
// mismatch, a missing argument) for the command to pass on.
struct CommandArguments {
    std::vector<Value> positional;
    std::vector<std::pair<std::string, Value>> fields;

    bool empty() const { return positional.empty() && fields.empty(); }
    // A named argument, or else the positional one at `index` (-1: none).
    const Value* find(std::string_view field, int index = -1) const;
    std::string text(std::string_view field, int index = -1) const;
    double number(std::string_view field, int index = -1) const;
    std::optional<std::string> optional_text(std::string_view field, int index = -1) const;
    std::optional<double> optional_number(std::string_view field, int index = -1) const;
    // Fails unless every named argument is one of `known`.
    void only_fields(std::initializer_list<std::string_view> known) const;
    void most_positional(std::size_t count) const;
};

class MacroHost {
public:
    virtual ~MacroHost() = default;

    // A message box with the MB_ style bits; the ID of the button chosen.
    virtual int message_box(const std::string& text, const std::string& title, unsigned style) = 0;
    // Empty when the user cancels.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& initial) = 0;
    virtual void show_status(const std::string& text) = 0;
    virtual void beep() = 0;
    // Asked every few thousand statements: true stops the macro (the user
    // pressed Escape).
    virtual bool interrupted() = 0;

    // The program's commands, by name: whether there is one, and running it.
    // A command that gives a value is named with `$` for a string.
    virtual bool has_command(std::string_view name) = 0;
    // Throws a MacroError when the command fails.
    virtual Value run_command(std::string_view name, const CommandArguments& arguments) = 0;
};

}  // namespace winword::macro
