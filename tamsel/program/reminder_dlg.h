// The system-modal reminder: the break length and interval in a bold
// italic sentence, with a beep, centred on the screen.
#pragma once

#include "dialog_font.h"
#include "picture.h"
#include "win16/afxwin.h"

class CReminderDlg : public CDialog {
public:
    CReminderDlg(short break_length, short interval, CWnd* pParentWnd);

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CPicture m_bmpPicture;
    short m_nBreakLength;
    short m_nBreakInterval;
    CDialogFont m_fontMessage;
};

// Centres `dialog` on the desktop without changing its size, order or activation.
void CentreDialogOnScreen(HWND dialog);
