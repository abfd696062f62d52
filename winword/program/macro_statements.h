// The program's own statements and functions for macros, those that take
// arguments or give a value: Insert, CharLeft, Selection$(), FileOpen
// .Name = ..., FileSaveAs, Style, Font, ToolsMacro, AddAddIn,
// ToolsCustomizeMenus, ... A built-in command without arguments (FileSave,
// EditSelectAll) runs from the table of built-in commands instead.
#pragma once

#include <string_view>

#include "macro/macro_host.h"

namespace winword {

class WordApp;

struct MacroStatement {
    const char* name;
    macro::Value (*run)(WordApp& app, const macro::CommandArguments& arguments);
};

// By name without regard to case; null when the program has none.
const MacroStatement* find_macro_statement(std::string_view name);

}  // namespace winword
