// The commands a toolbar button can run, as the macro assignment dialog
// lists them: the built-in list (Word's built-in commands, kept in a cache
// file beside the add-in, PIXBAR6.DAT, whose records are these entries) and
// the command list (macros and add-in commands, built-ins, fonts, styles,
// AutoText entries, ended by an entry of type 0).
#pragma once

#include "toolbar_edits.h"
#include "win16/types.h"

namespace pixbar6 {

enum CommandType : WORD {
    kAddinCommand = 8001,
    kAutoTextEntry = 8002,
    kBuiltInCommand = 8003,
    kFontEntry = 8004,
    kMacro = 8005,
    kStyleEntry = 8006,
};
constexpr WORD kFirstCommandType = kAddinCommand;
constexpr WORD kLastCommandType = kStyleEntry;

struct CommandEntry {
    WORD type;
    char name[kCommandNameRoom];  // zero-terminated, at most 79 characters
};
static_assert(sizeof(CommandEntry) == 82);

// The category Word takes for a command of `type`.
WORD category_of(WORD type);

// Build the lists if they are not there yet; false when memory is short.
bool build_builtin_list();
bool build_command_list();
void free_builtin_list();
void free_command_list();

// The command list's entries, locked while this lives.
class CommandList {
public:
    CommandList();
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList();
    // Null when there is no list; the entries end with one of type 0.
    const CommandEntry* entries() const { return entries_; }

private:
    const CommandEntry* entries_;
};

}  // namespace pixbar6
