/*
 * Prepares the whole reminder as the dialog opens, so that a paint only has to draw the loaded
 * picture. The centring function also serves the options dialog and the splash.
 */
#include "reminder_dlg.h"

namespace {

constexpr UINT IDD_REMINDER = 107;
constexpr WORD IDB_REMINDER = 111;
constexpr int IDC_PICTURE = 1012;
constexpr int IDC_MESSAGE = 1014;
constexpr int kBoldWeight = 700;
constexpr int kMessageGrowth = 4;
constexpr const char* kMessageFace = "Arial";
constexpr const char* kMessageFormat =
    "TAKE A BREAK!  You have not given your hands at least a %d minute break in the last %d minutes!";

}  // namespace

void CentreDialogOnScreen(HWND dialog) {
    RECT desktop{}, own{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(dialog, &own);
    // Half the desktop less half the dialog: 640 and 200 pixels wide give 320 - 100 = 220.
    const int x = desktop.right / 2 + (own.left - own.right) / 2;
    const int y = desktop.bottom / 2 + (own.top - own.bottom) / 2;
    SetWindowPos(dialog, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BEGIN_MESSAGE_MAP(CReminderDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CReminderDlg::CReminderDlg(short break_length, short interval, CWnd* pParentWnd)
    : CDialog(IDD_REMINDER, pParentWnd), m_nBreakLength(break_length), m_nBreakInterval(interval) {}

BOOL CReminderDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // When the font cannot be made the control keeps its own. WM_SETFONT does not hand over
    // ownership, so the font is a member that lasts as long as the dialog.
    if (m_fontMessage.CreateFrom(GetDlgItem(IDC_PICTURE), kBoldWeight, true, kMessageFace, kMessageGrowth))
        ::SendMessage(GetDlgItem(IDC_MESSAGE), WM_SETFONT, m_fontMessage.Handle(), FALSE);
    // The placeholder is hidden next, but its rectangle still tells OnPaint where to draw. If the
    // load fails, the reminder appears without a picture.
    m_bmpPicture.Load(AfxGetInstanceHandle(), IDB_REMINDER);
    ::ShowWindow(GetDlgItem(IDC_PICTURE), SW_HIDE);
    MessageBeep(MB_ICONEXCLAMATION);
    // The wsprintf call takes no buffer size, so the buffer must hold its longest output.
    char message[kWsprintfLimit];
    wsprintf(message, kMessageFormat, static_cast<int>(m_nBreakLength), static_cast<int>(m_nBreakInterval));
    SetDlgItemText(m_hWnd, IDC_MESSAGE, message);
    CentreDialogOnScreen(m_hWnd);
    return TRUE;
}

void CReminderDlg::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hWnd, &paint);
    m_bmpPicture.DrawCentredIn(m_hWnd, GetDlgItem(IDC_PICTURE), dc);
    EndPaint(m_hWnd, &paint);
}
