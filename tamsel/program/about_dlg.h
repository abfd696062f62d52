// The about box: the title in a large bold copy of the dialog font, the
// product line in a smaller italic copy of that, and the version line.
#pragma once

#include "dialog_font.h"
#include "win16/afxwin.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;

private:
    CDialogFont m_fontTitle;
    CDialogFont m_fontSmall;
};
