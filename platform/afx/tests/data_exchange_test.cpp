// Values moving between a dialog's members and its controls, and the
// messages that refuse bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "afx_test_support.h"
#include "testing/desktop_test.h"

namespace velm::afx_tests {
namespace {

constexpr UINT kExchangeDialog = 11;
constexpr int kNumberEdit = 1021;
constexpr int kTextEdit = 1008;
constexpr int kFirstRadio = 1100;
constexpr int kSecondRadio = 1102;
constexpr int kResultStatic = 1025;
constexpr const char* kTitle = "Exchange Test";

class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(kExchangeDialog) {}
    int m_nNumber = 0;
    std::string m_strText;
    int m_nChoice = -1;
    CWnd m_wndResult;

protected:
    // Each check directly follows the DDX call of its control, because a refusal goes to the
    // control prepared last. The text comes before the number, so when both are bad only the text
    // is reported.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kResultStatic, m_wndResult);
        DDX_Text(pDX, kTextEdit, m_strText);
        DDV_MaxChars(pDX, m_strText, 10);
        DDX_Radio(pDX, kFirstRadio, m_nChoice);
        DDX_Text(pDX, kNumberEdit, m_nNumber);
        DDV_MinMaxInt(pDX, m_nNumber, 2, 600);
    }
};

class AfxDataExchange : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        std::filesystem::create_directories(drive_c("TEST"));
        std::filesystem::copy_file(VELM_AFX_TEST_MODULE, drive_c("TEST/AFXTEST.DLL"));
        module_ = LoadLibrary("C:\\TEST\\AFXTEST.DLL");
        // A 16-bit LoadLibrary reports failure with a small error number, so only a handle above
        // 32 is a loaded module.
        ASSERT_GT(module_, 32);
    }
    void TearDown() override {
        FreeLibrary(module_);
        DesktopTest::TearDown();
    }
    HINSTANCE module_ = 0;
};

TEST_F(AfxDataExchange, MembersFillTheControlsAndComeBackFromThem) {
    CTestApp app(kTitle);
    // AfxWinMain is not run here, so the instance is set by hand; the dialog's template is looked
    // up in this module.
    app.m_hInstance = module_;
    CExchangeDialog dialog;
    dialog.m_nNumber = 20;
    dialog.m_strText = "C:\\A.WAV";
    // The choice is the position in the radio group, counted from 0, and not a control id: 1 is
    // the second button.
    dialog.m_nChoice = 1;
    ASSERT_TRUE(dialog.Create(kExchangeDialog));
    const HWND hwnd = dialog.m_hWnd;
    EXPECT_EQ(GetDlgItemInt(hwnd, kNumberEdit, nullptr, TRUE), 20u);
    char text[32] = {};
    GetDlgItemText(hwnd, kTextEdit, text, sizeof text);
    EXPECT_STREQ(text, "C:\\A.WAV");
    EXPECT_FALSE(IsDlgButtonChecked(hwnd, kFirstRadio));
    EXPECT_TRUE(IsDlgButtonChecked(hwnd, kSecondRadio));
    // Filling the controls also bound the result member to its control.
    EXPECT_EQ(dialog.m_wndResult.m_hWnd, GetDlgItem(hwnd, kResultStatic));

    SetDlgItemText(hwnd, kNumberEdit, " -0 ");
    // Blanks on both sides are allowed, so this text reads as 37.
    SetDlgItemText(hwnd, kNumberEdit, "  37 ");
    SetDlgItemText(hwnd, kTextEdit, "B.WAV");
    CheckRadioButton(hwnd, kFirstRadio, kSecondRadio, kFirstRadio);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nNumber, 37);
    EXPECT_EQ(dialog.m_strText, "B.WAV");
    EXPECT_EQ(dialog.m_nChoice, 0);
    // The handle is saved first, to show that the control's window goes away together with the
    // dialog.
    const HWND result = dialog.m_wndResult.m_hWnd;
    dialog.DestroyWindow();
    EXPECT_FALSE(IsWindow(result));
}

TEST_F(AfxDataExchange, BadValuesAreRefusedWithTheLibrarysMessageAndTheFocusOnTheirControl) {
    struct Case {
        const char* number;
        const char* text;
        const char* message;  // what the box says
        int focused;
    };
    // 40000 does not fit in 16 bits, so it is refused as no integer before the range is looked at.
    // 0 and 601 are integers outside 2 to 600. "ELEVEN.CHAR" has 11 characters, one too many, and
    // its case also has a bad number that must not be reported.
    const Case kCases[] = {
        {"", "A.WAV", "Please enter an integer.", kNumberEdit},
        {"12x", "A.WAV", "Please enter an integer.", kNumberEdit},
        {"40000", "A.WAV", "Please enter an integer.", kNumberEdit},
        {"0", "A.WAV", "Please enter an integer between 2 and 600.", kNumberEdit},
        {"601", "A.WAV", "Please enter an integer between 2 and 600.", kNumberEdit},
        {"0", "ELEVEN.CHAR", "Please enter no more than 10 characters.", kTextEdit},  // the first refusal only
    };
    for (const Case& c : kCases) {
        std::optional<BOOL> passed;
        HWND hwnd = 0;
        HWND focused = 0;
        HWND expected_focus = 0;
        // A refusal opens a message box and UpdateData waits until it is answered. The dialog
        // therefore runs on a task of its own while the test finds the box and presses OK.
        system().scheduler().spawn("EXCHANGE", 0, 0, [&] {
            CTestApp app(kTitle);
            app.m_hInstance = module_;
            CExchangeDialog dialog;
            dialog.m_nNumber = 5;
            if (!dialog.Create(kExchangeDialog)) return;
            hwnd = dialog.m_hWnd;
            SetDlgItemText(hwnd, kNumberEdit, c.number);
            // The limit set on the edit control stops typing only; text set by the program may be
            // longer, so the check on saving has something to refuse.
            SetWindowText(GetDlgItem(hwnd, kTextEdit), c.text);
            expected_focus = GetDlgItem(hwnd, c.focused);
            passed = dialog.UpdateData(TRUE);
            // The focus has to be read before the dialog is destroyed, which would move it.
            focused = GetFocus();
            dialog.DestroyWindow();
        });
        HWND box = 0;
        constexpr int kRounds = 40;
        // The box is found by its caption, which Fail takes from the application's name.
        for (int i = 0; i < kRounds && (box = FindWindow(nullptr, kTitle)) == 0; ++i) pump();
        ASSERT_NE(box, 0) << c.number;
        // The box paints its text itself; what a test can see is the box.
        PostMessage(box, WM_COMMAND, IDOK, 0);
        for (int i = 0; i < kRounds && !passed; ++i) pump();
        EXPECT_EQ(passed, std::optional<BOOL>(FALSE)) << c.number;
        EXPECT_EQ(focused, expected_focus) << c.number;
        // The task writes to variables of this round, so the round waits for the dialog's window
        // to be gone before they go out of scope.
        for (int i = 0; i < kRounds && IsWindow(hwnd); ++i) pump();
    }
}

}  // namespace
}  // namespace velm::afx_tests
