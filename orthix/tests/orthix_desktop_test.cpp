// The speller in the word-processor stand-in on the test desktop, used as
// a person would: right clicks on words, the keyboard in the shortcut menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/speller.h"
#include "platform/beeps.h"
#include "platform/screen.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

// The popup the word processor opened last, as a window-procedure hook on
// its task sees it (this hook runs before the speller's, which was
// installed earlier).
HMENU g_popup = 0;
HHOOK g_hook = 0;

LRESULT CALLBACK record_popup(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (message->message == WM_INITMENUPOPUP) g_popup = message->wParam;
    }
    return CallNextHookEx(g_hook, code, wparam, lparam);
}

// Where the shortcut menu of the text has the speller's items.
constexpr int kFirstPlaceholder = 7;
constexpr int kSuggestionKeyPresses = 6;  // Down from nothing to the first suggestion, past two separators

class OrthixDesktopTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("WINWORD.EXE", "WINWORD");
        install_module("ORTHIX.WLL", "WINWORD/STARTUP");
        start_word();
    }
    void TearDown() override {
        close_word();
        DesktopTest::TearDown();
    }

    void start_word() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        document_window = ui::find_by_class("OpusDoc");
        ASSERT_NE(document_window, 0);
        g_popup = 0;
        g_hook = SetWindowsHookEx(WH_CALLWNDPROC, record_popup, 0, GetWindowTask(main_window));
    }
    void close_word() {
        if (g_hook) UnhookWindowsHookEx(g_hook);
        g_hook = 0;
        if (IsWindow(main_window)) {
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
        }
    }

    void type_text(const std::string& text) {
        ui::click(document_window, POINT{30, 14});
        ui::type(text);
        pump();
    }
    // Opens the shortcut menu on the first word of the document.
    void right_click_first_word() {
        ui::right_click(document_window, POINT{14, 14});
        pump();
        ASSERT_NE(g_popup, 0) << "the shortcut menu is open";
    }
    std::string item(int position) const {
        char text[80] = "";
        GetMenuString(g_popup, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        return text;
    }
    std::vector<std::string> suggestion_items() const {
        std::vector<std::string> items;
        for (int i = 0; i < 5; ++i) items.push_back(item(kFirstPlaceholder + i));
        return items;
    }
    void choose_suggestion(int number, bool control = false) {
        for (int i = 0; i < kSuggestionKeyPresses + number - 1; ++i) ui::press(VK_DOWN);
        if (control) ui::key_down(VK_CONTROL);
        ui::press(VK_RETURN);
        pump();
        if (control) ui::key_up(VK_CONTROL);
        pump();
    }
    std::string document_text() const {
        char text[256] = "";
        GetWindowText(document_window, text, sizeof text);
        return text;
    }
    std::string separator_setting() {
        return read_file(drive_c("WINWORD/STARTUP/ORTHIX.INI"));
    }
    static std::vector<std::string> expected_suggestions(const std::string& word) {
        winword::Speller speller(winword::kDefaultDictionary);
        std::vector<std::string> expected = speller.suggest(word, 5);
        while (expected.size() < 5) expected.push_back("(no suggestion)");
        return expected;
    }

    HWND main_window = 0;
    HWND document_window = 0;
};

TEST_F(OrthixDesktopTest, SetUpRunsOnceAndLearnsTheSeparatorName) {
    EXPECT_NE(separator_setting().find("Separator=(Separator)"), std::string::npos) << separator_setting();
    const std::string menus = read_file(drive_c("WINWORD/WINWORD.MNU"));
    EXPECT_NE(menus.find("VELM6WAYCOOL1\tVELM_Private3"), std::string::npos);
    // A second start finds the items in place and adds none.
    close_word();
    start_word();
    EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.MNU")), menus);
}

TEST_F(OrthixDesktopTest, MisspelledWordShowsItsSuggestionsAndTheChoiceReplacesIt) {
    if (!winword::Speller(winword::kDefaultDictionary).usable()) GTEST_SKIP() << "no en_US dictionary installed";
    type_text("Teh  cat");
    right_click_first_word();
    const std::vector<std::string> expected = expected_suggestions("Teh");
    EXPECT_EQ(suggestion_items(), expected);
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "orthix_suggestions.png");
    EXPECT_EQ(item(kFirstPlaceholder + 5), "Check Spelling...");
    choose_suggestion(1);
    EXPECT_EQ(document_text(), expected[0] + "  cat\r") << "the spaces after the word stay";
    // The placeholders are back for the next time.
    right_click_first_word();
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_EQ(item(kFirstPlaceholder), "VELM6WAYCOOL1");
}

