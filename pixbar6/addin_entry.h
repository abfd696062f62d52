// What the word processor's calls into the add-in do: loading, removal and
// the editor command.
#pragma once

#include "win16/types.h"

namespace pixbar6 {

// The name under which the command is registered, and its menu text.
inline constexpr const char* kCommandName = "PixBar6";
inline constexpr const char* kMenuItemText = "VELM PixBar";

// 1 when the add-in is ready, 0 when it cannot start.
short open_addin(WORD addin_id);
void remove_addin();
void run_editor_command();

}  // namespace pixbar6
