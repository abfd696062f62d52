/*
 * Edits the break times and the reminder method in the dialog's own members. Changes to the fields
 * and the method lead to UpdateSummary, which reads the controls directly instead of through the
 * validated exchange, so half-typed values raise no message. OK runs that exchange and then
 * CheckTimes on the pair, and the dialog ends with IDOK only when both accept. The caller fills
 * the members before the dialog runs and copies them back after IDOK.
 */
#include "options_dlg.h"

#include "about_dlg.h"
#include "break_texts.h"
#include "reminder_dlg.h"
#include "win16/commdlg.h"

namespace {

constexpr UINT IDD_OPTIONS = 101;
constexpr int IDC_WAVE_FILE = 1008;
constexpr int IDC_PLAY = 1009;
constexpr int IDC_BROWSE = 1010;
constexpr int IDC_ABOUT = 1011;
constexpr int IDC_INTERVAL = 1021;
constexpr int IDC_BREAK_LENGTH = 1022;
constexpr int IDC_RESULT = 1025;
constexpr int IDC_PLAY_SOUND = 1100;
constexpr int IDC_SHOW_DIALOG = 1102;
constexpr int kSoundIndex = 0;
constexpr int kDialogIndex = 1;
constexpr int kWaveFileChars = 255;
constexpr int kMinInterval = 2;
constexpr int kMinBreakLength = 1;
constexpr int kMaxMinutes = 600;
constexpr int kPathRoom = 256;
constexpr int kMessageRoom = 512;
constexpr const char* kWaveFilter = "Wave Files (*.WAV)|*.WAV||";
constexpr const char* kWaveExtension = "wav";
constexpr const char* kWavePattern = "*.wav";

// "A|B||" as the dialog wants it: zeros in place of the bars.
std::string filter_of(const char* bars) {
    // The length is fixed before the bars are replaced, so the zeros stay inside the string and
    // the two at the end close the list.
    std::string filter(bars);
    for (char& c : filter)
        if (c == '|') c = '\0';
    return filter;
}

// An empty or unreadable field gives 0, so the summary can be built while the user is still
// typing. The cast keeps the low 16 bits as a signed value.
int signed_number(HWND dialog, int id) {
    BOOL translated = FALSE;
    const int value = static_cast<short>(GetDlgItemInt(dialog, id, &translated, TRUE));
    return translated ? value : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(COptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_ABOUT, OnAbout)
    ON_BN_CLICKED(IDC_PLAY, OnPlay)
    ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
    ON_EN_CHANGE(IDC_INTERVAL, OnChangeSummary)
    ON_EN_CHANGE(IDC_BREAK_LENGTH, OnChangeSummary)
    ON_EN_CHANGE(IDC_WAVE_FILE, OnChangeSummary)
    ON_BN_CLICKED(IDC_SHOW_DIALOG, OnDialogMethod)
    ON_BN_CLICKED(IDC_PLAY_SOUND, OnSoundMethod)
END_MESSAGE_MAP()

COptionsDlg::COptionsDlg(CBreakClock& clock) : CDialog(IDD_OPTIONS), m_clock(clock) {}

// The same lines fill the controls on opening and read them back on OK. Each DDV check must
// directly follow its DDX line, because a failed check returns the focus to the control exchanged
// last.
void COptionsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_RESULT, m_wndResult);
    DDX_Text(pDX, IDC_WAVE_FILE, m_strWaveFile);
    DDV_MaxChars(pDX, m_strWaveFile, kWaveFileChars);
    // The member holds the position in the radio group: 0 for the sound, 1 for the dialog, -1 for
    // neither.
    DDX_Radio(pDX, IDC_PLAY_SOUND, m_nSoundType);
    DDX_Text(pDX, IDC_INTERVAL, m_nBreakInterval);
    DDV_MinMaxInt(pDX, m_nBreakInterval, kMinInterval, kMaxMinutes);
    DDX_Text(pDX, IDC_BREAK_LENGTH, m_nBreakLength);
    DDV_MinMaxInt(pDX, m_nBreakLength, kMinBreakLength, kMaxMinutes);
}

