// The status line: a text for the control under the mouse, and for the
// drag state of the arrays. The same text from the same source is not
// drawn again.
#include "editor_dialog.h"
#include "resource_ids.h"

namespace pixbar6 {

namespace {

constexpr int kStatusRoom = 128;

// The string a source shows for a value; 0 for none (the line is cleared).
UINT string_of(StatusSource source, DWORD value) {
    switch (source) {
    case StatusSource::ToolbarArray: return IDS_TOOLBAR_STATUS + value;
    case StatusSource::FileArray: return IDS_FILE_STATUS + value;
    case StatusSource::Editor: return IDS_EDITOR_STATUS;
    case StatusSource::Preview: return IDS_PREVIEW_STATUS;
    case StatusSource::Palette: return IDS_PALETTE_STATUS;
    case StatusSource::Tools: return IDS_TOOLS_STATUS;
    case StatusSource::Button:
    case StatusSource::Own: return value;
    case StatusSource::None: return 0;
    }
    return 0;
}

}  // namespace

void show_status(EditorDialog& d, StatusSource source, DWORD value) {
    if (source == d.status_source && value == d.status_value) return;
    d.status_source = source;
    d.status_value = value;
    char text[kStatusRoom] = "";
    if (const UINT id = string_of(source, value)) LoadString(state().instance, id, text, sizeof text);
    SetDlgItemText(d.dialog, IDC_STATUS, text);
}

void show_status_text(EditorDialog& d, UINT string_id) { show_status(d, StatusSource::Own, string_id); }

}  // namespace pixbar6
