// Dialogs written in the class library: modal and modeless, their
// initialisation, their map's commands, and OK and Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "afx_test_support.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"

namespace velm::afx_tests {
namespace {

constexpr UINT kDialog = 10;
constexpr int kMessageStatic = 1014;
constexpr int kSevenButton = 1007;
constexpr int kSeven = 7;

class CLibraryDialog : public CDialog {
public:
    CLibraryDialog() : CDialog(kDialog) {}
    bool m_bOkSeen = false;

protected:
    BOOL OnInitDialog() override {
        // The base fills the controls from the members first; text set before this call could be
        // overwritten by a dialog that exchanges data.
        CDialog::OnInitDialog();
        SetDlgItemText(m_hWnd, kMessageStatic, "Initialised");
        return TRUE;
    }
    void OnOK() override {
        m_bOkSeen = true;
        CDialog::OnOK();
    }
    // Ends the dialog with a result of its own, without passing through OnOK and its data check.
    void OnSeven() { EndDialog(kSeven); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLibraryDialog, CDialog)
    ON_BN_CLICKED(kSevenButton, OnSeven)
END_MESSAGE_MAP()

class AfxDialog : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        std::filesystem::create_directories(drive_c("TEST"));
        std::filesystem::copy_file(VELM_AFX_TEST_MODULE, drive_c("TEST/AFXTEST.DLL"));
        module_ = LoadLibrary("C:\\TEST\\AFXTEST.DLL");
        ASSERT_GT(module_, 32);
    }
    void TearDown() override {
        FreeLibrary(module_);
        DesktopTest::TearDown();
    }

    // Runs a modal dialog on a task of its own and answers the dialog's window.
    HWND start_modal() {
        // DoModal returns only when the dialog has ended, so it needs its own task while the test
        // goes on pumping.
        system().scheduler().spawn("DLGAPP", 0, 0, [this] {
            CTestApp app;
            app.m_hInstance = module_;
            CLibraryDialog dialog;
            // The object lives on the task's stack. The test may use this pointer only while the
            // dialog is open, and it is cleared when DoModal has returned.
            dialog_ = &dialog;
            result_ = dialog.DoModal();
            ok_seen_ = dialog.m_bOkSeen;
            dialog_ = nullptr;
        });
        constexpr int kRounds = 32;
        for (int i = 0; i < kRounds && FindWindow(nullptr, "Library Dialog") == 0; ++i) pump();
        // Answers 0 if the dialog did not appear within the rounds above, which the caller has to
        // check.
        return FindWindow(nullptr, "Library Dialog");
    }
    void finish() {
        constexpr int kRounds = 32;
        // Waits for a result to appear, so result_ must be empty before the dialog is started.
        for (int i = 0; i < kRounds && !result_; ++i) pump();
    }

    HINSTANCE module_ = 0;
    CLibraryDialog* dialog_ = nullptr;
    std::optional<int> result_;
    bool ok_seen_ = false;
};

TEST_F(AfxDialog, AModalDialogIsInitialisedAndAnswersHowItEnded) {
    struct Case {
        WPARAM command;
        int result;
        bool ok_seen;
    };
    // OK and Cancel end with their own ids, and the mapped button ends with 7 although its id is
    // 1007. Only the first case may pass through OnOK.
    const Case kCases[] = {{IDOK, IDOK, true}, {IDCANCEL, IDCANCEL, false}, {kSevenButton, kSeven, false}};
    for (const Case& c : kCases) {
        // Without this, finish() would take the result of the case before and return at once.
        result_.reset();
        HWND dialog = start_modal();
        ASSERT_NE(dialog, 0);
        ASSERT_NE(dialog_, nullptr);
        EXPECT_EQ(dialog_->m_hWnd, dialog);
        EXPECT_EQ(CWnd::FromHandlePermanent(dialog), dialog_);
        char text[32] = {};
        GetDlgItemText(dialog, kMessageStatic, text, sizeof text);
        EXPECT_STREQ(text, "Initialised");
        // Built like a button's click: the control's handle in the low word and code 0 in the high
        // word. A code other than 0 would count as a notice, and OK and Cancel would not act on
        // it.
        PostMessage(dialog, WM_COMMAND, c.command, MAKELPARAM(GetDlgItem(dialog, static_cast<int>(c.command)), 0));
        finish();
        EXPECT_EQ(result_, std::optional<int>(c.result)) << c.command;
        EXPECT_EQ(ok_seen_, c.ok_seen) << c.command;
        EXPECT_FALSE(IsWindow(dialog));
        // The object was unbound when its window went away, so the old handle must no longer lead
        // to it.
        EXPECT_EQ(CWnd::FromHandlePermanent(dialog), nullptr);
    }
}

TEST_F(AfxDialog, AModelessDialogLivesUntilItIsDestroyed) {
    CTestApp app;
    app.m_hInstance = module_;
    CLibraryDialog dialog;
    // Create returns as soon as the dialog stands, so unlike the modal case this one can run on
    // the test's own task.
    ASSERT_TRUE(dialog.Create(kDialog));
    ASSERT_NE(dialog.m_hWnd, 0);
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
    char text[32] = {};
    GetDlgItemText(dialog.m_hWnd, kMessageStatic, text, sizeof text);
    EXPECT_STREQ(text, "Initialised");
    EXPECT_FALSE(dialog.Create(kDialog));  // one window per object
    // The handle is copied because destroying the window sets the object's own handle to 0.
    const HWND hwnd = dialog.m_hWnd;
    dialog.DestroyWindow();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(dialog.m_hWnd, 0);
}

TEST_F(AfxDialog, AMissingTemplateMakesNoDialog) {
    CTestApp app;
    app.m_hInstance = module_;
    // The test module is expected to have no template with this number. DoModal then answers -1,
    // and the object must stay without a window so that Create can be tried on it next.
    CDialog missing(999);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999));
    EXPECT_EQ(missing.m_hWnd, 0);
}

}  // namespace
}  // namespace velm::afx_tests
