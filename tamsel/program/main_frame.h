// TAMSEL's main window: never more than an icon. Its timer drives the break
// clock; its system menu and the opened icon lead to the dialogs.
#pragma once

#include "win16/afxwin.h"

class CMainFrame : public CFrameWnd {
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimerFailed();
    void OnSysColorChange();
    void OnTimer(UINT nIDEvent);
    void OnDestroy();
    BOOL OnQueryOpen();
    void OnSysCommand(UINT nID, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AppendToSystemMenu();

    UINT m_nTimer = 0;
};
