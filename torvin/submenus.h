// Submenus built from a section of the definitions file, and the add-in's
// automatic command identifiers.
#pragma once

#include "win16/types.h"

namespace torvin {

// The command identifiers the add-in carries out actions for.
constexpr WORD kLastActionId = 16883;

// The next automatic identifier: counted up from 16384 to 16883 and then
// from 16384 again, so that the add-in's items keep running their actions
// however often their submenus are built anew (which frees the identifiers
// of the ones they replace).
WORD take_automatic_id();

// A popup menu with the entries "1", "2", ... of `section`, up to the
// first empty one; 0 when no menu could be made.
HMENU build_submenu(LPCSTR section);

}  // namespace torvin
