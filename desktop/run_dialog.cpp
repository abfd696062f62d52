/*
 * Shows the Run dialog and starts what is typed into it. run_command opens the dialog from a
 * template built in memory, and run_procedure passes the typed line to start_program, which can
 * also be called without the dialog. Failure is reported inside start_program, so its callers need
 * only the true or false.
 */
#include "run_dialog.h"

#include "platform/resource_formats.h"
#include "template_dialog.h"

namespace velm::desktop {

namespace {

constexpr WORD kCommandLine = 100;
constexpr int kCommandRoom = 128;
constexpr const char* kCaption = "Run";

plat::TemplateDialog run_template() {
    using plat::res::kClassButton, plat::res::kClassEdit, plat::res::kClassStatic;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    return {DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 58, kCaption, 8, "MS Sans Serif",
            {
                {6, 8, 130, 9, 0xFFFF, child | SS_LEFT, kClassStatic, "&Command Line:"},
                {6, 19, 130, 12, kCommandLine, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kClassEdit, ""},
                {144, 6, 50, 14, IDOK, child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, kClassButton, "OK"},
                {144, 24, 50, 14, IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, kClassButton, "Cancel"},
            }};
}

// Takes a WinExec result of 32 or less. File not found (2) and path not found (3) share one text;
// a code without its own text is shown as a number, so 5 gives "It could not be started (error
// 5)."
std::string why_not(UINT result) {
    switch (result) {
    case 2:
    case 3: return "The file was not found.";
    case 11: return "It is not a program this system can run.";
    }
    return "It could not be started (error " + std::to_string(result) + ").";
}

BOOL CALLBACK run_procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // Limits typing to 127 characters, which leaves one of the 128 bytes in run_procedure's
        // buffer for the terminating zero.
        SendDlgItemMessage(dialog, kCommandLine, EM_LIMITTEXT, kCommandRoom - 1, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            char command[kCommandRoom] = "";
            GetDlgItemText(dialog, kCommandLine, command, sizeof command);
            // A command that does not start keeps the dialog, to be mended.
            if (command[0] != '\0' && start_program(dialog, command)) EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

bool start_program(HWND owner, const std::string& command) {
    const UINT result = WinExec(command.c_str(), SW_SHOWNORMAL);
    // WinExec answers with a value above 32 on success; anything up to 32 is an error code.
    if (result > 32) return true;
    const std::string text = "Cannot run " + command + ".\n" + why_not(result);
    MessageBox(owner, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void run_command(HWND owner) { run_dialog(owner, run_template(), run_procedure, 0); }

}  // namespace velm::desktop
