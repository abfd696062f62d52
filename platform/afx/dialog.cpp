// Dialogs: the object bound to its dialog at WM_INITDIALOG, its messages
// through the message map, OK and Cancel ending it.
#include "afx_state.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

HWND CDialog::OwnerWindow() const {
    // A given parent is used even if it has no window yet; the main window steps in only when no
    // parent was given.
    if (m_pParentWnd != nullptr) return m_pParentWnd->m_hWnd;
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : 0;
}

int CDialog::DoModal() {
    if (m_hWnd != 0) return -1;
    // The object travels as the creation parameter and comes back in lParam at WM_INITDIALOG,
    // where AfxDlgProc binds it.
    return DialogBoxParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_nIDTemplate), OwnerWindow(), AfxDlgProc,
                          reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd != 0) return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    HWND hwnd = CreateDialogParam(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_nIDTemplate), OwnerWindow(), AfxDlgProc,
                                  reinterpret_cast<LPARAM>(this));
    // Creation can fail after WM_INITDIALOG has bound the object; the stale handle would block a
    // later Create or DoModal.
    if (hwnd == 0 && m_hWnd != 0) Detach();
    m_bModeless = hwnd != 0;
    return hwnd != 0;
}

BOOL CALLBACK CDialog::AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        if (dialog == nullptr) return FALSE;
        dialog->Attach(hwnd);
        return dialog->OnInitDialog();
    }
    CWnd* window = afx::window_of(hwnd);
    // Messages that arrive before WM_INITDIALOG find no object yet and are left to the dialog
    // manager.
    if (window == nullptr) return FALSE;
    auto* dialog = static_cast<CDialog*>(window);
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = dialog->OnCommand(wParam, lParam);
    } else if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(dialog->GetMessageMap(), message, 0, 0)) {
        entry->pfnCall(dialog, wParam, lParam);
        // The handler's own result is dropped; the dialog manager learns only that the message was
        // taken.
        handled = TRUE;
    }
    if (message == WM_NCDESTROY) {
        dialog->Detach();
        // The object is not used after this call, since an override may delete it.
        dialog->PostNcDestroy();
    }
    return handled;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modeless dialog takes its keys (Tab, Enter, Escape) from the program's loop.
    return m_bModeless && m_hWnd != 0 && IsDialogMessage(m_hWnd, pMsg);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Refused input leaves the dialog open.
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
    if (CWnd::OnCmdMsg(id, code)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The map comes first, so an entry for IDOK or IDCANCEL replaces OnOK or OnCancel.
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(lParam) != 0) return FALSE;  // a control's notice
    switch (wParam) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    }
    return FALSE;
}

// The dialog manager does the default work when AfxDlgProc answers FALSE.
LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }
