/*
 * Runs the iconic main window: a ten-second timer hands ticks to the application, and menu choices
 * and attempts to open the icon become posted commands. The application's message map answers
 * those commands, while the timer failure is handled by the frame itself.
 */
#include "main_frame.h"

#include "command_ids.h"
#include "tamsel_app.h"

namespace {
constexpr UINT kTickTimer = 1;
constexpr UINT kTickPeriodMs = 10000;
}  // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_TIMER_FAILED, OnTimerFailed)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_QUERYOPEN()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The application registers this class name and searches for it, which lets a second copy find
    // this window.
    cs.lpszClass = kTamselClass;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    AppendToSystemMenu();
    m_nTimer = SetTimer(kTickTimer, kTickPeriodMs, nullptr);
    // Posted rather than sent, so the error dialog runs only after window creation has returned.
    if (m_nTimer == 0) PostMessage(WM_COMMAND, ID_TIMER_FAILED);
    return 0;
}

void CMainFrame::AppendToSystemMenu() {
    HMENU menu = GetSystemMenu(FALSE);
    if (menu == 0) return;
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, ID_APP_ABOUT, "&About Tamsel...");
    AppendMenu(menu, MF_STRING, ID_CHANGE_SETTINGS, "C&hange Settings...");
}

// Without its timer the program cannot work: it says so and ends.
void CMainFrame::OnTimerFailed() {
    CDialog fatal(IDD_FATAL_ERROR, this);
    fatal.DoModal();
    PostMessage(WM_CLOSE);
}

void CMainFrame::OnSysColorChange() {
    CFrameWnd::OnSysColorChange();
    Ctl3dColorChange();
}

void CMainFrame::OnTimer(UINT nIDEvent) {
    TamselApp().OnTick();
    CFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnDestroy() {
    CFrameWnd::OnDestroy();
    KillTimer(m_nTimer);
    CSplashWnd& splash = TamselApp().m_wndSplash;
    // The splash was made without a parent, so it does not go away with the frame.
    if (splash.m_hWnd != 0) splash.DestroyWindow();
}

// Opening the icon opens the options instead; the window stays an icon.
BOOL CMainFrame::OnQueryOpen() {
    PostMessage(WM_COMMAND, ID_CHANGE_SETTINGS);
    return FALSE;
}

void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam) {
    // These ids come from the items added to the system menu; posting lets the menu command finish
    // before a dialog opens.
    if (nID == ID_CHANGE_SETTINGS || nID == ID_APP_ABOUT) {
        PostMessage(WM_COMMAND, nID, 0);
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}
