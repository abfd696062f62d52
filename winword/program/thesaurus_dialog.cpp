// The thesaurus: the meanings of the selected word (or the word at the
// insertion point) and the synonyms of the chosen meaning.
#include <algorithm>
#include <cctype>

#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

struct ThesaurusRun {
    WordApp* app;
    std::string word;
    std::vector<Meaning> meanings;
};

// Set only while the modal dialog runs. The dialog procedure gets its data through it, and
// show_thesaurus refuses to start while it is set.
ThesaurusRun* g_run = nullptr;  // the one thesaurus dialog of this task

// The list index is used directly as the index into meanings, so the list box must keep the order
// in which the definitions were added. The old synonyms are cleared before the index is checked,
// so with no meaning chosen the list ends up empty.
void show_synonyms(HWND dialog) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_THES_MEANINGS, LB_GETCURSEL, 0, 0);
    SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_RESETCONTENT, 0, 0);
    if (g_run == nullptr || index < 0 || static_cast<std::size_t>(index) >= g_run->meanings.size()) return;
    for (const std::string& synonym : g_run->meanings[static_cast<std::size_t>(index)].synonyms)
        SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(synonym.c_str()));
    SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_SETCURSEL, 0, 0);
}

void replace_word(HWND dialog) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_GETCURSEL, 0, 0);
    char text[128] = "";
    // LB_GETTEXTLEN leaves out the closing null: 127 characters still fit the buffer, 128 do not.
    // With no choice or a longer text nothing is typed, but the dialog closes all the same.
    if (index >= 0 &&
        SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) <
            static_cast<LRESULT>(sizeof text)) {
        SendDlgItemMessage(dialog, IDC_THES_SYNONYMS, LB_GETTEXT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(text));
        // word_to_look_up has left exactly the looked-up word selected, and the synonym is typed
        // there.
        g_run->app->session().active_document()->type(text);
        g_run->app->document_changed();
    }
    EndDialog(dialog, IDOK);
}

BOOL CALLBACK thesaurus_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, IDC_THES_WORD, g_run->word.c_str());
        for (const Meaning& meaning : g_run->meanings)
            SendDlgItemMessage(dialog, IDC_THES_MEANINGS, LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(meaning.definition.c_str()));
        SendDlgItemMessage(dialog, IDC_THES_MEANINGS, LB_SETCURSEL, 0, 0);
        show_synonyms(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (wparam) {
        case IDC_THES_MEANINGS:
            // In 16-bit WM_COMMAND the control's id is in wparam and its notice in the high word
            // of lparam.
            if (HIWORD(static_cast<DWORD>(lparam)) == LBN_SELCHANGE) show_synonyms(dialog);
            return TRUE;
        case IDC_THES_REPLACE: replace_word(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// The selection without the blanks around it, or the word at the insertion
// point, which may stand just after the word's end.
std::string word_to_look_up(Document& document) {
    if (document.selection_start() == document.selection_end()) {
        const std::string& text = document.text();
        const auto letter = [&](std::size_t at) { return std::isalpha(static_cast<unsigned char>(text[at])) != 0; };
        std::size_t at = document.selection_start();
        // In "cat sat" with the insertion point at 3, text[3] is a blank and text[2] a letter, so
        // the lookup moves to 2. The size check comes before letter(at), which would otherwise
        // read past the end of the text.
        if (at > 0 && at < text.size() && !letter(at) && letter(at - 1)) --at;
        document.select_word_at(at);
    }
    std::string text = document.selected_text();
    // Everything after the last letter goes, digits and punctuation included: for "cat. " end
    // drops from 5 to 3. Without any letter it reaches 0 and the word is empty, which
    // show_thesaurus reports.
    std::size_t end = text.size();
    while (end > 0 && !std::isalpha(static_cast<unsigned char>(text[end - 1]))) --end;
    // The selection shrinks with the word, so a replacement does not swallow the blank behind it.
    document.select(document.selection_start(), document.selection_start() + end);
    return text.substr(0, end);
}

}  // namespace

void WordApp::show_thesaurus() {
    Document* document = session_.active_document();
    if (document == nullptr || g_run != nullptr) return;
    ThesaurusRun run{this, word_to_look_up(*document), {}};
    // The lookup may have moved the selection, so this comes before the early returns.
    document_changed();
    if (run.word.empty()) {
        MessageBox(main_window_, "Select a word, or put the insertion point in one, to look it up.", "Thesaurus",
                   MB_OK | MB_ICONASTERISK);
        return;
    }
    run.meanings = session_.thesaurus().look_up(run.word);
    if (run.meanings.empty()) {
        MessageBox(main_window_, ("No meanings are known for \"" + run.word + "\".").c_str(), "Thesaurus",
                   MB_OK | MB_ICONASTERISK);
        return;
    }
    g_run = &run;
    DialogBoxParam(instance_, "THESAURUS", main_window_, thesaurus_procedure, 0);
    // run dies with this call; a pointer left behind would dangle and block each later call.
    g_run = nullptr;
}

}  // namespace winword
