// The speller in the word-processor stand-in on the test desktop, used as
// a person would: right clicks on words, the keyboard in the shortcut menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/speller.h"
#include "menu_items.h"
#include "wordaddin/word_command_buffer.h"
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
// Nonzero while the test's hook is in place; close_word() relies on that to unhook once.
HHOOK g_hook = 0;

// Popups of the test's own, opened on the word processor's task (from this
// hook, while the program opens its shortcut menu) for windows of that task.
struct PopupProbe {
    HWND window = 0;
    HMENU popup = 0;
};
// Filled by a test and emptied by record_popup() at the next popup that opens.
std::vector<PopupProbe> g_probes;

// Runs the waiting probes inside the opening of a real popup, then hands the message on. Without
// CallNextHookEx the speller's hook would not see it and no placeholder would change.
LRESULT CALLBACK record_popup(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (message->message == WM_INITMENUPOPUP && message->wParam != g_popup) {
            // Emptied before sending, because each send comes back through this hook; a list still
            // full would start the probes over again without end.
            std::vector<PopupProbe> probes = std::exchange(g_probes, {});
            for (const PopupProbe& probe : probes) SendMessage(probe.window, WM_INITMENUPOPUP, probe.popup, 0);
            // The nested calls find the list empty and record their own popups, so after probes
            // g_popup holds the last probe's popup and not the shortcut menu.
            if (probes.empty()) g_popup = message->wParam;
        }
    }
    return CallNextHookEx(g_hook, code, wparam, lparam);
}

// Where the shortcut menu of the text has the speller's items.
constexpr int kFirstPlaceholder = 7;
// Positions 0 to 7 are eight items; less the two separators that Down skips, six presses remain.
constexpr int kSuggestionKeyPresses = 6;  // Down from nothing to the first suggestion, past two separators

// Runs each test against a started word processor with the speller loaded from its startup folder.
// The helpers read menus through g_popup, so right_click_first_word() has to come before item(),
// suggestion_items() and choose_suggestion().
class OrthixDesktopTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The startup path and both modules must be in place before start_word(), which is when
        // the speller gets loaded.
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("WINWORD.EXE", "WINWORD");
        install_module("ORTHIX.WLL", "WINWORD/STARTUP");
        start_word();
    }
    void TearDown() override {
        // The program closes while the desktop it runs on still exists.
        close_word();
        DesktopTest::TearDown();
    }

    // Also used within a test for a second start, after close_word(). WinExec reports success with
    // a value above 32.
    void start_word() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        document_window = ui::find_by_class("OpusDoc");
        ASSERT_NE(document_window, 0);
        g_popup = 0;
        // Set after pump() has let the program load the speller, so this hook is the newer one and
        // sees a popup before its placeholders are rewritten.
        g_hook = SetWindowsHookEx(WH_CALLWNDPROC, record_popup, 0, GetWindowTask(main_window));
    }
    // Can be called twice: the hook is zeroed and a closed window fails IsWindow, so TearDown()
    // does no harm after a test that closed the program itself.
    void close_word() {
        if (g_hook) UnhookWindowsHookEx(g_hook);
        g_hook = 0;
        if (IsWindow(main_window)) {
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
        }
    }

    // An empty text just clicks into the document.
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
    // Works on a closed menu too, as long as its handle lives; tests use this to see the restored
    // placeholders.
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
    // Suggestion 1 takes 6 presses of Down, suggestion 3 takes 8 and suggestion 5 takes 10.
    void choose_suggestion(int number, bool control = false) {
        for (int i = 0; i < kSuggestionKeyPresses + number - 1; ++i) ui::press(VK_DOWN);
        // Held until pump() has run the command, because apply_suggestion() asks for the key's
        // state at that moment and not when the menu opened.
        if (control) ui::key_down(VK_CONTROL);
        ui::press(VK_RETURN);
        pump();
        if (control) ui::key_up(VK_CONTROL);
        pump();
    }
    // Each paragraph ends in "\r", which the expected texts therefore include.
    std::string document_text() const {
        char text[256] = "";
        GetWindowText(document_window, text, sizeof text);
        return text;
    }
    std::string separator_setting() {
        return read_file(drive_c("WINWORD/STARTUP/ORTHIX.INI"));
    }
    // Asks the same dictionary directly, so the tests do not depend on its exact words, and fills
    // up to five as show_suggestions() does for empty slots.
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
    // The menu file has the item's text and its command on one line with a tab between them.
    const std::string menus = read_file(drive_c("WINWORD/WINWORD.MNU"));
    EXPECT_NE(menus.find("VELM6WAYCOOL1\tVELM_Private3"), std::string::npos);
    // A second start finds the items in place and adds none.
    close_word();
    start_word();
    // The stored name is no longer "!", so WDAUTOOPEN skips the set-up and the menu file stays the
    // same to the byte.
    EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.MNU")), menus);
}