TEST_F(OrthixDesktopTest, CorrectWordShowsTheFiveLinesAndChoosingChangesNothing) {
    if (!winword::Speller(winword::kDefaultDictionary).usable()) GTEST_SKIP() << "no en_US dictionary installed";
    type_text("The cat");
    right_click_first_word();
    EXPECT_EQ(suggestion_items(),
              (std::vector<std::string>{"*** The", "*** word", "*** is", "*** spelled", "*** correctly :-)"}));
    choose_suggestion(3);
    EXPECT_EQ(document_text(), "The cat\r");
}

TEST_F(OrthixDesktopTest, ControlAddsAnAutoCorrectEntryAndAnEmptySlotBeeps) {
    if (!winword::Speller(winword::kDefaultDictionary).usable()) GTEST_SKIP() << "no en_US dictionary installed";
    type_text("Teh");
    right_click_first_word();
    const std::string first = item(kFirstPlaceholder);
    choose_suggestion(1, /*control=*/true);
    ui::press(VK_END);
    ui::type(" teh ");
    pump();
    EXPECT_EQ(document_text(), first + " " + first + " \r") << "the entry corrects the word typed later";

    type_text("");
    ui::press(VK_HOME);
    ui::type("xqzvbnmwq ");
    pump();
    right_click_first_word();
    const std::vector<std::string> items = suggestion_items();
    if (items[4] != "(no suggestion)") GTEST_SKIP() << "the dictionary offers five suggestions";
    plat::user::clear_beeps();
    choose_suggestion(5);
    EXPECT_EQ(plat::user::beeps().size(), 1u) << "an empty slot beeps";
}

TEST_F(OrthixDesktopTest, UninstallRemovesTheItemsAndTheNextStartSetsUpAgain) {
    HINSTANCE orthix = GetModuleHandle("ORTHIX");
    ASSERT_NE(orthix, 0);
    auto uninstall = ProcPointerAs<short()>(GetProcAddress(orthix, "VELMSPELLERUNINSTALL"));
    ASSERT_NE(uninstall, nullptr);
    uninstall();
    EXPECT_EQ(separator_setting().find("Separator="), std::string::npos);
    EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.MNU")).find("VELM6WAYCOOL"), std::string::npos);
    close_word();
    start_word();
    EXPECT_NE(separator_setting().find("Separator=(Separator)"), std::string::npos);
}

TEST_F(OrthixDesktopTest, TheAddinDialogRemovesAndAddsTheSpeller) {
    ASSERT_NE(GetModuleHandle("ORTHIX"), 0);
    ui::press('T', false, false, /*alt=*/true);  // the Tools menu
    ui::press('I');                              // Templates and Add-Ins...
    pump();
    HWND dialog = ui::find_by_caption("Templates and Add-ins");
    ASSERT_NE(dialog, 0);
    HWND list = GetDlgItem(dialog, 301);
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1);
    char path[80] = "";
    SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(path));
    EXPECT_STREQ(path, "C:\\WINWORD\\STARTUP\\ORTHIX.WLL");
    SendMessage(list, LB_SETCURSEL, 0, 0);
    ui::click(GetDlgItem(dialog, 303), POINT{4, 4});  // Remove
    pump();
    EXPECT_EQ(GetModuleHandle("ORTHIX"), 0) << "removed and unloaded";
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);

    ui::click(GetDlgItem(dialog, 302), POINT{4, 4});  // Add...
    pump();
    HWND open = ui::find_by_caption("Add Template");
    ASSERT_NE(open, 0) << "the open dialog";
    SetDlgItemText(open, 1152, "C:\\WINWORD\\STARTUP\\ORTHIX.WLL");
    ui::press(VK_RETURN);
    pump();
    EXPECT_NE(GetModuleHandle("ORTHIX"), 0) << "loaded again";
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1);
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
