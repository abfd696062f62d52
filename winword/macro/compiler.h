// Compiling a macro text into a program for the machine: a syntax error,
// an unknown name, a wrong number of arguments or a type mismatch is found
// here, before anything runs, with its line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "macro/macro_error.h"
#include "macro/program.h"

namespace winword::macro {

struct CompileResult {
    std::shared_ptr<const Program> program;
    std::optional<MacroError> error;
    bool ok() const { return program != nullptr; }
};

// Whether the program running the macro has a command of that name.
using CommandLookup = std::function<bool(std::string_view name)>;

CompileResult compile(std::string_view source, const CommandLookup& has_command);

}  // namespace winword::macro