TEST_F(OrthixDesktopTest, MisspelledWordShowsItsSuggestionsAndTheChoiceReplacesIt) {
    if (!winword::Speller(winword::kDefaultDictionary).usable()) GTEST_SKIP() << "no en_US dictionary installed";
    // Two blanks, so that putting back a single one would show up as a failure.
    type_text("Teh  cat");
    right_click_first_word();
    const std::vector<std::string> expected = expected_suggestions("Teh");
    EXPECT_EQ(suggestion_items(), expected);
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "orthix_suggestions.png");
    // The five suggestions take positions 7 to 11, which leaves 12 for the first tool item.
    EXPECT_EQ(item(kFirstPlaceholder + 5), "Check Spelling...");
    choose_suggestion(1);
    EXPECT_EQ(document_text(), expected[0] + "  cat\r") << "the spaces after the word stay";
    // The placeholders are back for the next time.
    right_click_first_word();
    // Closing the menu makes the speller's hook write the placeholder texts back.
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
    // The third line is "*** is"; word_is_correct stops the command before it deletes the
    // selection.
    choose_suggestion(3);
    EXPECT_EQ(document_text(), "The cat\r");
}

TEST_F(OrthixDesktopTest, ControlAddsAnAutoCorrectEntryAndAnEmptySlotBeeps) {
    if (!winword::Speller(winword::kDefaultDictionary).usable()) GTEST_SKIP() << "no en_US dictionary installed";
    type_text("Teh");
    right_click_first_word();
    const std::string first = item(kFirstPlaceholder);
    choose_suggestion(1, /*control=*/true);
    // Moves behind the replaced word, so that the next text follows it.
    ui::press(VK_END);
    // Lower case against an entry made from "Teh": the expected text needs the entry to match
    // regardless of case.
    ui::type(" teh ");
    pump();
    EXPECT_EQ(document_text(), first + " " + first + " \r") << "the entry corrects the word typed later";

    type_text("");
    // The nonsense word goes to the start of the text, where right_click_first_word() will hit it.
    ui::press(VK_HOME);
    ui::type("xqzvbnmwq ");
    pump();
    right_click_first_word();
    const std::vector<std::string> items = suggestion_items();
    // The last slot is the likeliest to be empty, as suggestions are packed from the first; if
    // even this one is filled there is nothing to beep about.
    if (items[4] != "(no suggestion)") GTEST_SKIP() << "the dictionary offers five suggestions";
    // Drops earlier beeps, so the count of 1 belongs to the choice alone.
    plat::user::clear_beeps();
    choose_suggestion(5);
    EXPECT_EQ(plat::user::beeps().size(), 1u) << "an empty slot beeps";
}

