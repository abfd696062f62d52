// The borderless splash shown at start: the product and version lines on
// a raised border. Its own timer keeps the program's loop turning so that
// the idle time that removes it comes round.
#pragma once

#include "dialog_font.h"
#include "picture.h"
#include "win16/afxwin.h"

class CSplashWnd : public CDialog {
public:
    CSplashWnd();

    // Makes the splash as a modeless dialog without a parent.
    BOOL Create();
    // The splash takes no dialog keys: a key press is what removes it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CDialogFont m_fontProduct;
    CPicture m_bmpPicture;
};
