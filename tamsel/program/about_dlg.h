// The about box: the title in a large bold copy of the dialog font, the
// product line in a smaller italic copy of that, and the version line.
#pragma once

#include "dialog_font.h"
#include "picture.h"
#include "win16/afxwin.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr);

    // Shows the about box modally over `pParentWnd` (the window it was asked
    // for from); while one is open, another request brings that one forward.
    static void ShowModal(CWnd* pParentWnd);

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static HWND s_hOpen;
    CPicture m_bmpPicture;
    CDialogFont m_fontTitle;
    CDialogFont m_fontSmall;
};
