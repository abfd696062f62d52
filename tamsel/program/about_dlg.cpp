/*
 * Runs the about box as a modal dialog and allows one at a time. The static window handle is set
 * when the dialog starts and cleared when DoModal returns; a request in between only activates the
 * open window.
 */
#include "about_dlg.h"

#include <string>

#include "reminder_dlg.h"
#include "version_line.h"

namespace {

constexpr UINT IDD_ABOUT = 100;
constexpr WORD IDB_PRODUCT = 105;
constexpr int IDC_PICTURE_FRAME = 1030;
constexpr int IDC_TITLE = 1012;
constexpr int IDC_PRODUCT = 1031;
constexpr int IDC_VERSION = 1019;
constexpr int kBoldWeight = 700;
constexpr int kTitleGrowth = 8;
constexpr int kSmallShrink = -3;
constexpr const char* kFace = "Arial";
constexpr const char* kProductLine = "For Windows";

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

HWND CAboutDlg::s_hOpen = 0;

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUT, pParentWnd) {}

void CAboutDlg::ShowModal(CWnd* pParentWnd) {
    if (IsWindow(s_hOpen)) {
        SetActiveWindow(s_hOpen);
        return;
    }
    CAboutDlg about(pParentWnd);
    about.DoModal();
    // Cleared so that a later window given the same handle value is not taken for an open about
    // box.
    s_hOpen = 0;
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    s_hOpen = m_hWnd;
    SetDlgItemText(m_hWnd, IDC_VERSION, kVersionLine);
    if (m_fontTitle.CreateFrom(GetDlgItem(IDC_TITLE), kBoldWeight, false, kFace, kTitleGrowth)) {
        ::SendMessage(GetDlgItem(IDC_TITLE), WM_SETFONT, m_fontTitle.Handle(), TRUE);
        // Made from the title font, so it is tried only when that one exists. The changes add up:
        // a dialog font of height -13 gives a title of -21 and a product line of -18.
        if (m_fontSmall.CreateFromFont(m_fontTitle.Handle(), kBoldWeight, true, kFace, kSmallShrink))
            ::SendMessage(GetDlgItem(IDC_PRODUCT), WM_SETFONT, m_fontSmall.Handle(), FALSE);
    }
    SetDlgItemText(m_hWnd, IDC_PRODUCT, kProductLine);
    CentreDialogOnScreen(m_hWnd);
    m_bmpPicture.Load(AfxGetInstanceHandle(), IDB_PRODUCT);
    return TRUE;
}

void CAboutDlg::OnPaint() {
    PAINTSTRUCT paint{};
    // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(m_hWnd, &paint);
    m_bmpPicture.DrawCentredIn(m_hWnd, GetDlgItem(IDC_PICTURE_FRAME), dc);
    EndPaint(m_hWnd, &paint);
}
