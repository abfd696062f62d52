/*
 * Runs a common file dialog on a task of its own and drives it with simulated input. prepare fills
 * the record ofn_, start spawns the task and keeps the dialog's window in dialog_, and the helpers
 * for names, lists and combos act on that window, so both must come first. After each input the
 * helpers pump, which lets the dialog's task react before the test looks again.
 */
#include "file_dialog_test_support.h"

#include <cstring>
#include <filesystem>

namespace velm::commdlg_tests {

namespace {

struct CaptionSearch {
    std::string caption;
    HWND except;
    HWND found;
};

// FALSE ends the enumeration, so the first match wins. The text is cut at 127 characters, so a
// longer caption would not match.
BOOL CALLBACK find_other(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<CaptionSearch*>(lParam);
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    if (window != search->except && IsWindowVisible(window) && search->caption == text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void FileDialogTest::SetUp() {
    DesktopTest::SetUp();
    std::filesystem::create_directories(drive_c("DOCS/OLD"));
    std::filesystem::create_directories(drive_c("DOCS/NEW"));
    for (const char* name : {"DOCS/LETTER.TXT", "DOCS/NOTES.TXT", "DOCS/REPORT.DOC", "DOCS/PLAN.DOT",
                             "DOCS/README", "DOCS/OLD/MEMO.TXT"})
        write_file(drive_c(name), std::string("text of ") + name);
}

void FileDialogTest::prepare(DWORD flags) {
    ofn_ = {};
    // Clears both buffers, so the dialog opens with no proposed name and no answer of an earlier
    // call remains.
    std::memset(file_, 0, sizeof file_);
    std::memset(title_, 0, sizeof title_);
    ofn_.lStructSize = sizeof(OPENFILENAME);
    ofn_.lpstrFilter = kTextFilter;
    // Filters count from 1, so this picks *.TXT.
    ofn_.nFilterIndex = 1;
    ofn_.lpstrFile = file_;
    ofn_.nMaxFile = sizeof file_;
    ofn_.lpstrFileTitle = title_;
    ofn_.nMaxFileTitle = sizeof title_;
    ofn_.lpstrInitialDir = "C:\\DOCS";
    ofn_.Flags = flags;
}

HWND FileDialogTest::start(std::function<BOOL(OPENFILENAME*)> call, const char* caption) {
    // Without this, finished() would still be true from an earlier call.
    result_.reset();
    EXPECT_NE(system().scheduler().spawn("CDPROG", 0, 0,
                                         [this, call] {
                                             const BOOL answer = call(&ofn_);
                                             error_ = CommDlgExtendedError();
                                             char here[128] = {};
                                             _getcwd(here, sizeof here);
                                             directory_after_ = here;
                                             // Stored last: once finished() is true, error_ and
                                             // directory_after_ belong to the same call.
                                             result_ = answer;
                                         }),
              0);
    pump();
    dialog_ = ui::find_by_caption(caption);
    return dialog_;
}

HWND FileDialogTest::start_open(const char* caption) { return start(GetOpenFileName, caption); }
HWND FileDialogTest::start_save(const char* caption) { return start(GetSaveFileName, caption); }

void FileDialogTest::pump_until_finished() {
    constexpr int kMaxRounds = 20;
    // A dialog that stays open ends the loop after 20 rounds, so callers still have to check
    // finished().
    for (int round = 0; round < kMaxRounds && !finished(); ++round) pump();
}

void FileDialogTest::enter_name(const std::string& text) {
    const HWND name_box = GetDlgItem(dialog_, edt1);
    ASSERT_NE(name_box, 0);
    ui::click(name_box, {2, 2});
    // Selects from 0 to 0xFFFF, the whole text, so that typing replaces it.
    SendMessage(name_box, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    ui::type(text);
    ui::press(VK_RETURN);
    pump();
}

HWND FileDialogTest::message_box(const std::string& caption) const {
    // The dialog itself is left out because a message box may carry the same caption.
    CaptionSearch search{caption, dialog_, 0};
    EnumWindows(find_other, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void FileDialogTest::answer_box(const std::string& caption, BYTE key) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(message_box(caption), 0) << "no message box";
    ui::press(key);
    pump();
    EXPECT_EQ(message_box(caption), 0);
}

std::vector<std::string> FileDialogTest::list_items(int id) const { return ui::list_items(GetDlgItem(dialog_, id)); }

std::vector<std::string> FileDialogTest::combo_items(int id) const { return ui::combo_items(GetDlgItem(dialog_, id)); }

std::string FileDialogTest::item_text(int id) const { return ui::control_text(dialog_, id); }

void FileDialogTest::click_item(int list_id, int index) {
    const HWND list = GetDlgItem(dialog_, list_id);
    RECT r{};
    ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
    // Aims 4 pixels in from the left at half height: an item from 16 to 32 is clicked at 24.
    ui::click(list, {r.left + 4, (r.top + r.bottom) / 2});
    pump();
}

void FileDialogTest::double_click_item(int list_id, int index) {
    const HWND list = GetDlgItem(dialog_, list_id);
    RECT r{};
    ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
    ui::double_click(list, {r.left + 4, (r.top + r.bottom) / 2});
    pump();
}

void FileDialogTest::choose_combo_entry(int id, int index) {
    const HWND combo = GetDlgItem(dialog_, id);
    // CB_SETCURSEL sends the parent no notification, so the next line posts CBN_SELCHANGE by hand.
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessage(dialog_, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(combo, CBN_SELCHANGE));
    pump();
}

}  // namespace velm::commdlg_tests
