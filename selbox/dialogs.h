// The three modal dialogs of the library. Each reads its arguments from
// the exchange buffers it is given and leaves its results there.
#pragma once

#include "dialog_buffers.h"
#include "win16/types.h"

namespace selbox {

int run_choose_directory(HINSTANCE library, HWND owner, DialogBuffers& buffers);
int run_choose_file(HINSTANCE library, HWND owner, DialogBuffers& buffers);
int run_copy_move(HINSTANCE library, HWND owner, DialogBuffers& buffers);

}  // namespace selbox
