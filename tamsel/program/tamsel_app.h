// TAMSEL's application object: one copy only, the settings, the iconic
// main window, the activity hooks and the break clock.
#pragma once

#include <memory>
#include <string>

#include "break_clock.h"
#include "help_key.h"
#include "hook_activity.h"
#include "main_frame.h"
#include "reminder_delivery.h"
#include "splash_wnd.h"
#include "win16/afxwin.h"

class CTamselApp : public CWinApp {
public:
    CTamselApp();

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;

    // One tick of the main window's timer.
    void OnTick() { m_clock.OnTick(); }

    CBreakSettings m_settings;
    std::string m_strProgramPath;
    bool m_bOptionsShowing = false;
    DWORD m_dwSplashStart = 0;
    CSplashWnd m_wndSplash;

protected:
    void OnChangeSettings();
    void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    bool BringRunningCopyForward();
    void ShowReminderDialog();

    CSystemTickClock m_ticks;
    CSystemCalendar m_calendar;
    CHookActivity m_activity;
    CReminderDelivery m_delivery;
    CHelpKey m_helpKey;
    CBreakClock m_clock;
    std::unique_ptr<CMainFrame> m_frame;
};

CTamselApp& TamselApp();
