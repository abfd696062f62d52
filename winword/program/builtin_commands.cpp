/*
 * Holds the table of built-in commands and finds entries in it by name. Each entry pairs a name
 * with the function that runs it and, where needed, a test of whether it can run now. The lookup
 * only hands out the entry and does not apply the test, so a caller must check that run is set and
 * that can_run allows it before calling. Some run functions use the active document without
 * checking for one and depend on that order.
 */
#include "program/builtin_commands.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "program/macro_dialog.h"
#include "program/word_app.h"

namespace winword {

namespace {

bool has_document(WordApp& app) { return app.session().active_document() != nullptr; }

// False without a document as well, so it also vouches for the document that clear_selection uses.
bool has_selection(WordApp& app) {
    const Document* document = app.session().active_document();
    return document && document->selection_start() != document->selection_end();
}

void select_all(WordApp& app) {
    Document* document = app.session().active_document();
    // No null check here: has_document in the table stands for it.
    document->select(0, document->length());
    app.document_changed();
}

void clear_selection(WordApp& app) {
    app.session().active_document()->delete_selection();
    app.document_changed();
}

// An entry with only a name leaves run and the other pointers null. Entries without can_run, such
// as FileNew, must work with no document open.
constexpr BuiltinCommand kCommands[] = {
    {"FileNew", [](WordApp& app) { app.new_document(); }},
    {"FileOpen", [](WordApp& app) { app.choose_and_open(); }},
    {"FileClose", [](WordApp& app) { app.close_document(); }, has_document},
    {"FileSave", [](WordApp& app) { app.choose_and_save(false); }, has_document},
    {"FileSaveAs", [](WordApp& app) { app.choose_and_save(true); }, has_document},
    {"FileSummaryInfo"},
    {"FilePrint"},
    {"FileTemplates", [](WordApp& app) { app.manage_addins(); }},
    {"FileExit", [](WordApp& app) { PostMessage(app.main_window(), WM_CLOSE, 0, 0); }},
    {"EditUndo"},
    {"EditCut"},
    {"EditCopy"},
    {"EditPaste"},
    {"EditClear", clear_selection, has_selection},
    {"EditSelectAll", select_all, has_document},
    {"EditFind"},
    {"EditReplace"},
    {"ViewNormal"},
    {"ViewToolbars"},
    {"ViewRuler"},
    {"ViewStatusBar"},
    {"InsertBreak"},
    {"InsertDateTime"},
    {"InsertSymbol"},
    {"InsertFile"},
    {"FormatFont"},
    {"FormatParagraph"},
    {"FormatStyle"},
    {"ToolsSpelling", [](WordApp& app) { app.check_spelling(); }, has_document},
    {"ToolsThesaurus", [](WordApp& app) { app.show_thesaurus(); }, has_document},
    {"ToolsAutoCorrect"},
    {"ToolsMacro", [](WordApp& app) { show_macro_dialog(app); }},
    {"ToolsCustomize"},
    {"ToolsOptions"},
    {"TableInsertTable"},
    {"WindowNewWindow"},
    {"WindowArrangeAll"},
    {"HelpContents"},
    {"HelpIndex"},
    {"HelpAbout"},
};

// Names of different lengths never match. The casts to unsigned char are needed because
// std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
// be.
bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const BuiltinCommand> builtin_commands() { return kCommands; }

// Searches from the top and returns the first match. The pointer leads into the constant table, so
// it stays valid for the whole run and the caller must not free it.
const BuiltinCommand* find_builtin_command(std::string_view name) {
    auto it = std::ranges::find_if(kCommands, [&](const BuiltinCommand& c) { return same_name(c.name, name); });
    return it == std::end(kCommands) ? nullptr : &*it;
}

}  // namespace winword
