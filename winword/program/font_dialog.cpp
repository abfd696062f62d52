// Format > Font...: the font, size, bold, italic and underline of the
// selection (or of the text typed next at the insertion point).
#include "program/dialog_fields.h"
#include "program/dialog_ids.h"
#include "program/word_app.h"

namespace winword {

namespace {

// The biggest size the program takes, in points.
constexpr double kLargestPoints = 1638;

// Carries the format into the dialog and the user's choice back out. It lives in format_font,
// which waits in DialogBoxParam while the dialog uses its address.
struct FontChoice {
    CharacterFormat format;
};

void on_init(HWND dialog, const FontChoice& choice) {
    fill_font_box(dialog, IDC_FONT_NAME, choice.format.font);
    // Sizes are kept in half points, so 24 is 12 points.
    SetDlgItemText(dialog, IDC_FONT_SIZE, points_text(choice.format.half_points, 2).c_str());
    CheckDlgButton(dialog, IDC_FONT_BOLD, choice.format.bold);
    CheckDlgButton(dialog, IDC_FONT_ITALIC, choice.format.italic);
    CheckDlgButton(dialog, IDC_FONT_UNDERLINE, choice.format.underline);
}

// Checks both fields before it writes to choice; on false the choice is unchanged and the focus is
// on the field to correct.
bool on_ok(HWND dialog, FontChoice& choice) {
    const std::string font = item_text(dialog, IDC_FONT_NAME);
    std::optional<double> points = points_of(item_text(dialog, IDC_FONT_SIZE), 1, kLargestPoints);
    if (font.empty() || !points) {
        MessageBox(dialog, font.empty() ? "Choose a font." : "The size must be a number from 1 to 1638.", "Font",
                   MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, font.empty() ? IDC_FONT_NAME : IDC_FONT_SIZE));
        return false;
    }
    // The name is cut to leave room for the null in a LF_FACESIZE buffer. Adding 0.5 rounds to the
    // nearest half point: 10.3 gives 21.1, stored as 21, or 10.5 points.
    choice.format = {font.substr(0, LF_FACESIZE - 1), static_cast<int>(*points * 2 + 0.5),
                     IsDlgButtonChecked(dialog, IDC_FONT_BOLD) != 0, IsDlgButtonChecked(dialog, IDC_FONT_ITALIC) != 0,
                     IsDlgButtonChecked(dialog, IDC_FONT_UNDERLINE) != 0};
    return true;
}

BOOL CALLBACK font_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* choice = parameter_of<FontChoice>(dialog);
    switch (message) {
    case WM_DESTROY: forget_parameter(dialog); return FALSE;
    case WM_INITDIALOG:
        keep_parameter(dialog, lparam);
        // Takes the pointer from lparam, because choice was fetched before keep_parameter stored
        // it.
        on_init(dialog, *reinterpret_cast<FontChoice*>(lparam));
        return TRUE;
    case WM_COMMAND:
        // A refused OK leaves the dialog open.
        if (wparam == IDOK && on_ok(dialog, *choice)) EndDialog(dialog, IDOK);
        if (wparam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void WordApp::format_font() {
    Document* document = session_.active_document();
    if (document == nullptr) return;
    FontChoice choice{document->character_format()};
    if (DialogBoxParam(instance_, "FONTS", main_window_, font_procedure, reinterpret_cast<LPARAM>(&choice)) != IDOK)
        return;
    // The whole format is passed on, including the fields the user left alone.
    document->apply_character_change(CharacterChange::of(choice.format));
    document_changed();
}

}  // namespace winword
