// The Find and Replace dialogs: they stay open while Find Next selects
// each match in the document behind them, Replace changes the match that
// is selected, Replace All every one at once.
#include "model/text_search.h"
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr const char* kNotFound = "Word has finished searching the document. The search item was not found.";
constexpr const char* kWrapped = "Word continued the search at the beginning of the document.";
// A selection longer than this, or over a paragraph's end, is not
// offered as the text to look for.
constexpr std::size_t kLongestOffered = 64;

struct FindSession {
    WordApp& app;
    bool replacing;
};

Document& document_of(const FindSession& find) { return *find.app.session().active_document(); }

// What the dialog's fields ask for; the next dialog starts from them.
LastSearch& read_fields(HWND dialog, FindSession& find) {
    LastSearch& last = find.app.session().last_search();
    last.what = item_text(dialog, IDC_FIND_WHAT);
    if (find.replacing) last.with = item_text(dialog, IDC_REPLACE_WITH);
    last.options.match_case = IsDlgButtonChecked(dialog, IDC_FIND_MATCH_CASE) != 0;
    last.options.whole_word = IsDlgButtonChecked(dialog, IDC_FIND_WHOLE_WORD) != 0;
    return last;
}

void update_buttons(HWND dialog) {
    const bool something = !item_text(dialog, IDC_FIND_WHAT).empty();
    for (int id : {IDC_FIND_NEXT, IDC_REPLACE_ONE, IDC_REPLACE_ALL})
        if (GetDlgItem(dialog, id)) enable_item(dialog, id, something);
}

void fill_fields(HWND dialog, FindSession& find) {
    LastSearch& last = find.app.session().last_search();
    const std::string selected = document_of(find).selected_text();
    if (!selected.empty() && selected.size() <= kLongestOffered && selected.find(kParagraphMark) == std::string::npos)
        last.what = selected;
    SendDlgItemMessage(dialog, IDC_FIND_WHAT, EM_LIMITTEXT, kLongestSearch, 0);
    SetDlgItemText(dialog, IDC_FIND_WHAT, last.what.c_str());
    if (find.replacing) {
        SendDlgItemMessage(dialog, IDC_REPLACE_WITH, EM_LIMITTEXT, kLongestSearch, 0);
        SetDlgItemText(dialog, IDC_REPLACE_WITH, last.with.c_str());
    }
    CheckDlgButton(dialog, IDC_FIND_MATCH_CASE, last.options.match_case);
    CheckDlgButton(dialog, IDC_FIND_WHOLE_WORD, last.options.whole_word);
    SendDlgItemMessage(dialog, IDC_FIND_WHAT, EM_SETSEL, 0, MAKELPARAM(0, -1));
    update_buttons(dialog);
}

// Selects the next match after the selection; false (and the user told)
// when there is none.
bool find_next_match(HWND dialog, FindSession& find) {
    const LastSearch& last = read_fields(dialog, find);
    Document& document = document_of(find);
    const std::string what = search_text(last.what);
    const std::optional<Found> found = find_next(document.text(), what, document.selection_end(), last.options);
    if (!found) {
        MessageBox(dialog, kNotFound, find.replacing ? "Replace" : "Find", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    document.select(found->at, found->at + what.size());
    find.app.document_changed();
    if (found->wrapped) find.app.set_status(kWrapped);
    return true;
}

// The selection is replaced when it is a match; then the next one is found.
void replace_one(HWND dialog, FindSession& find) {
    const LastSearch& last = read_fields(dialog, find);
    Document& document = document_of(find);
    const std::string what = search_text(last.what);
    const std::size_t start = document.selection_start();
    if (document.selection_end() - start == what.size() && matches_at(document.text(), start, what, last.options)) {
        document.type(search_text(last.with));
        find.app.document_changed();
    }
    find_next_match(dialog, find);
}

void replace_all(HWND dialog, FindSession& find) {
    const LastSearch& last = read_fields(dialog, find);
    const std::size_t count =
        replace_every(document_of(find), search_text(last.what), search_text(last.with), last.options);
    find.app.document_changed();
    if (count == 0) {
        MessageBox(dialog, kNotFound, "Replace", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::string told = "Word has finished searching the document and has made " + std::to_string(count) +
                             (count == 1 ? " replacement." : " replacements.");
    MessageBox(dialog, told.c_str(), "Replace", MB_OK | MB_ICONINFORMATION);
}

BOOL on_command(HWND dialog, FindSession& find, WPARAM id, LPARAM lparam) {
    switch (id) {
    case IDC_FIND_WHAT:
        if (HIWORD(static_cast<DWORD>(lparam)) == EN_CHANGE) update_buttons(dialog);
        return TRUE;
    case IDC_FIND_NEXT: find_next_match(dialog, find); return TRUE;
    case IDC_REPLACE_ONE: replace_one(dialog, find); return TRUE;
    case IDC_REPLACE_ALL: replace_all(dialog, find); return TRUE;
    case IDC_FIND_REPLACE:
    case IDCANCEL:
        read_fields(dialog, find);
        EndDialog(dialog, static_cast<int>(id));
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK find_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        keep_parameter(dialog, lparam);
        fill_fields(dialog, *parameter_of<FindSession>(dialog));
        return TRUE;
    }
    FindSession* find = parameter_of<FindSession>(dialog);
    if (find == nullptr) return FALSE;
    switch (message) {
    case WM_COMMAND: return on_command(dialog, *find, wparam, lparam);
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    }
    return FALSE;
}

}  // namespace

void WordApp::find_text(bool replacing) {
    if (session_.active_document() == nullptr) return;
    FindSession find{*this, replacing};
    // Find's Replace... goes on in the Replace dialog with what was typed.
    while (DialogBoxParam(instance_, find.replacing ? "REPLACE" : "FIND", main_window_, find_procedure,
                          reinterpret_cast<LPARAM>(&find)) == IDC_FIND_REPLACE)
        find.replacing = true;
}

}  // namespace winword
