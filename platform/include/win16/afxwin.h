// The small class library programs of the suite are written in: an
// application object with its message loop and idle time, windows whose
// messages reach member functions through message maps, and the frame
// window. Classes are prefixed C and members m_, as programs written in it
// expect.
#pragma once

#include <string>

#include "win16/win16.h"

class CCmdTarget;
class CDataExchange;
class CWnd;
class CWinApp;

// ---- message maps ----

// One entry: a message (for WM_COMMAND also a command id and notification
// code) and the function that calls the member handling it.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends a table
    UINT nCode;     // WM_COMMAND: the notification code (0 for menus and accelerators)
    UINT nID;       // WM_COMMAND: the command or control id
    LRESULT (*pfnCall)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root class
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The entry for `message` (and, for WM_COMMAND, `id` and `code`) in `map`
// or the maps of its base classes; null when none handles it.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT id, UINT code);

#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
    static const AFX_MSGMAP* GetThisMessageMap();      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
        using ThisClass = theClass;                                                    \
        using TheBaseClass = baseClass;                                                \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                     \
        {0, 0, 0, nullptr}};                                                  \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                          \
    }

// Callers of member handlers, one per handler shape. The handler may be a
// member of the class of the map or of one of its bases.
namespace afx_call {
template <class Member>
struct member_of;
template <class C, class R, class... Args>
struct member_of<R (C::*)(Args...)> {
    using type = C;
};
template <auto F>
using owner = typename member_of<decltype(F)>::type;

template <auto F>
LRESULT none(CCmdTarget* t, WPARAM, LPARAM) {
    (static_cast<owner<F>*>(t)->*F)();
    return 0;
}
template <auto F>
LRESULT boolean(CCmdTarget* t, WPARAM, LPARAM) {
    return (static_cast<owner<F>*>(t)->*F)();
}
template <auto F>
LRESULT create(CCmdTarget* t, WPARAM, LPARAM lParam) {
    return (static_cast<owner<F>*>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(lParam));
}
template <auto F>
LRESULT word(CCmdTarget* t, WPARAM wParam, LPARAM) {
    (static_cast<owner<F>*>(t)->*F)(wParam);
    return 0;
}
template <auto F>
LRESULT word_long(CCmdTarget* t, WPARAM wParam, LPARAM lParam) {
    (static_cast<owner<F>*>(t)->*F)(wParam, lParam);
    return 0;
}
template <auto F>
LRESULT raw(CCmdTarget* t, WPARAM wParam, LPARAM lParam) {
    return (static_cast<owner<F>*>(t)->*F)(wParam, lParam);
}
}  // namespace afx_call

#define ON_WM_CREATE() {WM_CREATE, 0, 0, &afx_call::create<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, &afx_call::none<&ThisClass::OnDestroy>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, &afx_call::none<&ThisClass::OnClose>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, &afx_call::none<&ThisClass::OnPaint>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, &afx_call::word<&ThisClass::OnTimer>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, &afx_call::word_long<&ThisClass::OnSysCommand>},
#define ON_WM_QUERYOPEN() {WM_QUERYOPEN, 0, 0, &afx_call::boolean<&ThisClass::OnQueryOpen>},
#define ON_WM_SYSCOLORCHANGE() {WM_SYSCOLORCHANGE, 0, 0, &afx_call::none<&ThisClass::OnSysColorChange>},
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, &afx_call::raw<&ThisClass::memberFxn>},
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, id, &afx_call::none<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, code, id, &afx_call::none<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

// ---- command targets ----

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of command `id` with notification `code`; FALSE
    // when this target has none.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// ---- windows ----

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // A window the object made and that is still open goes with it; a
    // control bound by DDX_Control stays.
    ~CWnd() override;

    HWND m_hWnd = 0;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object of a window created through this library; null for others.
    static CWnd* FromHandlePermanent(HWND hwnd);

    // Creates the window; PreCreateWindow may change the description first.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    UINT SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    BOOL KillTimer(UINT nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
    HMENU GetSystemMenu(BOOL bRevert) const { return ::GetSystemMenu(m_hWnd, bRevert); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void SetWindowText(LPCSTR text) { ::SetWindowText(m_hWnd, text); }

    // Fills the controls from the members (FALSE) or takes and checks
    // their values (TRUE); FALSE when a value is refused (the user has
    // been told and the focus is on its control).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Called for every message before it is dispatched (from the
    // application's loop); TRUE takes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The window procedure of every window of the library.
    static LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The member-to-control table of UpdateData.
    virtual void DoDataExchange(CDataExchange* pDX) {}
    // The message map first, then the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND: the command's handler through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's handle is gone; the object may go too.
    virtual void PostNcDestroy() {}
    // The default processing of the message being handled.
    LRESULT Default();

    // Handlers a message map names; each does the default processing.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnPaint();
    void OnTimer(UINT nIDEvent);
    void OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnQueryOpen();
    void OnSysColorChange();

private:
    friend class CWinApp;
    friend class CDialog;
    void Attach(HWND hwnd);
    void Detach();

    const MSG* m_pCurrentMsg = nullptr;
    bool m_bOwnsWindow = false;
};

