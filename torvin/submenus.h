// Submenus built from a section of the definitions file, and the add-in's
// automatic command identifiers.
#pragma once

#include "win16/types.h"

namespace torvin {

// The command identifiers the add-in carries out actions for.
constexpr WORD kLastActionId = 16883;

// The next automatic identifier: counted up from 16384 for the life of the
// library and never reused; past 65534 (which would wrap into Word's own
// commands) every further one is 65534, which runs nothing.
WORD take_automatic_id();

// A popup menu with the entries "1", "2", ... of `section`, up to the
// first empty one; 0 when no menu could be made.
HMENU build_submenu(LPCSTR section);

}  // namespace torvin
