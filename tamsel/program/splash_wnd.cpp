/*
 * Fills and paints the splash, whose removal is decided by the application: on a key or button
 * press, or at an idle moment once its time is up. Both ways end in DestroyWindow, and OnDestroy
 * then stops the timer started in OnInitDialog.
 */
#include "splash_wnd.h"

#include "reminder_dlg.h"
#include "version_line.h"

namespace {

constexpr UINT IDD_SPLASH = 112;
constexpr WORD IDB_PRODUCT = 105;
constexpr int IDC_PICTURE_FRAME = 1030;
constexpr int IDC_PRODUCT = 1031;
constexpr int IDC_VERSION = 1019;
constexpr UINT kBusyTimer = 2;
constexpr UINT kBusyPeriodMs = 2000;
constexpr int kBoldWeight = 700;
constexpr int kProductGrowth = 5;
constexpr const char* kProductFace = "Arial";
constexpr const char* kFor = "For ";
constexpr const char* kPlatformName = "Windows";

// The system colour is looked up at each call, so a changed colour scheme shows at the next paint.
// The brush belongs to this call and is deleted after use.
void fill(HDC dc, RECT area, int colour) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(colour));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSplashWnd, CDialog)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSplashWnd::CSplashWnd() : CDialog(IDD_SPLASH) {}

BOOL CSplashWnd::Create() { return CDialog::Create(IDD_SPLASH, nullptr); }

// FALSE reports the message as not taken, which the application requires before it lets a press
// destroy the splash.
BOOL CSplashWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CSplashWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(m_hWnd, IDC_VERSION, kVersionLine);
    if (m_fontProduct.CreateFrom(GetDlgItem(IDC_PRODUCT), kBoldWeight, true, kProductFace, kProductGrowth))
        ::SendMessage(GetDlgItem(IDC_PRODUCT), WM_SETFONT, m_fontProduct.Handle(), FALSE);
    const std::string product = std::string(kFor) + kPlatformName;
    SetDlgItemText(m_hWnd, IDC_PRODUCT, product.c_str());
    m_bmpPicture.Load(AfxGetInstanceHandle(), IDB_PRODUCT);
    // The message map has no entry for this timer; its messages only have to arrive.
    SetTimer(kBusyTimer, kBusyPeriodMs, nullptr);
    CentreDialogOnScreen(m_hWnd);
    return TRUE;
}

// The picture, then a raised border one pixel wide around the client area.
void CSplashWnd::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m_hWnd, &paint);
    m_bmpPicture.DrawCentredIn(m_hWnd, GetDlgItem(IDC_PICTURE_FRAME), dc);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    fill(dc, {client.left, client.top, client.right, client.top + 1}, COLOR_BTNHIGHLIGHT);
    fill(dc, {client.left, client.top, client.left + 1, client.bottom}, COLOR_BTNHIGHLIGHT);
    // FillRect leaves out the right and bottom edges, so in a client area 200 by 100 the shadow
    // fills column 199 and row 99. Drawn last, it also wins the two corners it shares with the
    // highlight.
    fill(dc, {client.right - 1, client.top, client.right, client.bottom}, COLOR_BTNSHADOW);
    fill(dc, {client.left, client.bottom - 1, client.right, client.bottom}, COLOR_BTNSHADOW);
    EndPaint(m_hWnd, &paint);
}

void CSplashWnd::OnDestroy() { KillTimer(kBusyTimer); }
