/*
 * Loads the dialog test library for each test and gives the tests one shared dialog procedure.
 * Windows calls that procedure without an object, so SetUp leaves the running test in a static
 * pointer, through which the procedure finds the log and the test's own handler. Tests then read
 * the log back through the filters for one message or for command ids.
 */
#include "dialogs_test_support.h"

#include <filesystem>

namespace velm::user_tests {

DialogTest* DialogTest::current_dialog_test_ = nullptr;

void DialogTest::SetUp() {
    WindowTest::SetUp();
    current_dialog_test_ = this;
    const std::filesystem::path library = VELM_DIALOG_TEST_MODULE;
    // Skipping returns from here with module_ still 0, so a derived SetUp has to check IsSkipped
    // before it opens a dialog.
    if (!std::filesystem::exists(library)) GTEST_SKIP() << "the dialog test library is not built: " << library;
    std::filesystem::create_directories(drive_c("TEST"));
    std::filesystem::copy_file(library, drive_c("TEST/DLGTEST.DLL"));
    module_ = LoadLibrary("C:\\TEST\\DLGTEST.DLL");
    // LoadLibrary reports failure as a value below 32, not just as 0.
    ASSERT_GE(module_, 32);
}

void DialogTest::TearDown() {
    // Windows are cleaned up while the pointer is still set, so a dialog procedure called during
    // that finds its test.
    WindowTest::TearDown();
    current_dialog_test_ = nullptr;
}

void DialogTest::run_task(std::function<void()> body) {
    ASSERT_NE(system().scheduler().spawn("DLGPROG", 0, 0, std::move(body)), 0);
    pump_tasks();
}

void DialogTest::pump_tasks() {
    constexpr int kRounds = 32;
    for (int i = 0; i < kRounds; ++i) pump();
}

BOOL CALLBACK DialogTest::recording_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogTest* test = current_dialog_test_;
    if (!test) return FALSE;
    if (message == WM_INITDIALOG || message == WM_COMMAND || message == WM_ENTERIDLE)
        test->dialog_log_.push_back({dialog, message, wParam, lParam});
    if (test->on_dialog_)
        if (auto answer = test->on_dialog_(dialog, message, wParam, lParam)) return *answer;
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (test->end_on_commands_ && (wParam == IDOK || wParam == IDCANCEL || wParam == IDC_APPLY)) {
            EndDialog(dialog, wParam);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

std::vector<DialogNotice> DialogTest::notices_of(UINT message) const {
    std::vector<DialogNotice> found;
    for (const DialogNotice& n : dialog_log_)
        if (n.message == message) found.push_back(n);
    return found;
}

std::vector<WORD> DialogTest::commands() const {
    std::vector<WORD> ids;
    for (const DialogNotice& n : notices_of(WM_COMMAND)) ids.push_back(n.wParam);
    return ids;
}

std::string text_of_window(HWND hwnd) {
    char text[256] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

}  // namespace velm::user_tests
