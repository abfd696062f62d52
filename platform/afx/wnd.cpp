// Window objects: binding handles to objects, the window procedure that
// hands messages to the message maps, and the default handlers.
#include "afx_state.h"

namespace {

// The message a window object is handling, for Default(); nested messages
// put it back when they are done.
class CurrentMessage {
public:
    CurrentMessage(const MSG*& slot, const MSG* message) : slot_(slot), saved_(slot) { slot_ = message; }
    ~CurrentMessage() { slot_ = saved_; }
    CurrentMessage(const CurrentMessage&) = delete;
    CurrentMessage& operator=(const CurrentMessage&) = delete;

private:
    const MSG*& slot_;
    const MSG* saved_;
};

}  // namespace

CWnd::~CWnd() {
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
    if (m_hWnd == 0 || !m_bOwnsWindow) return;
    // The derived parts are gone: the window's last messages go to the default.
    HWND hwnd = m_hWnd;
    // Clears m_hWnd, hence the copy above, and drops the handle's entry so that AfxWndProc no
    // longer finds this object.
    Detach();
    ::DestroyWindow(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return afx::window_of(hwnd); }

void CWnd::Attach(HWND hwnd) {
    m_hWnd = hwnd;
    m_bOwnsWindow = true;
    afx::remember_window(hwnd, this);
}

void CWnd::Detach() {
    afx::forget_window(m_hWnd);
    m_hWnd = 0;
    m_bOwnsWindow = false;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam) {
    if (m_hWnd != 0) return FALSE;
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // PreCreateWindow gets the record by reference and may change class, style or size; on FALSE
    // no window exists yet and nothing has to be undone.
    if (!PreCreateWindow(cs)) return FALSE;

    CWnd*& creating = afx::window_being_created();
    CWnd* outer = creating;
    // CreateWindowEx sends messages before it returns the handle. AfxWndProc takes the object from
    // this slot at the first of them, so they already reach its handlers.
    creating = this;
    HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Puts back the outer value, which matters when no message emptied the slot or when one
    // creation runs inside another.
    creating = outer;
    if (hwnd == 0) {
        if (m_hWnd != 0) Detach();  // refused after its first messages
        return FALSE;
    }
    if (m_hWnd == 0) Attach(hwnd);  // a class whose procedure is not the library's
    return TRUE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd != 0 && ::DestroyWindow(m_hWnd); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CALLBACK CWnd::AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* window = afx::window_of(hwnd);
    if (window == nullptr) {
        CWnd*& creating = afx::window_being_created();
        if (creating == nullptr) return ::DefWindowProc(hwnd, message, wParam, lParam);
        window = creating;
        // Emptied before any handler runs, so that a message for another unknown window is not
        // bound to this object.
        creating = nullptr;
        window->Attach(hwnd);
    }
    const LRESULT result = window->WindowProc(message, wParam, lParam);
    // The handler may have detached or deleted the object, so the handle is looked up again and
    // the pointer merely compared before it is used.
    if (message == WM_NCDESTROY && afx::window_of(hwnd) == window) {
        window->Detach();
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == window) {
            app->m_pMainWnd = nullptr;
            // Losing the main window ends the program: the quit message makes Run leave its loop,
            // with 0 as the exit code.
            PostQuitMessage(0);
        }
        // Comes last, because an override may delete the object here.
        window->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Time and position stay zero, since Default passes on just the message and its two
    // parameters.
    const MSG current{m_hWnd, message, wParam, lParam, 0, {0, 0}};
    CurrentMessage in_hand(m_pCurrentMsg, &current);
    // Commands go by id and code through OnCommand and skip the message search below; an unhandled
    // one gets the default handling.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0))
        return entry->pfnCall(this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

// Win16 packing: the control's handle in the low word, the code in the high word.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return OnCmdMsg(wParam, HIWORD(lParam)); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Repeats the message in hand with its original parameters, so arguments changed by a handler have
// no effect here. Outside a message the answer is 0.
LRESULT CWnd::Default() {
    if (m_pCurrentMsg == nullptr) return 0;
    return DefWindowProc(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam);
}

// The system's default answer to WM_CREATE is 0, which lets creation go on; -1 would make it fail.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnQueryOpen() { return static_cast<BOOL>(Default()); }
void CWnd::OnSysColorChange() { Default(); }