TEST_F(OrthixDesktopTest, UninstallRemovesTheItemsAndTheNextStartSetsUpAgain) {
    HINSTANCE orthix = GetModuleHandle("ORTHIX");
    ASSERT_NE(orthix, 0);
    auto uninstall = ProcPointerAs<short()>(GetProcAddress(orthix, "VELMSPELLERUNINSTALL"));
    ASSERT_NE(uninstall, nullptr);
    // Called directly from the test, not chosen as a command; it takes no arguments and works on
    // the state of the loaded library.
    uninstall();
    EXPECT_EQ(separator_setting().find("Separator="), std::string::npos);
    EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.MNU")).find("VELM6WAYCOOL"), std::string::npos);
    // A restart is needed because WDAUTOOPEN answers 0 as long as the library knows a window.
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
    // The speller from the startup folder is the sole entry, which makes index 0 below the right
    // one.
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1);
    char path[80] = "";
    SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(path));
    EXPECT_STREQ(path, "C:\\WINWORD\\STARTUP\\ORTHIX.WLL");
    ui::click(list, POINT{10, 5});                    // the speller chosen
    ui::click(GetDlgItem(dialog, 303), POINT{4, 4});  // Remove
    pump();
    // A zero handle shows that the library left memory, beyond its entry leaving the list.
    EXPECT_EQ(GetModuleHandle("ORTHIX"), 0) << "removed and unloaded";
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);

    ui::click(GetDlgItem(dialog, 302), POINT{4, 4});  // Add...
    pump();
    HWND open = ui::find_by_caption("Add Template");
    ASSERT_NE(open, 0) << "the open dialog";
    // A full path makes the result independent of the folder the dialog shows.
    SetDlgItemText(open, 1152, "C:\\WINWORD\\STARTUP\\ORTHIX.WLL");
    ui::press(VK_RETURN);
    pump();
    EXPECT_NE(GetModuleHandle("ORTHIX"), 0) << "loaded again";
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1);
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
}

// The shortcut menus as the running word processor's command interface
// tells them (this test's own copy of the command buffer speaks to a
// command table of its own, so the calls go to the program's export).
struct ShownItem {
    std::string text;
    std::string command;
    // Both text and command count, so an item with the right caption but the wrong command fails a
    // comparison.
    bool operator==(const ShownItem&) const = default;
    // Lets GoogleTest print a failed item as "text -> command" and not as raw bytes.
    friend void PrintTo(const ShownItem& item, std::ostream* out) { *out << item.text << " -> " << item.command; }
};
enum : WORD { kItemText = 33085, kItemCommand = 33086, kMenuName = 33088, kItemCount = 33089 };
// Sends a prepared buffer to the program's dispatcher. The answer arrives in buffer.result or in
// the text given to InitWordCommand; the returned word is not checked by the callers.
WORD ask_word(WordCommandBuffer& buffer, WORD command) {
    using Dispatch = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);
    auto* dispatch = ProcPointerAs<Dispatch>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
    return dispatch(command, kWordOptionsRun, static_cast<WORD>(buffer.count), buffer.arguments, &buffer.result);
}
std::string text_answer(WORD command, const std::string& menu, std::vector<short> numbers) {
    // Starts empty, so a command that writes nothing yields an empty string.
    char text[128] = "";
    WordCommandBuffer buffer;
    InitWordCommand(&buffer, kWordTypeString, text, sizeof text);
    // Arguments count by position: the menu's name comes first where there is one, and kMenuName
    // is asked without it.
    if (!menu.empty()) AddStringArgument(&buffer, menu.c_str());
    for (short n : numbers) AddShortArgument(&buffer, n);
    ask_word(buffer, command);
    return text;
}
// Splits the code into type and number: 221 gives type 2 and menu 21. The name found for these is
// then used to ask for the count and for each item.
std::vector<ShownItem> shortcut_menu_items(int menu_code) {
    const short type = static_cast<short>(menu_code / 100);
    const std::string menu = text_answer(kMenuName, "", {type, static_cast<short>(menu_code % 100)});
    WordCommandBuffer count;
    InitWordCommand(&count, kWordTypeShort, nullptr, 0);
    AddStringArgument(&count, menu.c_str());
    AddShortArgument(&count, type);
    ask_word(count, kItemCount);
    std::vector<ShownItem> items;
    // The word processor numbers menu items from 1, so the count itself is included.
    for (short i = 1; i <= count.result.value.short_value; ++i)
        items.push_back({text_answer(kItemText, menu, {type, i, 0}), text_answer(kItemCommand, menu, {type, i})});
    return items;
}
bool holds_speller_items(const std::vector<ShownItem>& items) {
    // Looks for the common start of the commands, so any one leftover item is enough, whichever of
    // the seven it is.
    for (const ShownItem& item : items)
        if (item.command.rfind("VELM_Private", 0) == 0) return true;
    return false;
}

