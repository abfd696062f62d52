// Format > Paragraph...: the indents, spacing and alignment of the selected
// paragraphs, filled from the first of them. What the user changes there
// is set on every one of them; what he leaves is left as each has it.
#include "model/measures.h"
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

constexpr const char* kCaption = "Paragraph";
// The first line's indent: none, further in than the others, or hanging.
const char* const kSpecial[] = {"(none)", "First Line", "Hanging"};
// The values are the positions of the texts in kSpecial, and so the indexes of the combo box; both
// must keep the same order.
enum Special : int { kNoSpecial = 0, kFirstLine = 1, kHanging = 2 };
constexpr const char* kSpecialIndent = "0.5\"";  // offered when a special indent is chosen

// One row per measure field. The same table drives filling the dialog, checking it and collecting
// the changes.
struct MeasureField {
    int id;
    const char* name;
    MeasureUnit unit;
    std::optional<int> ParagraphChange::*field;  // null for By, which goes with Special
};

// The order matters: on_init lists its values in the same order, and ParagraphChoice::shown is
// indexed by it.
constexpr MeasureField kMeasures[] = {
    {IDC_PARA_LEFT, "Left", MeasureUnit::Inches, &ParagraphChange::left_indent},
    {IDC_PARA_RIGHT, "Right", MeasureUnit::Inches, &ParagraphChange::right_indent},
    {IDC_PARA_BY, "By", MeasureUnit::Inches, nullptr},
    {IDC_PARA_BEFORE, "Before", MeasureUnit::Points, &ParagraphChange::space_before},
    {IDC_PARA_AFTER, "After", MeasureUnit::Points, &ParagraphChange::space_after},
};

struct ParagraphChoice {
    ParagraphFormat format;   // of the first paragraph
    // On OK a field whose text still equals this one is left out of the change, so the other
    // selected paragraphs keep their own value.
    std::string shown[std::size(kMeasures)];  // the texts the fields were filled with
    Special special = kNoSpecial;
    ParagraphChange change;   // what the user changed, on OK
};

// The sign of the first line's indent is split off into the Special box and By shows the size
// alone: -360 twips becomes Hanging with By at 360 twips, a quarter inch.
void on_init(HWND dialog, ParagraphChoice& choice) {
    const ParagraphFormat& format = choice.format;
    const int first = format.first_line_indent;
    choice.special = first > 0 ? kFirstLine : first < 0 ? kHanging : kNoSpecial;
    // In the order of kMeasures, By being third.
    const int values[] = {format.left_indent, format.right_indent, first < 0 ? -first : first, format.space_before,
                          format.space_after};
    for (std::size_t i = 0; i < std::size(kMeasures); ++i) {
        // With no special indent By is left empty rather than showing a zero measure.
        const bool no_by = kMeasures[i].id == IDC_PARA_BY && choice.special == kNoSpecial;
        choice.shown[i] = no_by ? "" : measure_text(values[i], kMeasures[i].unit);
        SetDlgItemText(dialog, kMeasures[i].id, choice.shown[i].c_str());
    }
    for (const char* special : kSpecial)
        SendDlgItemMessage(dialog, IDC_PARA_SPECIAL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(special));
    SendDlgItemMessage(dialog, IDC_PARA_SPECIAL, CB_SETCURSEL, static_cast<WPARAM>(choice.special), 0);
    fill_alignment_box(dialog, IDC_PARA_ALIGNMENT, format.alignment);
}

Special chosen_special(HWND dialog) {
    const LRESULT index = SendDlgItemMessage(dialog, IDC_PARA_SPECIAL, CB_GETCURSEL, 0, 0);
    // Any other index, including the -1 of a box without a selection, counts as no special indent.
    return index == kFirstLine || index == kHanging ? static_cast<Special>(index) : kNoSpecial;
}

