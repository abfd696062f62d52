// The application object: start-up, the message loop with idle time, and
// the end of the program.
#include "afx_state.h"

namespace {

// Registers the application object and drives the program from start to exit. The constructor
// stores the object, so it must exist before AfxWinMain looks it up. AfxWinMain fills in the
// instance data, title and help path, registers the frame class and then calls InitApplication
// (first instance only), InitInstance and Run. Run offers each message to the windows before
// dispatching it, and the quit message ends the loop through ExitInstance.
constexpr int kTitleRoom = 256;

// "C:\TAMSEL\TAMSEL.EXE" gives "TAMSEL".
std::string module_name_of(const std::string& path) {
    std::string name = path.substr(path.rfind('\\') == std::string::npos ? 0 : path.rfind('\\') + 1);
    // The directory is cut off first, so a dot in it does not matter; a name without a dot is kept
    // whole.
    return name.substr(0, name.find('.'));
}

}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) { afx::application() = this; }

CWinApp::~CWinApp() {
    if (afx::application() == this) afx::application() = nullptr;
}

CWinApp* AfxGetApp() { return afx::application(); }

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_hInstance : 0;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

BOOL CWinApp::OnIdle(LONG lCount) { return FALSE; }

int CWinApp::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

void CWinApp::OnHelp() {
    CWnd* main = m_pMainWnd;
    WinHelp(main ? main->m_hWnd : 0, m_pszHelpFilePath, HELP_INDEX, 0);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    // Starts at the target window and climbs through its parents, so a frame can take a key meant
    // for its child.
    for (HWND hwnd = pMsg->hwnd; hwnd != 0; hwnd = GetParent(hwnd))
        if (CWnd* window = CWnd::FromHandlePermanent(hwnd); window && window->PreTranslateMessage(pMsg)) return TRUE;
    return FALSE;
}

int CWinApp::Run() {
    LONG idle_count = 0;
    bool idle = true;
    for (;;) {
        // While the queue stays empty, OnIdle gets 0, 1, 2 and so on until it answers FALSE; then
        // GetMessage waits.
        while (idle && !PeekMessage(&m_msgCur, 0, 0, 0, PM_NOREMOVE))
            if (!OnIdle(idle_count++)) idle = false;
        if (!GetMessage(&m_msgCur, 0, 0, 0)) return ExitInstance();
        if (!PreTranslateMessage(&m_msgCur)) {
            TranslateMessage(&m_msgCur);
            DispatchMessage(&m_msgCur);
        }
        // Any message may change what idle processing has to do.
        idle = true;
        idle_count = 0;
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 0;
    app->m_hInstance = hInstance;
    app->m_hPrevInstance = hPrevInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    if (app->m_pszAppName == nullptr) {
        char title[kTitleRoom] = {};
        if (LoadString(hInstance, AFX_IDS_APP_TITLE, title, sizeof title) > 0)
            app->m_strTitle = title;
        else if (GetModuleFileName(hInstance, title, sizeof title) > 0)
            app->m_strTitle = module_name_of(title);
        // Points into m_strTitle, which must not change while this name is in use.
        app->m_pszAppName = app->m_strTitle.c_str();
    }
    char module_path[kTitleRoom] = {};
    if (GetModuleFileName(hInstance, module_path, sizeof module_path) > 3) {
        app->m_strHelpFile = module_path;
        // Swaps the last three characters; the test for more than 3 keeps size() - 3 from wrapping
        // below zero.
        app->m_strHelpFile.replace(app->m_strHelpFile.size() - 3, 3, "HLP");
        app->m_pszHelpFilePath = app->m_strHelpFile.c_str();
    }
    if (!afx::register_frame_class(hInstance)) return 0;
    if (hPrevInstance == 0 && !app->InitApplication()) return 0;
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