TEST_F(OrthixDesktopTest, SetUpAppendsTheItemsToTheSixShortcutMenusAndNoOther) {
    const std::vector<ShownItem> appended = {
        {"(Separator)", "(Separator)"},  // as the word processor shows a separator
        {"VELM6WAYCOOL1", "VELM_Private3"},
        {"VELM6WAYCOOL2", "VELM_Private4"},
        {"VELM6WAYCOOL3", "VELM_Private5"},
        {"VELM6WAYCOOL4", "VELM_Private6"},
        {"VELM6WAYCOOL5", "VELM_Private7"},
        {"Check Spelling...", "VELM_Private1"},
        {"Thesaurus...", "VELM_Private2"},
    };
    // Written out and not taken from kMenuCodes, so that a change to that list is noticed here.
    const std::vector<int> receiving = {221, 218, 209, 215, 222, 211};
    // Covers codes 201 to 224, which include all six receiving menus and eighteen that must stay
    // free of the items.
    for (int number = 1; number <= 24; ++number) {
        const int code = 200 + number;
        SCOPED_TRACE(code);
        const std::vector<ShownItem> items = shortcut_menu_items(code);
        if (std::find(receiving.begin(), receiving.end(), code) == receiving.end()) {
            EXPECT_FALSE(holds_speller_items(items));
            continue;
        }
        // An assertion, because stepping back eight from the end of a shorter list would be
        // invalid.
        ASSERT_GE(items.size(), appended.size());
        // Comparing the last eight in order also shows that the items were appended after the
        // menu's own.
        EXPECT_EQ(std::vector<ShownItem>(items.end() - static_cast<long>(appended.size()), items.end()), appended);
        EXPECT_EQ(items.front(), (ShownItem{"Cu&t", "EditCut"})) << "the menu's own items stay first";
    }
}

TEST_F(OrthixDesktopTest, UninstallTakesEveryItemOutOfEachOfTheSixMenus) {
    std::vector<std::vector<ShownItem>> before;
    // Taken while the items are installed, so the sizes include them.
    for (int code : orthix::kMenuCodes) before.push_back(shortcut_menu_items(code));
    auto uninstall = ProcPointerAs<short()>(GetProcAddress(GetModuleHandle("ORTHIX"), "VELMSPELLERUNINSTALL"));
    ASSERT_NE(uninstall, nullptr);
    uninstall();
    for (std::size_t i = 0; i < std::size(orthix::kMenuCodes); ++i) {
        SCOPED_TRACE(orthix::kMenuCodes[i]);
        const std::vector<ShownItem> items = shortcut_menu_items(orthix::kMenuCodes[i]);
        EXPECT_FALSE(holds_speller_items(items));
        // Eight is one separator, five placeholders and two tool items.
        EXPECT_EQ(items.size(), before[i].size() - 8) << "the separator went with the items";
    }
}

