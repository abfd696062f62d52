// Format > Style...: the document's styles, applied, made, changed and
// deleted; and the Style Definition dialog that makes and changes one.
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

#include <strings.h>

namespace winword {

namespace {

constexpr const char* kCaption = "Style";
// Both limits are in points, not in the half-points and twips that the styles store.
constexpr double kLargestPoints = 1638;
constexpr double kLargestMeasure = 1584;  // 22 inches, in points

// Shared by the style dialog's handlers and read by format_style once the dialog has ended. The
// document is not owned.
struct StyleSession {
    Document* document;
    // False matches the first entry of the Show box, which is selected at the start.
    bool all = false;
    std::string chosen;  // the style to apply when the dialog ends with Apply
};

// Goes into the Style Definition dialog with the starting values and comes back with the result:
// `style` is overwritten only when OK passes every check.
struct Definition {
    StyleDefinition style;
    std::vector<std::string> names;       // every style's, which a new one may not take
    std::vector<std::string> paragraphs;  // the paragraph styles', for the next style
    bool is_new = false;
};

// The selected item's text, or an empty string when nothing is selected, which callers take as no
// style chosen.
std::string selected(HWND dialog, int id) {
    const LRESULT index = SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0);
    if (index < 0) return {};
    char text[256] = "";
    SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

// Builds the line of text under the list. A paragraph style is described by its full look, a
// character style only by the font and size that it sets itself. The second argument of
// points_text is the number of units in a point: 2 for half-points, 20 for twips, so an indent of
// 720 twips reads 36 pt.
std::string description_of(const StyleDefinition& style) {
    const CharacterFormat look = style.character_format();
    std::string text = style.kind == StyleKind::Character ? "Character style: " : look.font + ", " +
                                                                                    points_text(look.half_points, 2) + " pt";
    if (style.kind == StyleKind::Character) {
        if (style.character.font) text += *style.character.font + " ";
        if (style.character.half_points) text += points_text(*style.character.half_points, 2) + " pt ";
    }
    // For a character style, bold and italic are named only if the style itself sets them, not
    // when they merely show in the resolved look.
    if (look.bold && (style.kind == StyleKind::Paragraph || style.character.bold)) text += ", Bold";
    if (look.italic && (style.kind == StyleKind::Paragraph || style.character.italic)) text += ", Italic";
    if (look.underline) text += ", Underline";
    if (style.kind == StyleKind::Paragraph) {
        text += ", ";
        // The mask keeps the index between 0 and 3.
        text += kAlignmentNames[static_cast<int>(style.paragraph.alignment) & 3];
        // Measures of zero are left out, to keep the description short.
        if (style.paragraph.left_indent) text += ", Indent: Left " + points_text(style.paragraph.left_indent, 20) + " pt";
        if (style.paragraph.space_before) text += ", Space Before " + points_text(style.paragraph.space_before, 20) + " pt";
        if (style.paragraph.space_after) text += ", Space After " + points_text(style.paragraph.space_after, 20) + " pt";
        // An empty next style means that the style follows itself, so it is not mentioned.
        if (!style.next.empty()) text += ", Next: " + style.next;
    }
    return text;
}

// Rebuilds the list for the current setting of session.all, then selects `select`. The list is
// emptied first, so if no entry matches, nothing is selected.
void fill_styles(HWND dialog, StyleSession& session, const std::string& select) {
    SendDlgItemMessage(dialog, IDC_STYLE_LIST, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : session.document->styles().names(session.all))
        SendDlgItemMessage(dialog, IDC_STYLE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // Starting from -1 searches the list from its first entry.
    SendDlgItemMessage(dialog, IDC_STYLE_LIST, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(select.c_str()));
}

void show_description(HWND dialog, StyleSession& session) {
    std::optional<StyleDefinition> style = session.document->styles().lookup(selected(dialog, IDC_STYLE_LIST));
    // The temporary description lives until the call has returned, so its c_str() may be passed on
    // directly.
    SetDlgItemText(dialog, IDC_STYLE_DESCRIPTION, style ? description_of(*style).c_str() : "");
}

// Style Definition.
void on_definition_init(HWND dialog, const Definition& definition) {
    const StyleDefinition& style = definition.style;
    // The resolved format has a value for every attribute, so the fields can be filled even where
    // the style leaves an attribute unset.
    const CharacterFormat look = style.character_format();
    SetDlgItemText(dialog, IDC_DEF_NAME, style.name.c_str());
    SendDlgItemMessage(dialog, IDC_DEF_NAME, EM_LIMITTEXT, kMaxStyleName, 0);
    // An existing style keeps its name, which identifies it in the document; on_definition_ok
    // therefore checks the name only for a new one.
    if (!definition.is_new) EnableWindow(GetDlgItem(dialog, IDC_DEF_NAME), FALSE);
    fill_font_box(dialog, IDC_DEF_FONT, look.font);
    SetDlgItemText(dialog, IDC_DEF_SIZE, points_text(look.half_points, 2).c_str());
    CheckDlgButton(dialog, IDC_DEF_BOLD, look.bold);
    CheckDlgButton(dialog, IDC_DEF_ITALIC, look.italic);
    CheckDlgButton(dialog, IDC_DEF_UNDERLINE, look.underline);
    // Stored in twips and shown in points, 20 to the point; on_definition_ok converts them back.
    const std::pair<int, int> measures[] = {{IDC_DEF_LEFT, style.paragraph.left_indent},
                                            {IDC_DEF_RIGHT, style.paragraph.right_indent},
                                            {IDC_DEF_FIRST, style.paragraph.first_line_indent},
                                            {IDC_DEF_BEFORE, style.paragraph.space_before},
                                            {IDC_DEF_AFTER, style.paragraph.space_after}};
    for (const auto& [id, twips] : measures) SetDlgItemText(dialog, id, points_text(twips, 20).c_str());
    fill_alignment_box(dialog, IDC_DEF_ALIGNMENT, style.paragraph.alignment);
    for (const std::string& name : definition.paragraphs)
        SendDlgItemMessage(dialog, IDC_DEF_NEXT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // A new style, not yet listed, is followed by itself: the box stays empty.
    const std::string next = style.next.empty() ? style.name : style.next;
    // If the name is not found the index is -1, which CB_SETCURSEL takes as clearing the choice.
    const LRESULT index = SendDlgItemMessage(dialog, IDC_DEF_NEXT, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(next.c_str()));
    SendDlgItemMessage(dialog, IDC_DEF_NEXT, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Returns false in every case, so that on_definition_ok can report the problem and leave in one
// statement with the dialog still open.
bool refuse(HWND dialog, int id, const char* text) {
    MessageBox(dialog, text, "Style Definition", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, id));
    return false;
}

// Reads the fields into a copy and stops at the first one that fails, so definition.style stays
// untouched until all are accepted. What the dialog does not show is carried over from the
// starting style.
bool on_definition_ok(HWND dialog, Definition& definition) {
    StyleDefinition style = definition.style;
    style.name = item_text(dialog, IDC_DEF_NAME);
    if (definition.is_new) {
        const StyleError error = check_style_name(style.name);
        if (error == StyleError::EmptyName) return refuse(dialog, IDC_DEF_NAME, "Type a name for the style.");
        if (error == StyleError::NameTooLong) return refuse(dialog, IDC_DEF_NAME, "The style name is too long.");
        // Names are compared without regard to case: "quote" is refused when "Quote" is there.
        for (const std::string& name : definition.names)
            if (strcasecmp(name.c_str(), style.name.c_str()) == 0)
                return refuse(dialog, IDC_DEF_NAME, "A style of that name exists already.");
    }
    const std::string font = item_text(dialog, IDC_DEF_FONT);
    if (font.empty()) return refuse(dialog, IDC_DEF_FONT, "Choose a font.");
    std::optional<double> size = points_of(item_text(dialog, IDC_DEF_SIZE), 1, kLargestPoints);
    if (!size) return refuse(dialog, IDC_DEF_SIZE, "The size must be a number from 1 to 1638.");
    const std::pair<int, int ParagraphFormat::*> measures[] = {{IDC_DEF_LEFT, &ParagraphFormat::left_indent},
                                                               {IDC_DEF_RIGHT, &ParagraphFormat::right_indent},
                                                               {IDC_DEF_FIRST, &ParagraphFormat::first_line_indent},
                                                               {IDC_DEF_BEFORE, &ParagraphFormat::space_before},
                                                               {IDC_DEF_AFTER, &ParagraphFormat::space_after}};
    for (const auto& [id, field] : measures) {
        const bool spacing = id == IDC_DEF_BEFORE || id == IDC_DEF_AFTER;
        // Indents may be negative, a hanging first line for instance; space before and after may
        // not.
        std::optional<double> points = points_of(item_text(dialog, id), spacing ? 0 : -kLargestMeasure, kLargestMeasure);
        if (!points) return refuse(dialog, id, "The indents and spacing must be numbers of points.");
        // The cast cuts toward zero, so half a unit is added away from zero first. 10.03 points
        // are 200.6 twips and become 201; -10.03 becomes -201.
        style.paragraph.*field = static_cast<int>(*points * formats::kTwipsPerPoint + (*points >= 0 ? 0.5 : -0.5));
    }
    style.paragraph.alignment = alignment_in_box(dialog, IDC_DEF_ALIGNMENT);
    const std::string next = item_text(dialog, IDC_DEF_NEXT);
    // A style followed by itself is stored with an empty next style, the form that
    // on_definition_init and description_of expect.
    style.next = next == style.name ? "" : next;
    // The name is cut to what a logical font's face name can hold beside its terminator. The size
    // goes to the nearest half-point: 10.5 gives 21.
    style.character = CharacterChange::of({font.substr(0, LF_FACESIZE - 1), static_cast<int>(*size * 2 + 0.5),
                                           IsDlgButtonChecked(dialog, IDC_DEF_BOLD) != 0,
                                           IsDlgButtonChecked(dialog, IDC_DEF_ITALIC) != 0,
                                           IsDlgButtonChecked(dialog, IDC_DEF_UNDERLINE) != 0});
    definition.style = std::move(style);
    return true;
}

BOOL CALLBACK definition_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null until WM_INITDIALOG has kept the parameter, so that case works from lparam.
    auto* definition = parameter_of<Definition>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        on_definition_init(dialog, *reinterpret_cast<Definition*>(lparam));
        return TRUE;
    case WM_COMMAND:
        // When a field is refused the dialog stays open with the user's entries in place.
        if (wparam == IDOK && on_definition_ok(dialog, *definition)) EndDialog(dialog, IDOK);
        if (wparam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// Makes a new style or changes the selected one: gathers the names the dialog needs, runs it on a
// copy, and on OK stores the result in the document and shows it in the list.
void define(HWND dialog, StyleSession& session, bool is_new) {
    Definition definition;
    definition.is_new = is_new;
    definition.names = session.document->styles().names(false);
    // Character styles are left out, because only a paragraph style can be the style of the next
    // paragraph.
    for (const std::string& name : definition.names)
        if (const std::optional<StyleDefinition> style = session.document->styles().lookup(name);
            style && style->kind != StyleKind::Character)
            definition.paragraphs.push_back(name);
    if (is_new) {
        // A new style starts as a copy of the default style, which must exist since the lookup is
        // dereferenced unchecked. Clearing the name obliges the user to type one; clearing `next`
        // makes the style follow itself unless another is chosen.
        definition.style = *session.document->styles().lookup(kDefaultStyle);
        definition.style.name.clear();
        definition.style.next.clear();
    } else {
        std::optional<StyleDefinition> style = session.document->styles().lookup(selected(dialog, IDC_STYLE_LIST));
        // With nothing selected there is no style to change, and no dialog opens.
        if (!style) return;
        definition.style = *style;
    }
    // The style dialog is the owner, so it is disabled while the definition is being edited.
    if (DialogBoxParam(GetWindowWord(dialog, GWW_HINSTANCE), "STYLEDEF", dialog, definition_procedure,
                       reinterpret_cast<LPARAM>(&definition)) != IDOK)
        return;
    // Copied before the move below, which leaves definition.style without a dependable name.
    const std::string name = definition.style.name;
    // The document changes at once; closing the style dialog with Cancel later does not take this
    // back.
    session.document->define_style(std::move(definition.style));
    fill_styles(dialog, session, name);
    show_description(dialog, session);
}

void delete_style(HWND dialog, StyleSession& session) {
    const std::string name = selected(dialog, IDC_STYLE_LIST);
    if (name.empty()) return;
    // lookup also answers for built-in styles that the document does not hold, whereas find tells
    // whether the style is really in it, so such a style gets a message here instead of a
    // question.
    if (!session.document->styles().find(name)) {
        MessageBox(dialog, "This built-in style is not in the document; there is nothing to delete.", kCaption, MB_OK);
        return;
    }
    if (MessageBox(dialog, ("Delete the style " + name + "?").c_str(), kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The document decides which styles are protected, so the refusal comes only after the user
    // has confirmed.
    if (session.document->remove_style(name) == StyleError::BuiltIn) {
        MessageBox(dialog, "Normal, the headings 1 to 3 and Default Paragraph Font cannot be deleted.", kCaption,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The deleted name can no longer be selected, so the selection moves to the default style.
    fill_styles(dialog, session, kDefaultStyle);
    show_description(dialog, session);
}

// Runs the style dialog. New, Modify and Delete act on the document while the dialog stays open;
// Apply only records the choice and leaves the work to format_style.
BOOL CALLBACK style_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* session = parameter_of<StyleSession>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        // The pointer fetched above was read before the parameter was kept, so it is set again
        // here.
        session = reinterpret_cast<StyleSession*>(lparam);
        SendDlgItemMessage(dialog, IDC_STYLE_SHOW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Styles in Use"));
        SendDlgItemMessage(dialog, IDC_STYLE_SHOW, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("All Styles"));
        // Setting the selection by message sends no CBN_SELCHANGE, so the list is filled
        // explicitly below.
        SendDlgItemMessage(dialog, IDC_STYLE_SHOW, CB_SETCURSEL, 0, 0);
        fill_styles(dialog, *session, session->document->current_style());
        show_description(dialog, *session);
        return TRUE;
    case WM_COMMAND:
        switch (wparam) {
        case IDC_STYLE_LIST: show_description(dialog, *session); return TRUE;
        case IDC_STYLE_SHOW:
            if (HIWORD(static_cast<DWORD>(lparam)) == CBN_SELCHANGE) {
                // Index 1 is "All Styles", the second string added at WM_INITDIALOG.
                session->all = SendDlgItemMessage(dialog, IDC_STYLE_SHOW, CB_GETCURSEL, 0, 0) == 1;
                // The selected name is read before fill_styles empties the list, so the selection
                // carries over if the style is in the new list as well.
                fill_styles(dialog, *session, selected(dialog, IDC_STYLE_LIST));
            }
            return TRUE;
        case IDC_STYLE_APPLY:
            session->chosen = selected(dialog, IDC_STYLE_LIST);
            // With no style selected, Apply does nothing and the dialog stays open.
            if (!session->chosen.empty()) EndDialog(dialog, IDC_STYLE_APPLY);
            return TRUE;
        case IDC_STYLE_NEW: define(dialog, *session, true); return TRUE;
        case IDC_STYLE_MODIFY: define(dialog, *session, false); return TRUE;
        case IDC_STYLE_DELETE: delete_style(dialog, *session); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

}  // namespace

void WordApp::format_style() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    // Member order counts here: document, `all`, then the chosen style.
    StyleSession session{document, false, ""};
    const int ended = DialogBoxParam(instance_, "STYLES", main_window_, style_procedure, reinterpret_cast<LPARAM>(&session));
    if (ended == IDC_STYLE_APPLY) document->apply_style(session.chosen);
    // Called however the dialog ended, since styles may have been defined or deleted before a
    // Cancel.
    document_changed();
}

}  // namespace winword
