/*
 * Shows the modal About box, which OK or Cancel closes; its procedure leaves other commands to the
 * default handling.
 */
#include "saveas/about_box.h"

#include "addin/file_manager_state.h"

namespace velmfile {

void show_about_box(HWND owner) { DialogBoxParam(state().instance, "ABOUT", owner, ABOUTDLGPROC, 0); }

extern "C" BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return FALSE;
    EndDialog(dialog, static_cast<int>(wParam));
    return TRUE;
}

}  // namespace velmfile
