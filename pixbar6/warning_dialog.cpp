// The notice shown before the editor opens: the editor empties the
// clipboard. Ticking the box stops it from being shown again.
#include "dialog_procs.h"
#include "resource_ids.h"
#include "addin_state.h"
#include "settings.h"
#include "win16/win16.h"

namespace pixbar6 {

bool run_warning_dialog(HWND owner) {
    return DialogBox(state().instance, "WARNING", owner, WARNINGDLGPROC) == TRUE;
}

}  // namespace pixbar6

extern "C" BOOL CALLBACK WARNINGDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND || (wparam != kWarningYes && wparam != kWarningNo)) return FALSE;
    if (IsDlgButtonChecked(dialog, kWarningDisable)) pixbar6::disable_warning_setting();
    EndDialog(dialog, wparam == kWarningYes);
    return TRUE;
}
