/*
 * Fills the dialog by trying sources in order: Word summary and text, nothing for a device name, a
 * description, and last the file's raw beginning. The summary and text are built in buffers of the
 * shared state, so one fill overwrites what the previous one left there. The label is shown only
 * for Word documents.
 */
#include "documents/information_panel.h"

#include "dialog/dialog_ids.h"
#include "documents/document_info.h"
#include "dos_files.h"
#include "addin/file_manager_state.h"
#include "addin/library_calls.h"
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
    // One byte less than the room is asked for, so the terminator fits even after a full read:
    // 8193 bytes of room give at most 8192 read.
    const UINT got = _lread(file, text, static_cast<UINT>(room - 1));
    _lclose(file);
    // A failed read gives HFILE_ERROR as its count, which must not become an index.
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
            SetDlgItemText(dialog, IDC_SUMMARY_LINE, summary);
            SetDlgItemText(dialog, IDC_DOCUMENT_TEXT, text);
            ShowWindow(GetDlgItem(dialog, IDC_GIBLETS_LABEL), SW_SHOW);
            return;
        }
        // The bytes are read before it is known whether they will be shown; a description found
        // below blanks the text field instead.
        opened = read_first_bytes(path, text, kPanelTextRoom);
    }
    ShowWindow(GetDlgItem(dialog, IDC_GIBLETS_LABEL), SW_HIDE);
    if (is_reserved_device_name(path)) {
        SetDlgItemText(dialog, IDC_SUMMARY_LINE, "");
        SetDlgItemText(dialog, IDC_DOCUMENT_TEXT, "");
        return;
    }
    summary[0] = '\0';
    if (path && describe(path, summary)) {
        SetDlgItemText(dialog, IDC_DOCUMENT_TEXT, "");
        SetDlgItemText(dialog, IDC_SUMMARY_LINE, summary);
        return;
    }
    SetDlgItemText(dialog, IDC_SUMMARY_LINE, "");
    SetDlgItemText(dialog, IDC_DOCUMENT_TEXT, text);
    if (!opened) SetDlgItemText(dialog, IDC_STATUS_LINE, kFileInUse);
}

}  // namespace velmfile
