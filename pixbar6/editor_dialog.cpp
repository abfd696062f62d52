// The editor dialog "PIXBAR6" and its About box.
#include "addin_state.h"
#include "dialog_procs.h"
#include "resource_ids.h"
#include "win16/win16.h"

namespace pixbar6 {

void run_editor_dialog(HWND owner) { DialogBox(state().instance, "PIXBAR6", owner, PIXBAR6DLGPROC); }

namespace {

void show_help(HWND dialog) { WinHelp(dialog, state().help_path, HELP_INDEX, 0); }

void show_about(HWND dialog) { DialogBox(state().instance, "ABOUT", dialog, ABOUTDLGPROC); }

}  // namespace

}  // namespace pixbar6

extern "C" BOOL CALLBACK PIXBAR6DLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    using namespace pixbar6;
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        switch (wparam) {
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_HELP: show_help(dialog); return TRUE;
        case IDC_ABOUT: show_about(dialog); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

extern "C" BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (wparam != IDOK && wparam != IDCANCEL) return FALSE;
        EndDialog(dialog, static_cast<int>(wparam));
        return TRUE;
    }
    return FALSE;
}