TEST_F(OrthixDesktopTest, ASecondLoadAnswersZeroAndRemovalTakesTheHookAway) {
    HINSTANCE orthix = GetModuleHandle("ORTHIX");
    auto open = ProcPointerAs<short(short)>(GetProcAddress(orthix, "WDAUTOOPEN"));
    auto remove = ProcPointerAs<void()>(GetProcAddress(orthix, "WDAUTOREMOVE"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(remove, nullptr);
    // The known window makes it return before the id 99 is used to register commands.
    EXPECT_EQ(open(99), 0) << "already loaded";
    type_text("Teh cat");
    // Takes away just the hook; the menu items remain, so the placeholders can still be read
    // below.
    remove();
    right_click_first_word();
    EXPECT_EQ(item(kFirstPlaceholder), "VELM6WAYCOOL1") << "no hook rewrote the placeholders";
    ui::press(VK_ESCAPE);
    pump();
    EXPECT_EQ(open(100), 0) << "the word processor's window stays known";
}

TEST_F(OrthixDesktopTest, TheHookRewritesPlaceholdersOnlyInPopupsOfTheMainWindow) {
    type_text("Teh cat");
    auto placeholders = [] {
        HMENU popup = CreatePopupMenu();
        // show_suggestions() searches down to position 1 only, so a placeholder at position 0
        // would never be rewritten.
        AppendMenu(popup, MF_STRING, 900, "Cu&t");  // as in the shortcut menus, an item of their own first
        for (int i = 1; i <= 5; ++i) AppendMenu(popup, MF_STRING, 900 + i, ("VELM6WAYCOOL" + std::to_string(i)).c_str());
        return popup;
    };
    auto first_item = [](HMENU popup) {
        char text[64] = "";
        GetMenuString(popup, 1, text, sizeof text, MF_BYPOSITION);
        return std::string(text);
    };
    // Opened on the word processor's task: for another of its windows, and for the main window.
    const HMENU for_document = placeholders(), for_main = placeholders();
    // The document's popup goes first, while the looked-up word is the same for both; the window
    // is the one difference between them.
    g_probes = {{document_window, for_document}, {main_window, for_main}};
    right_click_first_word();
    ui::press(VK_ESCAPE);
    pump();
    ASSERT_TRUE(g_probes.empty()) << "the probes ran";
    EXPECT_EQ(first_item(for_document), "VELM6WAYCOOL1") << "another window's popup is left alone";
    // The real shortcut menu reaches the speller after the probes and replaces for_main as its
    // open menu. Escape thus restores the shortcut menu alone, and for_main keeps its rewritten
    // texts.
    EXPECT_NE(first_item(for_main), "VELM6WAYCOOL1") << "the main window's popup takes the suggestions";
    DestroyMenu(for_document);
    DestroyMenu(for_main);
}

// The texts of a dialog template of the speller's, made without its procedure.
std::vector<std::string> dialog_texts(const char* name) {
    // The speller's own procedure would run the set-up and end the dialog at once; this one leaves
    // the template's texts to be read.
    HWND dialog = CreateDialog(GetModuleHandle("ORTHIX"), name, 0,
                               [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
    std::vector<std::string> texts;
    char caption[64] = "";
    GetWindowText(dialog, caption, sizeof caption);
    // Added even when empty, which is why the set-up notice's list begins with "".
    texts.push_back(caption);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[128] = "";
        GetWindowText(child, text, sizeof text);
        if (*text && *text != '#') texts.push_back(text);  // not the icon's resource name
    }
    DestroyWindow(dialog);
    return texts;
}

TEST_F(OrthixDesktopTest, TheAboutBoxAndTheSetUpNoticeSayWhatTheyShould) {
    EXPECT_EQ(dialog_texts("ABOUT"),
              (std::vector<std::string>{"About VELM", "The Orthix 6.0b", "The Word for Windows\xAE 6.0 Instant Dictionary",
                                        "OK"}));
    EXPECT_EQ(dialog_texts("SPELLERINST"),
              (std::vector<std::string>{"", "Please wait while The Orthix", "does a one-time initialization...",
                                        "To use The Orthix, just right click on a word to check its spelling"}));
    // The command shows the about box, owned by the window with the focus.
    auto about = ProcPointerAs<short()>(GetProcAddress(GetModuleHandle("ORTHIX"), "VELMSPELLER"));
    ASSERT_NE(about, nullptr);
    PostMessage(main_window, WM_NULL, 0, 0);
    std::optional<short> done;
    // The command returns only when its box is closed, so it runs in a task of its own; called
    // here directly it would keep the test from pressing Return.
    EXPECT_NE(system().scheduler().spawn("ASKER", 0, 0, [&] { done = about(); }), 0);
    pump();
    HWND box = ui::find_by_caption("About VELM");
    ASSERT_NE(box, 0);
    // Return presses OK, on which ABOUTDLGPROC ends the dialog and the waiting task can finish.
    ui::press(VK_RETURN);
    pump();
    EXPECT_FALSE(IsWindow(box));
}

}  // namespace