// A special indent chosen offers a measure for it; none takes it away.
void on_special_changed(HWND dialog) {
    // A measure already in By survives a switch between First Line and Hanging; the offered one
    // fills only an empty field.
    if (chosen_special(dialog) == kNoSpecial) SetDlgItemText(dialog, IDC_PARA_BY, "");
    else if (item_text(dialog, IDC_PARA_BY).empty()) SetDlgItemText(dialog, IDC_PARA_BY, kSpecialIndent);
}

// Names the field and its range, then puts the user back into it. The result is always false, so
// that on_ok can return it directly and the dialog stays open.
bool refuse(HWND dialog, const MeasureField& field) {
    const std::string text = std::string(field.name) + ": type a measurement from " + measure_text(0, field.unit) +
                             " to " + measure_text(formats::kLargestMeasure, field.unit) + ".";
    MessageBox(dialog, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, field.id));
    // The range is packed into the long parameter, start in the low word and end in the high one;
    // 0 to -1 selects the whole text, ready to be typed over.
    SendDlgItemMessage(dialog, field.id, EM_SETSEL, 0, MAKELONG(0, -1));
    return false;
}

// Collects the changes in a local record and hands it to `choice` only after every field has
// passed, so a refused dialog leaves choice.change as it was.
bool on_ok(HWND dialog, ParagraphChoice& choice) {
    ParagraphChange change;
    const Special special = chosen_special(dialog);
    bool first_line_changed = special != choice.special;
    int by = 0;
    for (std::size_t i = 0; i < std::size(kMeasures); ++i) {
        const MeasureField& field = kMeasures[i];
        const std::string text = item_text(dialog, field.id);
        // By has no meaning without a special indent, so whatever it holds is neither checked nor
        // used.
        if (field.id == IDC_PARA_BY && special == kNoSpecial) continue;
        const std::optional<int> twips = twips_of(text, field.unit);
        // The range is checked for unchanged fields too, before the comparison with the filled
        // text.
        if (!twips || *twips < 0 || *twips > formats::kLargestMeasure) return refuse(dialog, field);
        if (field.field == nullptr) {
            by = *twips;
            // By alone can change the first line even when the Special choice stays the same.
            first_line_changed = first_line_changed || text != choice.shown[i];
        } else if (text != choice.shown[i]) {
            change.*(field.field) = *twips;
        }
    }
    // Special and By together make one signed value: Hanging with By at 0.5" gives -720, First
    // Line gives 720, and none gives 0.
    if (first_line_changed) {
        if (special == kNoSpecial) change.first_line_indent = 0;
        else change.first_line_indent = special == kFirstLine ? by : -by;
    }
    const formats::Alignment alignment = alignment_in_box(dialog, IDC_PARA_ALIGNMENT);
    if (alignment != choice.format.alignment) change.alignment = alignment;
    choice.change = change;
    return true;
}

BOOL CALLBACK paragraph_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // Nothing is kept for the dialog until WM_INITDIALOG, which is why that case takes the record
    // from lparam instead of `choice`.
    auto* choice = parameter_of<ParagraphChoice>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        on_init(dialog, *reinterpret_cast<ParagraphChoice*>(lparam));
        return TRUE;
    case WM_COMMAND:
        // The control's id comes in wparam and its notification code in the high word of lparam.
        if (wparam == IDC_PARA_SPECIAL && HIWORD(static_cast<DWORD>(lparam)) == CBN_SELCHANGE) on_special_changed(dialog);
        if (wparam == IDOK && on_ok(dialog, *choice)) EndDialog(dialog, IDOK);
        if (wparam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// The record lives on this stack frame, which the modal dialog cannot outlast. Only OK applies the
// change; Cancel or a dialog that fails to open leaves the document alone.
void WordApp::format_paragraph() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    ParagraphChoice choice;
    choice.format = document->paragraph_format(document->selected_paragraphs().first);
    if (DialogBoxParam(instance_, "PARAGRAPH", main_window_, paragraph_procedure, reinterpret_cast<LPARAM>(&choice)) !=
        IDOK)
        return;
    document->apply_paragraph_change(choice.change);
    document_changed();
}

}  // namespace winword
