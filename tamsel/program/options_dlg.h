// The options dialog: the two times, the reminder method with its wave
// file, and a sentence that sums them up as the user types.
#pragma once

#include <string>

#include "break_clock.h"
#include "win16/afxwin.h"

class COptionsDlg : public CDialog {
public:
    explicit COptionsDlg(CBreakClock& clock);

    CWnd m_wndResult;
    std::string m_strWaveFile;
    int m_nSoundType = -1;
    int m_nBreakInterval = 0;
    int m_nBreakLength = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAbout();
    void OnPlay();
    void OnBrowse();
    void OnChangeSummary();
    void OnSoundMethod();
    void OnDialogMethod();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateSummary();
    void EnableWaveControls(int method);
    std::string WaveFileText() const;

    CBreakClock& m_clock;
};