// ---- the frame window ----

// The class of frame windows the library registers for every program.
constexpr const char* AFX_FRAME_CLASS = "AfxFrameOrView";
// The icon resource that class shows.
constexpr WORD AFX_FRAME_ICON = 2;

class CFrameWnd : public CWnd {
public:
    static const RECT rectDefault;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr);

    // Its own handlers, then the application's.
    BOOL OnCmdMsg(UINT id, UINT code) override;
};

// ---- data exchange between members and a dialog's controls ----

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control `nIDC` of the dialog, remembered as the one a refusal points at.
    HWND PrepareCtrl(int nIDC);
    // Refuses the latest control's value: tells the user `message` and
    // puts the focus on the control. Later exchanges of this pass do nothing.
    void Fail(LPCSTR message);
    bool Failed() const { return m_bFailed; }
    HWND LastControl() const { return m_hWndLastControl; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_hWndLastControl = 0;
    bool m_bFailed = false;
};

// A number edit: signed decimal text; on saving, text that is no number
// of 16 bits is refused with "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
// The index of the checked button of the group starting at `nIDC`; -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Binds `control` to the dialog's control `nIDC`.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
// Checks of the value just taken, on saving only.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);

// ---- dialogs ----

// A dialog built from a dialog resource of the program. Its message map
// sees the dialog's messages; OK and Cancel without entries end it.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog modally (owned by the parent, else the main window)
    // and answers what EndDialog was given; -1 when it cannot be made.
    int DoModal();
    // Makes the dialog modeless; FALSE when it cannot be made.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }
    HWND GetDlgItem(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Its own handlers, then the application's.
    BOOL OnCmdMsg(UINT id, UINT code) override;

    // The dialog procedure of every dialog of the library.
    static BOOL CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Fills the controls (UpdateData(FALSE)); TRUE lets the dialog manager
    // give the focus to the first control.
    virtual BOOL OnInitDialog();
    // Takes the values (UpdateData(TRUE)) and ends with IDOK when they pass.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The dialog manager does the default processing once the procedure
    // answers FALSE, so a dialog has none of its own.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND OwnerWindow() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bModeless = false;
};

// ---- the application ----

class CWinApp : public CCmdTarget {
public:
    // The application object of one running copy of a program: made on the
    // copy's task (in its WinMain), it is AfxGetApp() there. Two copies of a
    // program share its module's globals, so the object is no global.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName = nullptr;  // the title: string 57344 of the program, else its module name
    HINSTANCE m_hInstance = 0;
    HINSTANCE m_hPrevInstance = 0;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 0;
    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur{};
    // The help file: the program's path with the last three characters "HLP".
    LPCSTR m_pszHelpFilePath = nullptr;

    // Once for the first copy of the program.
    virtual BOOL InitApplication();
    // Once for every copy; FALSE ends it.
    virtual BOOL InitInstance();
    // The message loop, with idle time when the queue is empty; answers ExitInstance's code.
    virtual int Run();
    // The window's (and its parents') PreTranslateMessage.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    // The program's exit code (WM_QUIT's).
    virtual int ExitInstance();

protected:
    // The help file at its index; for ID_HELP and ID_DEFAULT_HELP in a program's map.
    void OnHelp();

private:
    std::string m_strTitle;
    std::string m_strHelpFile;
    friend int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int);
};

// The string resource of the application title.
constexpr UINT AFX_IDS_APP_TITLE = 57344;
// The help commands: the Help buttons and F1, and help with no context.
constexpr UINT ID_HELP = 57669;
constexpr UINT ID_DEFAULT_HELP = 57671;

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();

// Runs the application object: the library's own start-up, then
// InitApplication (first copy only), InitInstance and Run.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
