// The three modal dialogs of the library. Each reads its arguments from
// the exchange buffers and leaves its results there.
#pragma once

#include "win16/types.h"

namespace selbox {

int run_choose_directory(HINSTANCE library, HWND owner);
int run_choose_file(HINSTANCE library, HWND owner);
int run_copy_move(HINSTANCE library, HWND owner);

}  // namespace selbox
