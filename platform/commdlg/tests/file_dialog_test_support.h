// File dialog tests: a booted desktop with a few documents on drive C, the
// dialog run on a task of its own (it is modal and waits while the test
// drives it with input), and helpers to find and answer what it shows.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace velm::commdlg_tests {

namespace ui = velm::testing::ui;

inline constexpr char kTextFilter[] = "Text Files (*.TXT)\0*.TXT\0Documents (*.DOC;*.DOT)\0*.DOC;*.DOT\0All Files (*.*)\0*.*\0";

class FileDialogTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override;

    // A record for C:\DOCS with the text filter and 256-byte buffers.
    void prepare(DWORD flags = 0);
    // Runs GetOpenFileName or GetSaveFileName on a task and answers the
    // dialog that comes up (0 when none does).
    HWND start_open(const char* caption = "Open");
    HWND start_save(const char* caption = "Save As");
    bool finished() const { return result_.has_value(); }
    // Pumps until the dialog's call has returned (a bounded number of rounds).
    void pump_until_finished();

    // Types `text` into the name box (replacing what it holds) and presses Enter.
    void enter_name(const std::string& text);
    // The top-level window with `caption` that is not the dialog: a message box.
    HWND message_box(const std::string& caption) const;
    void answer_box(const std::string& caption, BYTE key);

    std::vector<std::string> list_items(int id) const;
    std::vector<std::string> combo_items(int id) const;
    std::string item_text(int id) const;
    // Double-clicks an entry of a list box of the dialog.
    void double_click_item(int list_id, int index);
    void click_item(int list_id, int index);
    // Tells the dialog that a combo box now shows another entry, as its list would.
    void choose_combo_entry(int id, int index);

    OPENFILENAME ofn_{};
    char file_[256] = {};
    char title_[256] = {};
    HWND dialog_ = 0;
    std::optional<BOOL> result_;
    DWORD error_ = 0;
    std::string directory_after_;  // the dialog task's current directory afterwards

private:
    HWND start(std::function<BOOL(OPENFILENAME*)> call, const char* caption);
};

}  // namespace velm::commdlg_tests
