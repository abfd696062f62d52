// Feeding input into the window system's system queue. The desktop calls
// these from its display thread, tests from their task; either way the
// event is queued in order and routed when a task takes it.
#pragma once

#include "win16/types.h"

namespace plat::user {

enum class MouseButton { Left, Right, Middle };

// Mouse positions are screen coordinates. Moves coalesce: a move queued
// behind another move replaces it.
void post_mouse_move(POINT screen);
void post_mouse_button(MouseButton button, bool down, POINT screen);
// A key going down (auto-repeat: down again without an up) or up.
void post_key(BYTE virtual_key, BYTE scan_code, bool down, bool extended = false);
// A character typed that has no key of its own (text input of the
// display); it reaches the focus window as WM_CHAR.
void post_char(BYTE character);

// Events waiting in the system queue.
std::size_t pending_input();

}  // namespace plat::user
