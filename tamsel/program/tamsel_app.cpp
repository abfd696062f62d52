#include "tamsel_app.h"

#include "about_dlg.h"
#include "command_ids.h"
#include "options_dlg.h"
#include "reminder_dlg.h"
#include "tamhook2/tamhook2.h"

namespace {

constexpr int kPathRoom = 256;
// The splash goes at the first idle moment after this long.
constexpr DWORD kSplashMs = 2500;

bool is_press(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN: return true;
    }
    return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTamselApp, CWinApp)
    ON_COMMAND(ID_CHANGE_SETTINGS, OnChangeSettings)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_DEFAULT_HELP, OnHelp)
END_MESSAGE_MAP()

CTamselApp& TamselApp() { return *static_cast<CTamselApp*>(AfxGetApp()); }

CTamselApp::CTamselApp()
    : m_delivery(m_settings, [this] { ShowReminderDialog(); }),
      m_clock(m_settings, m_ticks, m_calendar, m_activity, m_delivery) {}

void CTamselApp::ShowReminderDialog() {
    CReminderDlg reminder(m_settings.m_nBreakLength, m_settings.m_nBreakInterval, m_pMainWnd);
    reminder.DoModal();
}

// The frame class again under the program's own name, so that a second
// copy can find the first.
BOOL CTamselApp::InitApplication() {
    if (!CWinApp::InitApplication()) return FALSE;
    WNDCLASS wc{};
    if (!GetClassInfo(m_hInstance, AFX_FRAME_CLASS, &wc)) return FALSE;
    wc.lpszClassName = kTamselClass;
    return RegisterClass(&wc) != 0;
}

bool CTamselApp::BringRunningCopyForward() {
    HWND running = FindWindow(kTamselClass, nullptr);
    if (running == 0) return false;
    BringWindowToTop(running);
    HWND popup = GetLastActivePopup(running);
    if (popup != running) BringWindowToTop(popup);
    return true;
}

BOOL CTamselApp::InitInstance() {
    if (BringRunningCopyForward()) return FALSE;
    Ctl3dRegister(m_hInstance);
    Ctl3dAutoSubclass(m_hInstance);
    // Without its splash the program runs all the same.
    if (m_wndSplash.Create()) {
        m_wndSplash.ShowWindow(SW_SHOW);
        m_wndSplash.UpdateWindow();
    }
    m_dwSplashStart = GetCurrentTime();
    char path[kPathRoom] = {};
    GetModuleFileName(m_hInstance, path, sizeof path);
    m_strProgramPath = path;
    LoadSettings(m_settings, m_strProgramPath);

    m_frame = std::make_unique<CMainFrame>();
    if (!m_frame->Create(kTamselClass, m_pszAppName, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr,
                         MAKEINTRESOURCE(IDR_MAINFRAME)))
        return FALSE;
    m_pMainWnd = m_frame.get();
    m_frame->ShowWindow(SW_SHOWMINIMIZED);
    m_helpKey.Install(m_hInstance, m_frame->m_hWnd);
    if (m_wndSplash.m_hWnd != 0) m_wndSplash.SetFocus();
    // Without hooks every stretch after a restart looks idle; nothing to tell the user.
    INSTALLHOOK(1);
    return TRUE;
}

// The settings are not saved at exit and the hooks stay.
int CTamselApp::ExitInstance() {
    Ctl3dUnregister(m_hInstance);
    return CWinApp::ExitInstance();
}

BOOL CTamselApp::PreTranslateMessage(MSG* pMsg) {
    const BOOL taken = CWinApp::PreTranslateMessage(pMsg);
    if (!taken && m_wndSplash.m_hWnd != 0 && is_press(pMsg->message)) m_wndSplash.DestroyWindow();
    return taken;
}

BOOL CTamselApp::OnIdle(LONG lCount) {
    const BOOL more = CWinApp::OnIdle(lCount);
    if (m_wndSplash.m_hWnd == 0) return more;
    if (GetCurrentTime() - m_dwSplashStart <= kSplashMs) return TRUE;
    m_wndSplash.DestroyWindow();
    return more;
}

// One options dialog at a time; its values reach the settings (and the
// file) only through OK, and count from the next tick.
void CTamselApp::OnChangeSettings() {
    if (m_bOptionsShowing) return;
    COptionsDlg options(m_clock);
    options.m_strWaveFile = m_settings.m_strWaveFile;
    options.m_nSoundType = m_settings.m_nSoundType;
    options.m_nBreakInterval = m_settings.m_nBreakInterval;
    options.m_nBreakLength = m_settings.m_nBreakLength;
    m_bOptionsShowing = true;
    if (options.DoModal() == IDOK) {
        m_settings.m_strWaveFile = options.m_strWaveFile;
        m_settings.m_nSoundType = static_cast<short>(options.m_nSoundType);
        m_settings.m_nBreakInterval = static_cast<short>(options.m_nBreakInterval);
        m_settings.m_nBreakLength = static_cast<short>(options.m_nBreakLength);
        SaveSettings(m_settings, m_strProgramPath);
    }
    m_bOptionsShowing = false;
}

void CTamselApp::OnAppAbout() { CAboutDlg::ShowModal(nullptr); }
