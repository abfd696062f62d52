/*
 * Shows what can be learned about one file in a dialog's summary and text controls, trying the
 * richest source first. ReadDocumentInfo supplies both texts for a document it understands;
 * failing that, a description from the DOS library fills the summary alone, and the file's first
 * bytes are the last resort. The texts are built in the panel buffers of the shared state, so each
 * call overwrites what the one before left there.
 */
#include "information_panel.h"

#include "dialog_ids.h"
#include "document_info.h"
#include "dos_files.h"
#include "file_manager_state.h"
#include "library_calls.h"
#include "win16/win16.h"

namespace velmfile {

namespace {

constexpr char kFileInUse[] = "File may be in use by Word or another application.";

// The file's first bytes, unchanged and zero-terminated; false when it does not open.
bool read_first_bytes(LPCSTR path, LPSTR text, int room) {
    text[0] = '\0';
    OFSTRUCT of{};
    const HFILE file = OpenFile(path, &of, OF_READ | OF_SHARE_DENY_NONE);
    if (file == HFILE_ERROR) return false;
    // One byte of the room is held back, so that the closing zero fits even when the read fills
    // the buffer.
    const UINT got = _lread(file, text, static_cast<UINT>(room - 1));
    _lclose(file);
    text[got == static_cast<UINT>(HFILE_ERROR) ? 0 : got] = '\0';
    return got != static_cast<UINT>(HFILE_ERROR);
}

bool describe(LPCSTR path, LPSTR description) {
    const auto describe_file = library_calls().dos.describe_file;
    return describe_file && describe_file(path, description) == 1;
}

}  // namespace

void FillInformationPanel(HWND dialog, LPCSTR path) {
    FileManagerState& s = state();
    LPSTR summary = s.panel_summary;
    LPSTR text = s.panel_text;
    summary[0] = text[0] = '\0';
    bool opened = false;
    if (path && file_exists(path)) {
        if (ReadDocumentInfo(path, summary, kSummaryRoom, text, kPanelTextRoom)) {
            SetDlgItemText(dialog, kIdSummaryLine, summary);
            SetDlgItemText(dialog, kIdDocumentText, text);
            ShowWindow(GetDlgItem(dialog, kIdGibletsLabel), SW_SHOW);
            return;
        }
        opened = read_first_bytes(path, text, kPanelTextRoom);
    }
    ShowWindow(GetDlgItem(dialog, kIdGibletsLabel), SW_HIDE);
    if (is_reserved_device_name(path)) {
        SetDlgItemText(dialog, kIdSummaryLine, "");
        SetDlgItemText(dialog, kIdDocumentText, "");
        return;
    }
    // ReadDocumentInfo may have written here before it failed, so the buffer is emptied again.
    summary[0] = '\0';
    if (path && describe(path, summary)) {
        SetDlgItemText(dialog, kIdDocumentText, "");
        SetDlgItemText(dialog, kIdSummaryLine, summary);
        return;
    }
    SetDlgItemText(dialog, kIdSummaryLine, "");
    SetDlgItemText(dialog, kIdDocumentText, text);
    if (!opened) SetDlgItemText(dialog, kIdStatusLine, kFileInUse);
}

}  // namespace velmfile
