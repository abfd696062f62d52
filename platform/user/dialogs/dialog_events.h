// Others that want to know when a dialog is made (the 3-D look).
#pragma once

#include <functional>

#include "win16/win16.h"

namespace plat::user {

// Runs after a dialog's controls exist, before WM_INITDIALOG.
using DialogCreatedListener = std::function<void(HWND dialog, HINSTANCE instance)>;
void on_dialog_created(DialogCreatedListener listener);
void announce_dialog_created(HWND dialog, HINSTANCE instance);

}  // namespace plat::user
