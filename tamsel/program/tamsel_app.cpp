#include "tamsel_app.h"

#include "command_ids.h"
#include "reminder_dlg.h"
#include "tamhook2/tamhook2.h"

namespace {
constexpr int kPathRoom = 256;
}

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
    // Without hooks every stretch after a restart looks idle; nothing to tell the user.
    INSTALLHOOK(1);
    return TRUE;
}
