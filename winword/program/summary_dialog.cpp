// File > Summary Info...: the title, subject, author, keywords and
// comments of the active document.
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

// The dialog works on this copy, so Cancel leaves the document as it was. It lives on the stack of
// edit_summary, which waits in DialogBoxParam while the dialog uses it.
struct SummaryEdit {
    std::string file;
    Summary summary;
};

// One table serves both filling and reading back. A new field needs a row here and a comparison in
// edit_summary, or a change to that field alone is dropped.
std::pair<int, std::string Summary::*> kFields[] = {{IDC_SUMMARY_TITLE, &Summary::title},
                                                    {IDC_SUMMARY_SUBJECT, &Summary::subject},
                                                    {IDC_SUMMARY_AUTHOR, &Summary::author},
                                                    {IDC_SUMMARY_KEYWORDS, &Summary::keywords},
                                                    {IDC_SUMMARY_COMMENTS, &Summary::comments}};

BOOL CALLBACK summary_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* edit = parameter_of<SummaryEdit>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        // The pointer fetched at the top was read before keep_parameter ran, so this message takes
        // it from lparam.
        edit = reinterpret_cast<SummaryEdit*>(lparam);
        SetDlgItemText(dialog, IDC_SUMMARY_FILE, edit->file.c_str());
        for (const auto& [id, field] : kFields) {
            // The limit holds for typing only: a longer text already in the document is still
            // shown whole.
            SendDlgItemMessage(dialog, id, EM_LIMITTEXT, kMaxSummaryText, 0);
            SetDlgItemText(dialog, id, (edit->summary.*field).c_str());
        }
        return TRUE;
    case WM_COMMAND:
        if (wparam == IDOK) {
            for (const auto& [id, field] : kFields) edit->summary.*field = item_text(dialog, id);
            EndDialog(dialog, IDOK);
        }
        if (wparam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void WordApp::edit_summary() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    SummaryEdit edit{file_name_of(document->name()), document->summary()};
    // Any other result, including the -1 of a dialog that could not be made, changes nothing.
    if (DialogBoxParam(instance_, "SUMMARY", main_window_, summary_procedure, reinterpret_cast<LPARAM>(&edit)) != IDOK)
        return;
    const Summary& s = edit.summary;
    const Summary& old = document->summary();
    // OK with nothing altered does not mark the document unsaved.
    if (s.title != old.title || s.subject != old.subject || s.author != old.author || s.keywords != old.keywords ||
        s.comments != old.comments) {
        document->summary() = s;
        document->mark_unsaved();
    }
}

}  // namespace winword
