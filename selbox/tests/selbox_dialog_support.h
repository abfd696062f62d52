// SELBOX's dialogs driven as a user would: the library loaded from a test
// root, each dialog run from a macro task of its own (it is modal and
// waits while the test drives it), and helpers to read and answer it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "selbox/selbox.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace selbox_test {

namespace ui = velm::testing::ui;

// A macro's string variable: 80 bytes, as the exports want them.
using MacroText = std::array<char, 80>;
MacroText macro_text(const std::string& text = "");
inline std::string text_of(const MacroText& text) { return text.data(); }

constexpr WORD kChooseDirBox = 9;
constexpr WORD kChooseFileBox = 10;
constexpr WORD kCopyMoveFileBox = 11;

using ChooseDirCall = short(HWND, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR);
using ChooseFileCall = short(HWND, LPSTR, WORD, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR, LPSTR);

class SelboxDialogTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads SELBOX.DLL from C:\VELM; with `with_metzx` the recording 3-D
    // library is installed in the system directory first.
    void load_selbox(bool with_metzx = false);

    template <typename Fn>
    Fn* export_at(WORD ordinal) {
        return ProcPointerAs<Fn>(GetProcAddress(selbox_, MAKEINTRESOURCE(ordinal)));
    }

    // Runs `call` on a macro task that starts in `start_directory` and
    // answers the dialog with `caption` that comes up (0 when none does).
    HWND start(std::function<short()> call, const std::string& caption,
               const std::string& start_directory = "C:\\WINWORD");
    bool finished() const { return result_.has_value(); }
    // The macro task's current directory after the call returned.
    const std::string& directory_after() const { return directory_after_; }

    std::string item_text(int id) const;
    std::vector<std::string> list_items(int id) const;
    std::vector<std::string> combo_items(int id) const;
    std::string combo_selection(int id) const;
    int list_index(int id, const std::string& text) const;
    void double_click_item(int list_id, int index);
    void double_click_entry(int list_id, const std::string& text);
    void focus_list(int list_id);
    // The drive list shows another drive, as a choice in its list would.
    void choose_drive(int combo_id, char letter);
    // Types `text` into a name box (replacing what it holds) and presses Enter.
    void enter_name(int box_id, const std::string& text);
    void click_button(int id);

    // A visible top-level window with this caption other than the dialog.
    HWND message_box(const std::string& caption) const;
    // Answers the box with OK; with `text`, checks that the box says it.
    void answer_box(const std::string& caption, const std::string& text = "");

    HINSTANCE selbox_ = 0;
    HWND dialog_ = 0;
    std::optional<short> result_;

private:
    std::string directory_after_;
};

}  // namespace selbox_test
