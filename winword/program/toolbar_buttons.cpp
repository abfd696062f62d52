// What the toolbar buttons run: built-in commands, macros and add-in
// commands by name, fonts; and what the status line says of each.
#include <strings.h>

#include "model/toolbar_store.h"
#include "program/builtin_commands.h"
#include "program/word_app.h"

namespace winword {

namespace {

// Upper and lower case count as equal, so a button may spell the font differently from the list.
bool is_font(Session& session, const std::string& name) {
    for (const std::string& font : session.fonts())
        if (strcasecmp(font.c_str(), name.c_str()) == 0) return true;
    return false;
}

// An AutoText entry of the active document's template, else of NORMAL.DOT.
const AutoTextEntry* find_autotext(Session& session, const std::string& name) {
    // The document's own template wins over an entry of the same name in NORMAL.DOT. The entry
    // still belongs to its template; callers get only a pointer to it.
    if (const Document* document = session.active_document())
        if (const AutoTextEntry* entry = session.template_of(*document).find_autotext(name)) return entry;
    return session.templates().normal().find_autotext(name);
}

// A style the active document has or can take (every built-in one), else
// one of NORMAL.DOT.
bool is_style(Session& session, const std::string& name) {
    const Document* document = session.active_document();
    const StyleSheet& sheet = document ? document->styles() : session.templates().normal().styles();
    return sheet.lookup(name).has_value();
}

}  // namespace

// Tells whether the name exists, not whether it can be used now: can_run_button adds the need for
// an open document.
bool WordApp::knows_command(ButtonCategory category, const std::string& name) {
    switch (category) {
    case ButtonCategory::BuiltIn: return find_builtin_command(name) != nullptr;
    case ButtonCategory::Macro: return session_.find_function(name) != nullptr || session_.find_macro(name);
    case ButtonCategory::Font: return is_font(session_, name);
    case ButtonCategory::AutoText: return find_autotext(session_, name) != nullptr;
    case ButtonCategory::Style: return is_style(session_, name);
    }
    return false;
}

std::size_t WordApp::builtin_command_count() const { return builtin_commands().size(); }

const char* WordApp::builtin_command_name(std::size_t index) const {
    // An index past the end gives an empty string, never null.
    return index < builtin_commands().size() ? builtin_commands()[index].name : "";
}

bool WordApp::can_run_button(const ToolbarItem& item) {
    switch (item.category) {
    case ButtonCategory::BuiltIn:
    case ButtonCategory::Macro: return can_run_command(item.command);
    case ButtonCategory::Font:
    case ButtonCategory::AutoText:
    case ButtonCategory::Style:
        // These three act on the document's text or format, so without an active document their
        // buttons are greyed even when the name is known.
        return session_.active_document() != nullptr && knows_command(item.category, item.command);
    }
    return false;
}

void WordApp::insert_autotext(const std::string& name) {
    Document* document = session_.active_document();
    // Works without a document too, as find_autotext then looks in NORMAL.DOT only; the check
    // below covers both failures with one message.
    const AutoTextEntry* entry = find_autotext(session_, name);
    if (document == nullptr || entry == nullptr) {
        set_status("There is no AutoText entry called " + name + ".");
        return;
    }
    document->type(entry->text);
    document_changed();
}

bool WordApp::button_is_on(const ToolbarItem& item) {
    if (item.category != ButtonCategory::BuiltIn) return false;
    const BuiltinCommand* builtin = find_builtin_command(item.command);
    // is_on is optional: a command without it never shows as latched.
    return builtin && builtin->is_on && builtin->is_on(*this);
}

// Does not ask can_run_button first; the dock does that when the mouse goes down. Things may
// change before the release, so the font, AutoText and style cases still report a failure on the
// status line.
void WordApp::run_button(const ToolbarItem& item) {
    switch (item.category) {
    case ButtonCategory::BuiltIn:
    case ButtonCategory::Macro: run_and_report(item.command); return;
    case ButtonCategory::Font:
        if (!apply_font(item.command)) set_status("The font " + item.command + " cannot be applied here.");
        return;
    case ButtonCategory::AutoText: insert_autotext(item.command); return;
    case ButtonCategory::Style:
        if (Document* document = session_.active_document(); document && document->apply_style(item.command))
            document_changed();
        else
            set_status("The style " + item.command + " cannot be applied here.");
        return;
    }
}

std::string WordApp::button_description(const ToolbarItem& item) {
    switch (item.category) {
    case ButtonCategory::BuiltIn:
        // A command that is unknown or has no description is shown by its bare name.
        if (const BuiltinCommand* builtin = find_builtin_command(item.command); builtin && builtin->description)
            return builtin->description;
        return item.command;
    case ButtonCategory::Macro: return "Runs " + item.command;
    case ButtonCategory::Font: return "Applies the font " + item.command;
    case ButtonCategory::AutoText: return "Inserts the AutoText entry " + item.command;
    case ButtonCategory::Style: return "Applies the style " + item.command;
    }
    return item.command;
}

// The windows follow once the program's own task takes the notice: an
// add-in may call from another task, whose windows they must not become,
// and a run of changes (a toolbar editor writing back every picture) is
// drawn once.
void WordApp::toolbars_changed() {
    // A failed save is only reported; the windows still follow the toolbars in memory.
    if (!save_toolbars(session_.toolbars())) set_status("The toolbars could not be saved.");
    if (main_window_ == 0) return;
    // While one notice is waiting, further changes post no more: ten changes in a row lead to one
    // sync. If PostMessage fails the flag stays false, so the next change tries again.
    if (!toolbars_sync_posted_) toolbars_sync_posted_ = PostMessage(main_window_, kToolbarsChanged, 0, 0) != FALSE;
}

void WordApp::sync_toolbars() {
    // Cleared before the sync, so that a change made during it posts a new notice instead of being
    // lost.
    toolbars_sync_posted_ = false;
    toolbar_dock_.sync();
}

std::string WordApp::font_at_selection() {
    const Document* document = session_.active_document();
    return document ? document->character_format().font : std::string();
}

double WordApp::font_size_at_selection() {
    const Document* document = session_.active_document();
    // Sizes are kept in half points: 21 is 10.5 points. The 0 for no document makes current_size
    // leave the size box empty.
    return document ? document->character_format().half_points / 2.0 : 0;
}

bool WordApp::apply_font(const std::string& name) {
    Document* document = session_.active_document();
    // LF_FACESIZE counts the closing null, so a name may have at most 31 characters.
    if (document == nullptr || name.empty() || name.size() >= LF_FACESIZE) return false;
    document->set_font(name);
    document_changed();
    return true;
}

bool WordApp::apply_font_size(double points) {
    Document* document = session_.active_document();
    if (document == nullptr) return false;
    // The cast cuts off, it does not round: 10.3 points would become 20 half points. apply_size
    // checks the range and rounds to half points first, so 10.3 typed in the box arrives as 10.5
    // and is stored as 21.
    document->set_font_size(static_cast<int>(points * 2));
    document_changed();
    return true;
}

}  // namespace winword
