// The spelling check: a dialog that steps through the document's
// misspelled words, offering the speller's suggestions for each.
#include "language/word_scan.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr std::size_t kMostSuggestions = 10;

// The state of one run of the dialog. `word` is the range on show, and the buttons act on that
// range.
struct SpellingCheck {
    WordApp* app;
    WordRange word;
};

// Needs an active document, which check_spelling makes sure of before the dialog opens.
Document& document_of(const SpellingCheck& check) { return *check.app->session().active_document(); }

// Shows the current word and its suggestions; false when none is left.
bool show_word(HWND dialog, SpellingCheck& check, std::size_t from) {
    Document& document = document_of(check);
    std::optional<WordRange> next = next_misspelled(document, check.app->session().speller(), from);
    if (!next) return false;
    check.word = *next;
    // Selecting the word marks it in the document; Change later replaces that same range.
    document.select(next->start, next->end);
    check.app->document_changed();
    const std::string word = document.text_between(next->start, next->end);
    SetDlgItemText(dialog, IDC_SPELL_WORD, word.c_str());
    SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_RESETCONTENT, 0, 0);
    const std::vector<std::string> suggestions = check.app->session().spelling().answer(word, kMostSuggestions).suggestions;
    for (const std::string& suggestion : suggestions)
        SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(suggestion.c_str()));
    // Without suggestions the word itself is put in the field, for the user to correct by hand.
    SetDlgItemText(dialog, IDC_SPELL_CHANGE_TO, suggestions.empty() ? word.c_str() : suggestions.front().c_str());
    SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_SETCURSEL, 0, 0);
    return true;
}

// Running out of words ends the dialog with IDOK, the result by which check_spelling knows that
// the end was reached.
void step_on(HWND dialog, SpellingCheck& check, std::size_t from) {
    if (!show_word(dialog, check, from)) EndDialog(dialog, IDOK);
}

void change_word(HWND dialog, SpellingCheck& check) {
    char replacement[128] = "";
    GetDlgItemText(dialog, IDC_SPELL_CHANGE_TO, replacement, sizeof replacement);
    Document& document = document_of(check);
    // The range is selected again so that the replacement is typed over the word on show.
    document.select(check.word.start, check.word.end);
    document.type(replacement);
    check.app->document_changed();
    // The search goes on from the selection's end after typing: a replacement may be longer or
    // shorter than the word, so check.word.end, a position in the old text, no longer fits.
    step_on(dialog, check, document.selection_end());
}

// Copies the selected suggestion into the Change To field; the document changes only when Change
// is pressed.
void take_suggestion(HWND dialog) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_GETCURSEL, 0, 0);
    char text[128] = "";
    // LB_GETTEXT takes no buffer size, so the length is asked first: at most 127 characters fit
    // beside the terminator. A negative index means that nothing is selected.
    if (index >= 0 && SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) <
                          static_cast<LRESULT>(sizeof text)) {
        SendDlgItemMessage(dialog, IDC_SPELL_SUGGESTIONS, LB_GETTEXT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(text));
        SetDlgItemText(dialog, IDC_SPELL_CHANGE_TO, text);
    }
}

// The check's record travels through a table of the dialogs that run.
std::vector<std::pair<HWND, SpellingCheck*>>& running_checks() {
    // The pointers are not owned: each record belongs to the check_spelling call that runs the
    // dialog, and its entry goes at WM_DESTROY.
    static std::vector<std::pair<HWND, SpellingCheck*>> checks;
    return checks;
}

// Null before WM_INITDIALOG has registered the dialog and after WM_DESTROY has removed it.
SpellingCheck* find_check(HWND dialog) {
    for (auto& [window, check] : running_checks())
        if (window == dialog) return check;
    return nullptr;
}

BOOL CALLBACK spelling_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* check = reinterpret_cast<SpellingCheck*>(lparam);
        // Registered before the first word is shown, so that commands sent while the controls are
        // filled find their record.
        running_checks().push_back({dialog, check});
        // check_spelling starts the range at 0, so the first search covers the document from its
        // beginning.
        step_on(dialog, *check, check->word.start);
        return TRUE;
    }
    case WM_COMMAND: {
        SpellingCheck* check = find_check(dialog);
        if (check == nullptr) return FALSE;
        switch (wparam) {
        // Steps past the word without changing or noting anything.
        case IDC_SPELL_IGNORE: step_on(dialog, *check, check->word.end); return TRUE;
        case IDC_SPELL_CHANGE: change_word(dialog, *check); return TRUE;
        case IDC_SPELL_SUGGESTIONS:
            // The list sends other notifications too; only a changed selection updates the field.
            if (HIWORD(static_cast<DWORD>(lparam)) == LBN_SELCHANGE) take_suggestion(dialog);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    case WM_DESTROY:
        std::erase_if(running_checks(), [dialog](const auto& entry) { return entry.first == dialog; });
        return FALSE;
    }
    return FALSE;
}

}  // namespace

// Opens the dialog only when there is a dictionary and at least one misspelled word; otherwise a
// message says why there is nothing to step through.
void WordApp::check_spelling() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    if (!session_.speller().usable()) {
        MessageBox(main_window_, "No dictionary is installed.", "Spelling", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Searching ahead keeps the dialog from opening only to close again at once.
    if (!next_misspelled(*document, session_.speller(), 0)) {
        MessageBox(main_window_, "The spelling check is complete.", "Spelling", MB_OK | MB_ICONASTERISK);
        return;
    }
    SpellingCheck check{this, {0, 0}};
    // Cancel ends with another result, so an interrupted check is not reported as complete.
    if (DialogBoxParam(instance_, "SPELLING", main_window_, spelling_procedure, reinterpret_cast<LPARAM>(&check)) == IDOK)
        MessageBox(main_window_, "The spelling check is complete.", "Spelling", MB_OK | MB_ICONASTERISK);
}

}  // namespace winword
