// Dialog tests: the dialog test library loaded, a dialog procedure that
// records what it hears, and programs run as tasks of their own so that a
// modal loop can wait while the test drives it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog_module/dlgtest_ids.h"
#include "window_test_support.h"

namespace velm::user_tests {

struct DialogNotice {
    HWND dialog;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class DialogTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `body` as a program task and lets it run until it waits.
    void run_task(std::function<void()> body);
    // Pumps until messages sent between tasks are answered too: a pump
    // that only answers a sent message leaves its sender ready but not run.
    void pump_tasks();

    // The dialog procedure every test uses: it records WM_INITDIALOG,
    // WM_COMMAND and WM_ENTERIDLE, lets `on_dialog_` answer first, and ends
    // the dialog with the id of OK, Cancel and Apply.
    static BOOL CALLBACK recording_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    std::vector<DialogNotice> notices_of(UINT message) const;
    std::vector<WORD> commands() const;

    using DialogAnswer = std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)>;
    DialogAnswer on_dialog_;
    bool end_on_commands_ = true;
    std::vector<DialogNotice> dialog_log_;
    HINSTANCE module_ = 0;
    static DialogTest* current_dialog_test_;
};

// The text of a window.
std::string text_of_window(HWND hwnd);

}  // namespace velm::user_tests