BOOL COptionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has already filled the controls, so the summary and the enabled state match
    // the values the caller supplied.
    UpdateSummary();
    EnableWaveControls(m_nSoundType);
    CentreDialogOnScreen(m_hWnd);
    return TRUE;
}

std::string COptionsDlg::WaveFileText() const {
    char text[kPathRoom] = {};
    GetDlgItemText(m_hWnd, IDC_WAVE_FILE, text, sizeof text);
    return text;
}

void COptionsDlg::UpdateSummary() {
    if (m_wndResult.m_hWnd == 0) return;  // the controls are still being filled
    const int length = signed_number(m_hWnd, IDC_BREAK_LENGTH);
    const int interval = signed_number(m_hWnd, IDC_INTERVAL);
    // This overwrites the member before OK is pressed. After Cancel that has no effect on the
    // settings, since the caller copies the members only on IDOK.
    m_strWaveFile = WaveFileText();
    const bool sound = IsDlgButtonChecked(m_hWnd, IDC_PLAY_SOUND) != 0;
    m_wndResult.SetWindowText(SummaryText(sound, m_strWaveFile, static_cast<short>(length),
                                          static_cast<short>(interval), m_clock.MinutesSinceLastBreak())
                                  .c_str());
}

// Any method other than the sound, -1 included, disables the file field and its two buttons.
void COptionsDlg::EnableWaveControls(int method) {
    const BOOL enable = method == kSoundIndex;
    for (int id : {IDC_BROWSE, IDC_PLAY, IDC_WAVE_FILE}) EnableWindow(GetDlgItem(id), enable);
    UpdateSummary();
}

void COptionsDlg::OnChangeSummary() { UpdateSummary(); }

void COptionsDlg::OnSoundMethod() { EnableWaveControls(kSoundIndex); }

void COptionsDlg::OnDialogMethod() { EnableWaveControls(kDialogIndex); }

void COptionsDlg::OnAbout() { CAboutDlg::ShowModal(this); }

// A file that does not play says nothing.
void COptionsDlg::OnPlay() {
    const std::string wave = WaveFileText();
    if (!wave.empty()) sndPlaySound(wave.c_str(), SND_ASYNC);
}

void COptionsDlg::OnBrowse() {
    const std::string wave = WaveFileText();
    const std::size_t slash = wave.rfind('\\');
    // The folder is what stands before the last backslash: "C:\SOUNDS\BELL.WAV" gives "C:\SOUNDS".
    const std::string directory = slash == std::string::npos ? wave : wave.substr(0, slash);
    const std::string filter = filter_of(kWaveFilter);
    char file[kPathRoom] = {};
    // The buffer works both ways: it goes in holding the pattern and comes back holding the chosen
    // path.
    lstrcpyn(file, kWavePattern, sizeof file);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_hWnd;
    // The structure holds bare pointers, so the filter and directory strings must outlive the
    // call.
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = directory.c_str();
    ofn.lpstrDefExt = kWaveExtension;
    ofn.Flags = OFN_HIDEREADONLY;
    if (!GetOpenFileName(&ofn)) return;
    m_strWaveFile = file;
    // Setting the text raises EN_CHANGE, which refreshes the summary.
    SetDlgItemText(m_hWnd, IDC_WAVE_FILE, file);
}

void COptionsDlg::OnOK() {
    // A failed range check has already told the user, so the dialog just stays open.
    if (!UpdateData(TRUE)) return;
    // A nonzero result is the string resource id of the refusal. The values have passed the range
    // checks, at most 600, so the casts to short lose nothing.
    if (const int refusal = CheckTimes(static_cast<short>(m_nBreakLength), static_cast<short>(m_nBreakInterval))) {
        char message[kMessageRoom] = {};
        LoadString(AfxGetInstanceHandle(), static_cast<UINT>(refusal), message, sizeof message);
        MessageBox(m_hWnd, message, AfxGetApp()->m_pszAppName, MB_ICONSTOP | MB_OK);
        return;
    }
    EndDialog(IDOK);
}
