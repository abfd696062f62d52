/*
 * Shows a modal input box and hands back what was typed. ask_for_text keeps the request on its own
 * stack and passes the address to the dialog; input_procedure files it under the dialog's handle,
 * fills the controls from it and, on OK, stores the answer there before the dialog ends.
 */
#include "program/input_box.h"

#include <map>

#include "program/dialog_ids.h"

namespace winword {

namespace {

struct InputRequest {
    const std::string* prompt;
    const std::string* title;
    const std::string* initial;
    std::string answer;
};

// The open input boxes' requests, by dialog.
std::map<HWND, InputRequest*>& requests() {
    static std::map<HWND, InputRequest*> open;
    return open;
}

BOOL CALLBACK input_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) requests()[dialog] = reinterpret_cast<InputRequest*>(lparam);
    // Messages that arrive before WM_INITDIALOG find no request here and get the default handling.
    auto found = requests().find(dialog);
    InputRequest* request = found == requests().end() ? nullptr : found->second;
    // The handle can be given to another window later, so its entry must not outlive the dialog.
    if (message == WM_NCDESTROY) requests().erase(dialog);
    if (request == nullptr) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        SetWindowText(dialog, request->title->c_str());
        SetDlgItemText(dialog, IDC_INPUT_PROMPT, request->prompt->c_str());
        SendDlgItemMessage(dialog, IDC_INPUT_TEXT, EM_LIMITTEXT, kLongestInput, 0);
        SetDlgItemText(dialog, IDC_INPUT_TEXT, request->initial->c_str());
        SendDlgItemMessage(dialog, IDC_INPUT_TEXT, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        SetFocus(GetDlgItem(dialog, IDC_INPUT_TEXT));
        // FALSE keeps the focus set above; TRUE would let the dialog manager move it.
        return FALSE;
    case WM_COMMAND:
        if (wparam == IDOK) {
            char text[kLongestInput + 1] = "";
            GetDlgItemText(dialog, IDC_INPUT_TEXT, text, sizeof text);
            request->answer = text;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (wparam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

std::optional<std::string> ask_for_text(HINSTANCE instance, HWND owner, const std::string& prompt,
                                        const std::string& title, const std::string& initial) {
    InputRequest request{&prompt, &title, &initial, {}};
    const int answer = DialogBoxParam(instance, "INPUTBOX", owner, input_procedure, reinterpret_cast<LPARAM>(&request));
    // Cancel and a dialog that could not be opened both end here, while an empty line confirmed
    // with OK is still an answer.
    if (answer != IDOK) return std::nullopt;
    return request.answer;
}

}  // namespace winword
