// The keyboard and mouse hook procedures: each input event they see is
// activity; the event always goes on down the chain.
#pragma once

#include "win16/types.h"

namespace tamhook2 {

LRESULT keyboard_hook(int code, WPARAM wParam, LPARAM lParam);
LRESULT mouse_hook(int code, WPARAM wParam, LPARAM lParam);

}  // namespace tamhook2
