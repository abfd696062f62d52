// Running the desktop's own dialogs from templates built in code.
#pragma once

#include "platform/dialog_template.h"
#include "win16/win16.h"

namespace velm::desktop {

// DialogBoxIndirectParam on a copy of `dialog`; -1 when it cannot be shown.
int run_dialog(HWND owner, const plat::TemplateDialog& dialog, DLGPROC procedure, LPARAM parameter);

}  // namespace velm::desktop
