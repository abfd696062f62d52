// File > New...: a new document from NORMAL.DOT or a template of the
// templates folder, chosen when the folder holds more than NORMAL.DOT;
// and File > Print..., which prints to a PDF file.
#include "print/pdf_printer.h"
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

// Passed to the dialog by address; `chosen` is an index into `paths` and counts only when the
// dialog ends with IDOK.
struct TemplateChoice {
    std::vector<std::string> paths;
    std::size_t chosen = 0;
};

BOOL CALLBACK new_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* choice = parameter_of<TemplateChoice>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        // The pointer read at the top was taken before keep_parameter stored it, so it is set
        // again for this first message.
        choice = reinterpret_cast<TemplateChoice*>(lparam);
        for (const std::string& path : choice->paths) {
            std::string name = file_name_of(path);
            // "REPORT.DOT" is listed as "REPORT"; a name without a dot stays whole.
            name = name.substr(0, name.rfind('.'));
            SendDlgItemMessage(dialog, IDC_NEW_TEMPLATES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
        // The first template starts out selected, so OK works at once.
        SendDlgItemMessage(dialog, IDC_NEW_TEMPLATES, LB_SETCURSEL, 0, 0);
        return TRUE;
    case WM_COMMAND:
        // A double-click on a name counts as OK; the notification code is in the high word of
        // lparam.
        if (wparam == IDOK || (wparam == IDC_NEW_TEMPLATES && HIWORD(static_cast<DWORD>(lparam)) == LBN_DBLCLK)) {
            const LRESULT index = SendDlgItemMessage(dialog, IDC_NEW_TEMPLATES, LB_GETCURSEL, 0, 0);
            if (index < 0) return TRUE;
            // The list index is used directly as an index into `paths`, so the list box has to
            // keep the order in which the names were added.
            choice->chosen = static_cast<std::size_t>(index);
            EndDialog(dialog, IDOK);
        }
        if (wparam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK print_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    // The target's name arrives as the dialog's parameter and is only shown, so nothing is kept
    // for later messages.
    case WM_INITDIALOG: SetDlgItemText(dialog, IDC_PRINT_TARGET, reinterpret_cast<LPCSTR>(lparam)); return TRUE;
    case WM_COMMAND:
        if (wparam == IDOK || wparam == IDCANCEL) EndDialog(dialog, static_cast<int>(wparam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void WordApp::choose_template() {
    TemplateChoice choice{session_.templates().available()};
    // With NORMAL.DOT alone there is nothing to choose.
    if (choice.paths.size() == 1) {
        new_document();
        return;
    }
    // The dialog is modal, so `choice` on the stack outlives it. Cancelling makes no document.
    if (DialogBoxParam(instance_, "NEWDOC", main_window_, new_procedure, reinterpret_cast<LPARAM>(&choice)) != IDOK) return;
    std::string message;
    // A template that cannot be opened gives null, and its path and message are shown in place of
    // a new document.
    Template* model = session_.templates().open(choice.paths[choice.chosen], message);
    if (model == nullptr) {
        MessageBox(main_window_, (choice.paths[choice.chosen] + ": " + message).c_str(), "New", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    new_document_from(*model);
}

void WordApp::print_active() {
    Document* document = session_.active_document();
    // Without an active document there is nothing to print and no dialog appears.
    if (document == nullptr) return;
    const std::string target = print_file_for(document->name());
    if (DialogBoxParam(instance_, "PRINTDOC", main_window_, print_procedure, reinterpret_cast<LPARAM>(target.c_str())) == IDOK)
        print_file("");
}

}  // namespace winword
