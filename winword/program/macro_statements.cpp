/*
 * Implements the statements and functions that macros call with arguments, as a table of names and
 * functions. ProgramMacroHost looks a name up with find_macro_statement and calls the function it
 * finds with the WordApp and the arguments. The function checks its arguments, acts on the active
 * document or the program, and returns a macro value, which is 0 for a statement without a result.
 * Errors leave as exceptions thrown by fail, which ends the statement at that point. Functions
 * that edit the text or move the selection call document_changed once they are through.
 */
#include "program/macro_statements.h"

#include <strings.h>

#include <algorithm>

#include "macro/lexer.h"
#include "macro/macro_error.h"
#include "program/macro_dialog.h"
#include "program/word_app.h"

namespace winword {

namespace {

using macro::CommandArguments;
using macro::Value;

// Being noreturn, it lets save_format end without a return value, and lets callers use a pointer
// or result after the check without an else.
[[noreturn]] void fail(int number, std::string message) { throw macro::make_error(number, 0, std::move(message)); }

// The value of a statement that has no result of its own.
Value done() { return Value::of(0); }

// Throws when no document is open, so callers can use the reference without a check.
Document& active_document(WordApp& app) {
    Document* document = app.session().active_document();
    if (document == nullptr) fail(macro::kCommandFailed, "No document is open.");
    return *document;
}

// A field left out counts as off and any number but 0 as on, so -1 and 1 mean the same. Callers
// leave index at -1 for a field they give no position.
bool flag(const CommandArguments& arguments, std::string_view field, int index = -1) {
    return arguments.optional_number(field, index).value_or(0) != 0;
}

// Moves the insertion point (or, selecting, the selection's end) `count`
// times with `move`; -1 when it moved as often as asked.
Value move_caret(WordApp& app, const CommandArguments& arguments, std::size_t (*move)(const Document&, std::size_t)) {
    arguments.most_positional(2);
    Document& document = active_document(app);
    // Without a count the caret moves once. A count of 0 moves nothing and still reports success,
    // but without Select it collapses the selection to the caret.
    const std::int32_t count = macro::to_integer(arguments.optional_number("Count", 0).value_or(1));
    if (count < 0) fail(macro::kIllegalCall, "The count cannot be negative.");
    const bool select = flag(arguments, "Select", 1);
    std::size_t caret = document.selection_caret();
    bool moved_all = true;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t next = move(document, caret);
        // A move that returns the position it was given has reached the end of the document.
        // CharLeft 5 from position 2 goes to 1 and 0, then stops here: the caret stays at 0 and
        // the result is 0, not -1.
        if (next == caret) {
            moved_all = false;
            break;
        }
        caret = next;
    }
    // With Select the anchor stays where it was and only the caret end moves; otherwise both ends
    // meet at the caret.
    document.select(select ? document.selection_anchor() : caret, caret);
    app.document_changed();
    return Value::of(macro::truth(moved_all));
}

std::size_t char_left(const Document&, std::size_t at) { return at > 0 ? at - 1 : 0; }
// The last position is length() - 1, in front of the final character. In a document of length 10,
// 8 gives 9 and 9 gives 9 again, which is how move_caret notices the end.
std::size_t char_right(const Document& document, std::size_t at) { return std::min(at + 1, document.length() - 1); }
std::size_t word_left(const Document& document, std::size_t at) { return document.previous_word_start(at); }
std::size_t word_right(const Document& document, std::size_t at) { return document.next_word_start(at); }

// Uses the same last position as char_right, so EndOfDocument stops in front of the final
// character.
Value move_to_end(WordApp& app, const CommandArguments& arguments, bool start) {
    arguments.most_positional(1);
    Document& document = active_document(app);
    const std::size_t caret = start ? 0 : document.length() - 1;
    document.select(flag(arguments, "Select", 0) ? document.selection_anchor() : caret, caret);
    app.document_changed();
    return done();
}

Value insert(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(1);
    active_document(app).type(arguments.text("Text", 0));
    app.document_changed();
    return done();
}

// A new paragraph is a paragraph mark typed like any other character.
Value insert_paragraph(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(0);
    active_document(app).type(std::string(1, kParagraphMark));
    app.document_changed();
    return done();
}

// Selection$(): the selected text, or with nothing selected the character
// after the insertion point.
Value selection(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(0);
    const Document& document = active_document(app);
    if (document.selection_start() != document.selection_end()) return Value::of(document.selected_text());
    // With the insertion point at 4 this is the text from 4 to 5.
    return Value::of(document.text_between(document.selection_start(), document.selection_start() + 1));
}

Value file_open(WordApp& app, const CommandArguments& arguments) {
    arguments.only_fields({"Name"});
    const std::optional<std::string> name = arguments.optional_text("Name", 0);
    // Without a name the user is asked, and a choice that is cancelled is no error for the macro;
    // a name that cannot be opened is.
    if (!name) {
        app.choose_and_open();
        return done();
    }
    if (!app.open_document(*name)) fail(macro::kCommandFailed, "The document " + *name + " could not be opened.");
    return done();
}

// FileNew [.Template]: a new document from the template named (a path, or
// a name in the templates folder), from NORMAL.DOT without one; the
// statement asks nothing, as the command's dialog would.
Value file_new(WordApp& app, const CommandArguments& arguments) {
    arguments.only_fields({"Template"});
    const std::optional<std::string> name = arguments.optional_text("Template", 0);
    if (!name || name->empty()) {
        app.new_document();
        return done();
    }
    TemplateStore& templates = app.session().templates();
    std::string path = *name;
    // A name with neither a backslash nor a colon is taken to be in the templates folder. LETTER
    // becomes LETTER.DOT in that folder, while C:\FORMS\LETTER.dot stays as it is, since the
    // ending is compared without regard to case.
    if (path.find_first_of("\\:") == std::string::npos) path = templates.folder() + "\\" + path;
    // The length is tested first, because a path under four characters has no last four to
    // compare. Another ending is kept and added to: MEMO.V2 becomes MEMO.V2.DOT.
    if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".DOT") != 0) path += ".DOT";
    std::string message;
    Template* model = templates.open(path, message);
    if (model == nullptr) fail(macro::kCommandFailed, "The template " + path + " cannot be read: " + message);
    app.new_document_from(*model);
    return done();
}

