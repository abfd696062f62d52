// Edit > AutoText...: entries of NORMAL.DOT made from the selection,
// inserted at the insertion point and deleted.
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr const char* kCaption = "AutoText";
// The selection shown beside the list, at most.
constexpr std::size_t kPreviewLength = 80;

// What the dialog works on. It lives on the stack of edit_autotext, which is enough because the
// modal dialog ends before that function returns.
struct AutoTextSession {
    WordApp* app;
    Document* document;
    Template* model;
};

// Rows are added in the order of autotext(), and the dialog procedure relies on this when it turns
// a row number back into an entry. Add needs selected text; Delete needs only that the template
// has an entry, since remove checks the name itself.
void fill_entries(HWND dialog, const AutoTextSession& session) {
    SendDlgItemMessage(dialog, IDC_AUTOTEXT_LIST, LB_RESETCONTENT, 0, 0);
    for (const AutoTextEntry& entry : session.model->autotext())
        SendDlgItemMessage(dialog, IDC_AUTOTEXT_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name.c_str()));
    const bool selection = session.document->selection_start() != session.document->selection_end();
    enable_item(dialog, IDC_AUTOTEXT_ADD, selection);
    enable_item(dialog, IDC_AUTOTEXT_DELETE, !session.model->autotext().empty());
}

void add(HWND dialog, AutoTextSession& session) {
    const std::string name = item_text(dialog, IDC_AUTOTEXT_NAME);
    // The template judges the name and the text. On an error nothing is saved and the dialog stays
    // open, so the user can correct the name and try again.
    const AutoTextError error = session.model->define_autotext(name, session.document->selected_text());
    if (error != AutoTextError::None) {
        const char* text = error == AutoTextError::NameTooLong ? "The AutoText name is too long (31 characters at most)."
                           : error == AutoTextError::EmptyText ? "Select the text the entry is to hold."
                                                               : "Type a name for the entry.";
        MessageBox(dialog, text, kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    session.app->save_template(*session.model);
    // Closes as Cancel does, since nothing was inserted. The caller ignores the dialog's result,
    // so the code makes no difference there.
    EndDialog(dialog, IDCANCEL);
}

void insert(HWND dialog, AutoTextSession& session) {
    // The name box decides which entry is inserted, not the row chosen in the list, so a typed
    // name works as well.
    const AutoTextEntry* entry = session.model->find_autotext(item_text(dialog, IDC_AUTOTEXT_NAME));
    if (entry == nullptr) {
        MessageBox(dialog, "There is no AutoText entry of that name.", kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    session.document->type(entry->text);
    EndDialog(dialog, IDOK);
}

void remove(HWND dialog, AutoTextSession& session) {
    if (session.model->remove_autotext(item_text(dialog, IDC_AUTOTEXT_NAME)) != AutoTextError::None) {
        MessageBox(dialog, "There is no AutoText entry of that name.", kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The change is saved at once, so closing the dialog with Cancel afterwards does not bring the
    // entry back.
    session.app->save_template(*session.model);
    SetDlgItemText(dialog, IDC_AUTOTEXT_NAME, "");
    fill_entries(dialog, session);
}

BOOL CALLBACK autotext_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null until WM_INITDIALOG has kept the parameter, so messages that arrive before it must not
    // use the session.
    auto* session = parameter_of<AutoTextSession>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG: {
        keep_parameter(dialog, lparam);
        // The lookup above ran before the parameter was kept, so the pointer is taken from lparam
        // here.
        session = reinterpret_cast<AutoTextSession*>(lparam);
        // One character more than the limit can be typed, so that a name too long reaches
        // define_autotext and gets its message instead of being cut short without a word.
        SendDlgItemMessage(dialog, IDC_AUTOTEXT_NAME, EM_LIMITTEXT, kMaxAutoTextName + 1, 0);
        const std::string preview = session->document->selected_text().substr(0, kPreviewLength);
        SetDlgItemText(dialog, IDC_AUTOTEXT_PREVIEW, preview.c_str());
        fill_entries(dialog, *session);
        return TRUE;
    }
    case WM_COMMAND:
        switch (wparam) {
        case IDC_AUTOTEXT_LIST: {
            // Choosing a row only copies its name into the name box, from which Insert and Delete
            // read it. With no row chosen the index is negative, and the check comes before the
            // cast because a negative number would turn into a huge index.
            const LRESULT index = SendDlgItemMessage(dialog, IDC_AUTOTEXT_LIST, LB_GETCURSEL, 0, 0);
            if (index >= 0 && static_cast<std::size_t>(index) < session->model->autotext().size())
                SetDlgItemText(dialog, IDC_AUTOTEXT_NAME, session->model->autotext()[static_cast<std::size_t>(index)].name.c_str());
            return TRUE;
        }
        case IDC_AUTOTEXT_INSERT: insert(dialog, *session); return TRUE;
        case IDC_AUTOTEXT_ADD: add(dialog, *session); return TRUE;
        case IDC_AUTOTEXT_DELETE: remove(dialog, *session); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

void WordApp::edit_autotext() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    // Entries are read from and written to the normal template, whichever template the document
    // uses.
    AutoTextSession session{this, document, &session_.templates().normal()};
    DialogBoxParam(instance_, "AUTOTEXT", main_window_, autotext_procedure, reinterpret_cast<LPARAM>(&session));
    // Runs however the dialog was closed, also after Cancel.
    document_changed();
}

// A failed save is reported with the template's path, but the change made in memory is not undone.
void WordApp::save_template(Template& model) {
    const formats::WriteResult written = session_.templates().save(model);
    if (!written.ok())
        MessageBox(main_window_, (model.path() + ": " + written.message).c_str(), "Word", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace winword
