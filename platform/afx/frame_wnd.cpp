// The frame window and the window class it is made of.
#include "afx_state.h"

namespace {
// The frame class's look: double clicks (an icon opened), the arrow, the window colour.
constexpr UINT kFrameClassStyle = CS_DBLCLKS;
}  // namespace

// CW_USEDEFAULT in left is the mark Create looks for; the zeros are not taken as a size.
const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

namespace afx {

bool register_frame_class(HINSTANCE instance) {
    WNDCLASS existing{};
    // Registering a name twice fails, so a class that is already there counts as success.
    if (GetClassInfo(instance, AFX_FRAME_CLASS, &existing)) return true;
    WNDCLASS wc{};
    wc.style = kFrameClassStyle;
    wc.lpfnWndProc = CWnd::AfxWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(AFX_FRAME_ICON));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour given as a brush needs one added, because colour 0 would otherwise look like
    // no brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = AFX_FRAME_CLASS;
    return RegisterClass(&wc) != 0;
}

}  // namespace afx

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName) {
    HMENU menu = afx::load_frame_menu(lpszMenuName);
    // Only left decides. A rectangle of 10, 20, 110, 70 gives a window 100 wide and 50 high.
    const bool default_place = rect.left == CW_USEDEFAULT;
    const BOOL created =
        CreateEx(0, lpszClassName ? lpszClassName : AFX_FRAME_CLASS, lpszWindowName, dwStyle, rect.left, rect.top,
                 default_place ? CW_USEDEFAULT : rect.right - rect.left, default_place ? 0 : rect.bottom - rect.top,
                 pParentWnd ? pParentWnd->m_hWnd : 0, menu);
    // A window that was created owns its menu and destroys it; after a failure nobody else would
    // free it.
    if (!created) afx::free_frame_menu(menu);
    return created;
}

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code) {
    if (CWnd::OnCmdMsg(id, code)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code);
}