// .Format as the Save As dialog numbers the formats the program writes.
formats::Format save_format(double number) {
    switch (macro::to_integer(number)) {
    case 0: return formats::Format::Word6;
    case 2: return formats::Format::Text;
    case 6: return formats::Format::Rtf;
    }
    fail(macro::kIllegalCall, "The program cannot save in format " + macro::format_number(number) + ".");
}

Value file_save_as(WordApp& app, const CommandArguments& arguments) {
    arguments.only_fields({"Name", "Format"});
    // Called only for its error, so that the macro stops before a dialog appears when no document
    // is open.
    active_document(app);
    const std::optional<std::string> name = arguments.optional_text("Name", 0);
    if (!name) {
        app.choose_and_save(true);
        return done();
    }
    std::optional<formats::Format> format;
    // Without .Format the format stays empty, and the choice is left to save_document. An unknown
    // number throws here, before anything is written.
    if (const std::optional<double> number = arguments.optional_number("Format", 1)) format = save_format(*number);
    if (!app.save_document(*name, format)) fail(macro::kCommandFailed, "The document could not be saved as " + *name + ".");
    return done();
}

// FileClose [1 to save first | 2 to drop the changes]; without, it asks.
Value file_close(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(1);
    const std::int32_t save = macro::to_integer(arguments.optional_number("Save", 0).value_or(0));
    Document* document = app.session().active_document();
    // With nothing open there is nothing to close, and the macro goes on.
    if (document == nullptr) return done();
    if (save == 1 && document->dirty()) {
        app.choose_and_save(false);
        // A document still dirty after the save was not written, for instance because the user
        // cancelled; closing it now would lose the changes.
        if (document->dirty()) fail(macro::kCommandFailed, "The document was not saved, so it stays open.");
    }
    // Clearing the dirty mark is what drops the changes: the document then counts as saved when it
    // is closed.
    if (save == 2) document->mark_saved();
    if (!app.close_document()) fail(macro::kCommandFailed, "The document was not closed.");
    return done();
}

Value style(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(1);
    const std::string name = arguments.text("Name", 0);
    // An unknown style throws here, so document_changed is not called for it.
    if (!active_document(app).apply_style(name)) fail(macro::kCommandFailed, "There is no style called " + name + ".");
    app.document_changed();
    return done();
}

// Font name [, points]
Value font(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(2);
    Document& document = active_document(app);
    const std::string name = arguments.text("Font", 0);
    if (name.empty()) fail(macro::kIllegalCall, "Font needs a font's name.");
    const std::optional<double> points = arguments.optional_number("Points", 1);
    // Checked before the font is set, so that a bad size leaves the document as it was.
    if (points && (*points < 1 || *points > 1638)) fail(macro::kIllegalCall, "A font size runs from 1 to 1638 points.");
    document.set_font(name);
    // The size is stored in half points: 10.5 points become 21, and the largest, 1638, becomes
    // 3276.
    if (points) document.set_font_size(macro::to_integer(*points * 2));
    app.document_changed();
    return done();
}

// ToolsMacro .Name = "...", .Run | .Edit | .Delete; alone it opens Tools > Macro.
Value tools_macro(WordApp& app, const CommandArguments& arguments) {
    arguments.only_fields({"Name", "Run", "Edit", "Delete", "Show"});
    const std::optional<std::string> name = arguments.optional_text("Name", 0);
    if (!name) {
        show_macro_dialog(app);
        return done();
    }
    MacroRunner& macros = app.macros();
    // .Edit comes before .Delete if both are given, and running is what happens without either, so
    // .Run need not be set.
    if (flag(arguments, "Edit")) {
        if (!app.macro_windows().open(*name, 0)) fail(macro::kCommandFailed, "There is no macro called " + *name + ".");
    } else if (flag(arguments, "Delete")) {
        const MacroPlace place = macros.find(*name);
        // The macro's owner is needed for the removal, as the name may belong to the document's
        // template or to NORMAL.DOT.
        if (!place) fail(macro::kCommandFailed, "There is no macro called " + *name + ".");
        macros.remove(*place.owner, *name);
    } else if (!app.run_macro_from_macro(*name)) {
        fail(macro::kCommandFailed, "There is no macro called " + *name + ".");
    }
    return done();
}

