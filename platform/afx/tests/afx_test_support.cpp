/*
 * Records what reaches a test frame, a frame derived from it and an application object, as strings
 * in one list that a test compares with the order it expects. The message maps pick the handler,
 * and most handlers add their line before calling the base class where its work is still needed.
 * InitInstance builds the frame and makes it the main window, which ties the two classes together.
 * The list is shared by all these objects and outlives them, so a test has to clear it before it
 * starts.
 */
#include "afx_test_support.h"

namespace velm::afx_tests {

std::vector<std::string>& events() {
    static std::vector<std::string> the_events;
    return the_events;
}

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_QUERYOPEN()
    ON_WM_SYSCOMMAND()
    ON_COMMAND(kFrameCommand, OnFrameCommand)
    ON_COMMAND(kOverriddenCommand, OnOverriddenCommand)
    ON_BN_CLICKED(kClickedButton, OnClicked)
    ON_MESSAGE(kRawMessage, OnRaw)
END_MESSAGE_MAP()

int CTestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    events().push_back(std::string("create ") + lpCreateStruct->lpszName);
    // An answer of -1 refuses the window, so the timer is started only after the base has agreed.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    SetTimer(kTimerId, kTimerPeriod, nullptr);
    return 0;
}

void CTestFrame::OnTimer(UINT nIDEvent) { events().push_back("timer " + std::to_string(nIDEvent)); }

void CTestFrame::OnDestroy() {
    events().push_back("destroy");
    KillTimer(kTimerId);
    CFrameWnd::OnDestroy();
}

BOOL CTestFrame::OnQueryOpen() {
    events().push_back("query open");
    // FALSE keeps the minimised frame from being opened.
    return FALSE;
}

void CTestFrame::OnSysCommand(UINT nID, LPARAM lParam) {
    events().push_back("system command " + std::to_string(nID));
    // Only closing is passed on to the base; other system commands are recorded and go no further.
    if (nID == SC_CLOSE) CFrameWnd::OnSysCommand(nID, lParam);
}

void CTestFrame::OnFrameCommand() { events().push_back("frame command"); }

void CTestFrame::OnOverriddenCommand() { events().push_back("base's command"); }

void CTestFrame::OnClicked() { events().push_back("clicked"); }

LRESULT CTestFrame::OnRaw(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }

// One entry is enough, since the lookup goes on to the base's map for the rest.
BEGIN_MESSAGE_MAP(CDerivedFrame, CTestFrame)
    ON_COMMAND(kOverriddenCommand, OnOverriddenCommand)
END_MESSAGE_MAP()

void CDerivedFrame::OnOverriddenCommand() { events().push_back("derived's command"); }

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(kAppCommand, OnAppCommand)
END_MESSAGE_MAP()

BOOL CTestApp::InitApplication() {
    events().push_back("init application");
    return m_bInitApplicationAnswer;
}

BOOL CTestApp::InitInstance() {
    events().push_back("init instance");
    if (!m_bCreateFrame) return FALSE;
    m_frame = std::make_unique<CTestFrame>();
    if (!m_frame->Create(nullptr, m_pszAppName)) return FALSE;
    // The main window pointer only borrows the frame; m_frame owns it. If creation fails, the
    // pointer is not set here.
    m_pMainWnd = m_frame.get();
    m_frame->ShowWindow(SW_SHOWMINIMIZED);
    return TRUE;
}

BOOL CTestApp::OnIdle(LONG lCount) {
    ++m_nIdleCalls;
    // The base's answer is returned unchanged, so counting does not alter how long idle work goes
    // on.
    return CWinApp::OnIdle(lCount);
}

BOOL CTestApp::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == kEatenMessage) {
        events().push_back("eaten");
        // TRUE tells the loop that the message is used up, so it is not dispatched to a window.
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(pMsg);
}

int CTestApp::ExitInstance() {
    events().push_back("exit");
    return CWinApp::ExitInstance();
}

void CTestApp::OnAppCommand() { events().push_back("app command"); }

}  // namespace velm::afx_tests
