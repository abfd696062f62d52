/*
 * Drives a modal dialog from outside the task that shows it. start spawns a task that makes the
 * call, pumps until the dialog has had time to appear and keeps its window in dialog_; the helpers
 * then read that window, or click, type and send messages to it, pumping after input so that the
 * task can react. Once the call returns, the task leaves its answer in result_. start therefore
 * has to run before the helpers that use dialog_.
 */
#include "selbox_dialog_support.h"

#include <cstring>
#include <filesystem>

#include "platform/window_system.h"

namespace selbox_test {

namespace {

namespace fs = std::filesystem;

// Carries the search through the single LPARAM of EnumWindows: caption and except go in, found
// comes out and stays 0 without a match.
struct CaptionSearch {
    std::string caption;
    HWND except;
    HWND found;
};

BOOL CALLBACK find_other(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<CaptionSearch*>(lParam);
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    if (window != search->except && IsWindowVisible(window) && search->caption == text) {
        search->found = window;
        // FALSE ends the enumeration, so the first matching window is the one kept.
        return FALSE;
    }
    return TRUE;
}

// Pumps until messages sent between the tasks are answered too.
constexpr int kPumpRounds = 8;

}  // namespace

MacroText macro_text(const std::string& text) {
    MacroText bytes{};
    // At most 79 characters are copied into the zeroed array, so its last byte stays zero and ends
    // the text even when 300 characters come in.
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size() - 1));
    return bytes;
}

void SelboxDialogTest::SetUp() {
    DesktopTest::SetUp();
    for (const char* folder : {"VELM", "WINWORD", "DOCS/OLD", "DOCS/NEW", "DATA/SUB", "BACKUP", "WINDOWS/SYSTEM"})
        fs::create_directories(drive_c(folder));
    // Each file's content names the path it was made under, so a file can still be recognised
    // after it is copied or moved.
    for (const char* name : {"DOCS/LETTER.DOC", "DOCS/REPORT.DOC", "DOCS/NOTES.TXT", "DOCS/OLD/MEMO.DOC",
                             "DOCS/OLD/LIST.TXT", "DATA/TABLE.DOC"})
        write_file(drive_c(name), std::string("text of ") + name);
}

void SelboxDialogTest::TearDown() {
    // Values up to 32 are load errors, or the 0 of a test that loaded nothing; only a real module
    // handle is freed.
    if (selbox_ > 32) FreeLibrary(selbox_);
    DesktopTest::TearDown();
}

void SelboxDialogTest::load_selbox(bool with_metzx) {
    if (with_metzx) install_module("METZX.DLL", "WINDOWS/SYSTEM", VELM_SELBOX_TEST_MODULES);
    install_module("SELBOX.DLL", "VELM");
    selbox_ = LoadLibrary("C:\\VELM\\SELBOX.DLL");
    ASSERT_GT(selbox_, 32);
}

HWND SelboxDialogTest::start(std::function<short()> call, const std::string& caption,
                             const std::string& start_directory) {
    // Clears what an earlier call left, or finished() would answer for that one.
    result_.reset();
    dialog_ = 0;
    EXPECT_NE(system().scheduler().spawn("WORDMAC", 0, 0,
                                         [this, call, start_directory] {
                                             _chdir(start_directory.c_str());
                                             const short answer = call();
                                             char here[128] = {};
                                             _getcwd(here, sizeof here);
                                             directory_after_ = here;
                                             // Set last, so that finished() turns true only when
                                             // directory_after_ is already filled.
                                             result_ = answer;
                                         }),
              0);
    // A fixed number of rounds, because the call does not return while its dialog is open.
    for (int i = 0; i < kPumpRounds; ++i) pump();
    dialog_ = ui::find_by_caption(caption);
    return dialog_;
}

std::string SelboxDialogTest::item_text(int id) const { return ui::control_text(dialog_, id); }

std::vector<std::string> SelboxDialogTest::list_items(int id) const { return ui::list_items(GetDlgItem(dialog_, id)); }

std::vector<std::string> SelboxDialogTest::combo_items(int id) const { return ui::combo_items(GetDlgItem(dialog_, id)); }

std::string SelboxDialogTest::combo_selection(int id) const {
    const HWND combo = GetDlgItem(dialog_, id);
    const LRESULT index = SendMessage(combo, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers CB_ERR, which is negative, when nothing is selected.
    if (index < 0) return "";
    char text[128] = {};
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

int SelboxDialogTest::list_index(int id, const std::string& text) const {
    const std::vector<std::string> items = list_items(id);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

void SelboxDialogTest::double_click_item(int list_id, int index) {
    const HWND list = GetDlgItem(dialog_, list_id);
    // Scrolls the item into view first; the rectangle of a hidden item would lie outside the part
    // of the list that can be clicked.
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    RECT r{};
    ASSERT_NE(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), LB_ERR);
    ui::double_click(list, {r.left + 4, (r.top + r.bottom) / 2});
    pump();
}

void SelboxDialogTest::double_click_entry(int list_id, const std::string& text) {
    const int index = list_index(list_id, text);
    ASSERT_GE(index, 0) << text;
    double_click_item(list_id, index);
}

void SelboxDialogTest::focus_list(int list_id) {
    ui::click(GetDlgItem(dialog_, list_id), {2, 2});
    pump();
}

void SelboxDialogTest::choose_drive(int combo_id, char letter) {
    const HWND combo = GetDlgItem(dialog_, combo_id);
    // Drive entries read like [-c-], and CB_FINDSTRING matches the start of an entry without
    // regard to case, so [-c is enough.
    const std::string prefix = std::string("[-") + letter;
    const LRESULT index =
        SendMessage(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix.c_str()));
    ASSERT_GE(index, 0) << prefix;
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no notification of its own, so the one a user's choice would cause is
    // posted by hand.
    PostMessage(dialog_, WM_COMMAND, static_cast<WPARAM>(combo_id), MAKELPARAM(combo, CBN_SELCHANGE));
    pump();
}

void SelboxDialogTest::enter_name(int box_id, const std::string& text) {
    const HWND box = GetDlgItem(dialog_, box_id);
    ASSERT_NE(box, 0);
    // Emptied first, so that the typed characters do not mix with the old text.
    SetDlgItemText(dialog_, box_id, "");
    ui::click(box, {4, 4});
    pump();
    ui::type(text);
    ui::press(VK_RETURN);
    pump();
}

void SelboxDialogTest::click_button(int id) {
    const HWND button = GetDlgItem(dialog_, id);
    ASSERT_NE(button, 0);
    ui::click(button, {4, 4});
    pump();
}

HWND SelboxDialogTest::message_box(const std::string& caption) const {
    // The dialog itself is excepted because a message box may carry the same caption.
    CaptionSearch search{caption, dialog_, 0};
    EnumWindows(find_other, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void SelboxDialogTest::answer_box(const std::string& caption, const std::string& text) {
    const HWND box = message_box(caption);
    ASSERT_NE(box, 0) << "no box \"" << caption << "\"";
    if (!text.empty()) {
        EXPECT_EQ(plat::user::message_box_text(box), text);
    }
    ui::press(VK_RETURN);
    pump();
    // The box must be gone by now; another one with the same caption would fail here too.
    EXPECT_EQ(message_box(caption), 0);
}

}  // namespace selbox_test