Value add_addin(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(2);
    // A failed load is returned as a value and not thrown, so the macro can test it and go on.
    return Value::of(macro::truth(app.load_addin(arguments.text("AddIn", 0))));
}

// ToolsCustomizeMenus .Name = command, .Menu = "&Tools", .MenuText = "...",
// .MenuType = 0, .Position = -1, .Add | .Remove
Value customize_menus(WordApp& app, const CommandArguments& arguments) {
    arguments.only_fields({"Name", "Menu", "MenuText", "MenuType", "Position", "Add", "Remove", "Category", "Context"});
    arguments.most_positional(0);
    const std::int32_t type_number = macro::to_integer(arguments.optional_number("MenuType").value_or(0));
    // Checked before the number is turned into a MenuType, so that no value outside the three
    // reaches the menus.
    if (type_number < 0 || type_number > 2) fail(macro::kIllegalCall, ".MenuType is 0, 1 or 2.");
    const auto type = static_cast<MenuType>(type_number);
    const std::string command = arguments.text("Name");
    const std::string menu = arguments.text("Menu");
    MenuSet& menus = app.session().menus();
    // .Remove decides alone: without it the item is added, whether or not .Add is given.
    if (flag(arguments, "Remove")) {
        if (!menus.remove_item(type, menu, command)) fail(macro::kCommandFailed, "No item of the menu " + menu + " runs " + command + ".");
    } else {
        // An item without .MenuText shows the command's name, and one without .Position gets -1.
        const std::string text = arguments.optional_text("MenuText").value_or(command);
        const int position = macro::to_integer(arguments.optional_number("Position").value_or(-1));
        if (!menus.add_item(type, menu, MenuItem{text, command}, position)) fail(macro::kCommandFailed, "There is no menu " + menu + ".");
    }
    // Reached only when the menus did change, since both failures above throw.
    app.menus_changed(type);
    return done();
}

Value word_window(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(0);
    // The macro gets the window handle as its value, to hand on to functions that want one.
    return Value::of(app.main_window());
}

// SelInfo(27): -1 while a macro-editing window is the active window.
Value selection_information(WordApp& app, const CommandArguments& arguments) {
    arguments.most_positional(1);
    constexpr std::int32_t kMacroWindow = 27;
    const std::int32_t type = macro::to_integer(arguments.number("Type", 0));
    // 27 is the only type answered; another number is an error, so a macro cannot mistake a
    // made-up 0 for an answer.
    if (type != kMacroWindow) fail(macro::kIllegalCall, "SelInfo(" + std::to_string(type) + ") is not available.");
    return Value::of(macro::truth(app.editing_macro()));
}

// Each entry needs a plain function of the app and the arguments. The lambdas capture nothing, so
// they convert to one, and they fix the direction or the move that the shared functions take as an
// extra parameter.
constexpr MacroStatement kStatements[] = {
    {"Insert", insert},
    {"InsertPara", insert_paragraph},
    {"StartOfDocument", [](WordApp& app, const CommandArguments& a) { return move_to_end(app, a, true); }},
    {"EndOfDocument", [](WordApp& app, const CommandArguments& a) { return move_to_end(app, a, false); }},
    {"CharLeft", [](WordApp& app, const CommandArguments& a) { return move_caret(app, a, char_left); }},
    {"CharRight", [](WordApp& app, const CommandArguments& a) { return move_caret(app, a, char_right); }},
    {"WordLeft", [](WordApp& app, const CommandArguments& a) { return move_caret(app, a, word_left); }},
    {"WordRight", [](WordApp& app, const CommandArguments& a) { return move_caret(app, a, word_right); }},
    {"Selection$", selection},
    {"FileNew", file_new},
    {"FileOpen", file_open},
    {"FileSaveAs", file_save_as},
    {"FileClose", file_close},
    {"Style", style},
    {"Font", font},
    {"ToolsMacro", tools_macro},
    {"AddAddIn", add_addin},
    {"ToolsCustomizeMenus", customize_menus},
    {"WordWindow", word_window},
    {"SelInfo", selection_information},
};

}  // namespace

// The pointer leads into the constant table and stays valid as long as the program runs. Null
// means that the name is no statement, and the host then tries the program's own commands.
const MacroStatement* find_macro_statement(std::string_view name) {
    auto it = std::ranges::find_if(kStatements, [&](const MacroStatement& s) { return macro::same_name(s.name, name); });
    return it == std::end(kStatements) ? nullptr : &*it;
}

}  // namespace winword
