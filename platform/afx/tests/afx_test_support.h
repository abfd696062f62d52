// A frame window and an application object written in the class library,
// recording what reaches their handlers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win16/afxwin.h"

namespace velm::afx_tests {

constexpr UINT kFrameCommand = 100;
constexpr UINT kAppCommand = 200;
constexpr UINT kNobodysCommand = 300;
constexpr UINT kOverriddenCommand = 101;
constexpr UINT kClickedButton = 400;
constexpr UINT kEatenMessage = WM_USER + 50;
constexpr UINT kRawMessage = WM_USER + 51;
constexpr UINT kTimerId = 1;
constexpr UINT kTimerPeriod = 1000;

// What the handlers saw, in order.
std::vector<std::string>& events();

class CTestFrame : public CFrameWnd {
protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT nIDEvent);
    void OnDestroy();
    BOOL OnQueryOpen();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnFrameCommand();
    void OnOverriddenCommand();
    void OnClicked();
    LRESULT OnRaw(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Takes one command of its base over; everything else reaches the base.
class CDerivedFrame : public CTestFrame {
protected:
    void OnOverriddenCommand();
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    explicit CTestApp(LPCSTR title = nullptr) : CWinApp(title) {}

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int ExitInstance() override;

    BOOL m_bInitApplicationAnswer = TRUE;
    BOOL m_bCreateFrame = TRUE;
    LONG m_nIdleCalls = 0;
    std::unique_ptr<CTestFrame> m_frame;

protected:
    void OnAppCommand();
    DECLARE_MESSAGE_MAP()
};

}  // namespace velm::afx_tests
