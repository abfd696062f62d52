// The about box: the title in a large bold copy of the dialog font, the
// product line in a smaller italic copy of that, and the version line.
#pragma once

#include "dialog_font.h"
#include "picture.h"
#include "win16/afxwin.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CPicture m_bmpPicture;
    CDialogFont m_fontTitle;
    CDialogFont m_fontSmall;
};
