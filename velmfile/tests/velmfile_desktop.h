// The file manager in the word-processor stand-in on the test desktop: a
// root with Word, VELMFILE and its libraries, Word documents, text files
// and programs, and a removable drive A:; the File Manager opened from
// Word's File menu and driven with the mouse and the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog/dialog_ids.h"
#include "formats/document_files.h"
#include "platform/window_system.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace velmfile_test {

namespace ui = velm::testing::ui;

// Drives the File Manager from a test as a user would, and cleans up so that each test starts on a
// fresh desktop. The fixture lays out the root in SetUp, but Word is started later, so a test can
// write its documents and settings first. From there open_file_manager goes through Word's File
// menu and stores the window in `dialog`, which the control helpers use unless they are given
// another window. Input is followed by pump() so that its effects can be checked at once. TearDown
// cancels dialogs, then closes Word, then hands over to the base class.
inline constexpr const char* kWordSettings =
    "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\nDOC-PATH=C:\\WINWORD\\DOCS\r\n"
    "USER-DOT-PATH=C:\\WINWORD\\TEMPLATE\r\nAUTOSAVE-PATH=C:\\WINWORD\\AUTOSAVE\r\n";
inline constexpr const char* kCaption = "VELM File Utilities";
// The file list's item data for an entry shown by its file name.
inline constexpr LRESULT kNoTitleData = 1;

// A control's place in the client area of `dialog`.
inline RECT client_place(HWND dialog, int id) {
    // GetWindowRect answers in screen coordinates, so both corners are converted to the dialog's
    // client area. The right and bottom stay exclusive edges, not a width and height.
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(dialog, &a);
    ScreenToClient(dialog, &b);
    return {a.x, a.y, b.x, b.y};
}

class FileManagerDesktop : public velm::testing::DesktopTest {
protected:
    plat::gdi::ScreenMode screen_mode() const override { return {800, 600, 8}; }

    // The base class sets up first because drive_c and install_module work on its root.
    // VELMFILE.WLL goes into the folder that STARTUP-PATH names in the settings written here, and
    // the libraries go into the system directory.
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), kWordSettings);
        for (const char* folder : {"WINWORD/DOCS", "WINWORD/TEMPLATE", "WINWORD/AUTOSAVE", "WORK"})
            std::filesystem::create_directories(drive_c(folder));
        install_module("WINWORD.EXE", "WINWORD");
        install_module("VELMFILE.WLL", "WINWORD/STARTUP");
        for (const char* library : {"VELMDOS.DLL", "DATIMO.DLL", "COMPOBJ.DLL", "STORAGE.DLL"})
            install_module(library, "WINDOWS/SYSTEM");
    }
    void TearDown() override {
        close_dialogs();
        close_word();
        DesktopTest::TearDown();
    }
    // Cancels every dialog still open (message boxes, pickers, editors,
    // the File Manager), innermost first, before Word is closed.
    void close_dialogs() {
        // A modal dialog disables its owner, so requiring an enabled window picks the inner dialog
        // before the one beneath it. Twenty rounds bound the loop, so a dialog that refuses to
        // close cannot hang the teardown.
        for (int round = 0; round < 20; ++round) {
            HWND open = 0;
            for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
                char name[32] = "";
                GetClassName(w, name, sizeof name);
                if (IsWindowVisible(w) && IsWindowEnabled(w) && std::string(name) == "#32770") open = w;
            }
            if (!open) break;
            // A message box with just an OK button has no IDCANCEL control; IDOK is then sent in
            // its place.
            const HWND cancel = GetDlgItem(open, IDCANCEL);
            const HWND button = cancel ? cancel : GetDlgItem(open, IDOK);
            PostMessage(open, WM_COMMAND, cancel ? IDCANCEL : IDOK, MAKELPARAM(button, BN_CLICKED));
            pump();
        }
        dialog = 0;
    }

    // --- Files of the root -------------------------------------------------
    void document(const std::string& dos_path, const std::string& title, const std::string& author = "",
                  const std::string& text = "Some text") {
        winword::formats::DocumentContent content;
        content.paragraphs = {{text}};
        content.summary.title = title;
        content.summary.author = author;
        // Takes a DOS path such as C:\WINWORD\DOCS\MEMO.DOC, unlike write_file, which is given a
        // path from drive_c. A failed ASSERT here leaves this helper but does not stop the test
        // that called it.
        ASSERT_TRUE(winword::formats::write_document(dos_path.c_str(), winword::formats::Format::Word6, content).ok());
    }
    void settings(const std::string& text) { write_file(drive_c("WINWORD/STARTUP/VELMFILE.INI"), text); }
    std::string settings_text() const { return read_file(drive_c("WINWORD/STARTUP/VELMFILE.INI")); }

    // --- Word ----------------------------------------------------------------
    HWND start_word() {
        const UINT started = WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL);
        // WinExec reports success with a value above 32; lower values are error codes.
        EXPECT_GT(started, 32u);
        pump();
        HWND found = 0;
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            char name[32] = "";
            GetClassName(w, name, sizeof name);
            // Skipping windows already in `words` is what tells a second Word from the first.
            // `word` keeps pointing to the first one, and the new window is returned.
            if (std::string(name) == "OpusApp" && std::find(words.begin(), words.end(), w) == words.end()) found = w;
        }
        EXPECT_NE(found, 0);
        words.push_back(found);
        if (!word) word = found;
        return found;
    }
    // Closes every Word the test started, skipping those that are already gone. Resetting `word`
    // to 0 makes the next open_file_manager start a new Word.
    void close_word() {
        for (HWND w : words)
            if (IsWindow(w)) PostMessage(w, WM_CLOSE, 0, 0);
        pump();
        words.clear();
        word = 0;
    }
    // Sends a command to Word as an add-in would.
    static WORD send_to_word(WORD command, WordCommandBuffer& buffer, WORD options = kWordOptionsRun) {
        // The entry point is looked up at each call, since Word may have been closed and started
        // again in between. 0xFFFF means it was not found; the tests take 0 as success.
        auto dispatch = ProcPointerAs<decltype(WDCOMMANDDISPATCH)>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
        if (!dispatch) return 0xFFFF;
        return dispatch(command, options, static_cast<WORD>(buffer.count), buffer.arguments, &buffer.result);
    }
    // Chooses the item that reads `item` in the File menu of `window`.
    void choose_in_file_menu(HWND window, const std::string& item) {
        const HMENU file_menu = GetSubMenu(GetMenu(window), 0);
        for (int i = 0; i < GetMenuItemCount(file_menu); ++i) {
            char text[64] = "";
            GetMenuString(file_menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            if (text == item) {
                // The command is posted, not sent: a sent command that runs a modal dialog would
                // not return until that dialog closed.
                PostMessage(window, WM_COMMAND, GetMenuItemID(file_menu, i), 0);
                pump();
                return;
            }
        }
        ADD_FAILURE() << "no item " << item;
    }
    void choose_file_manager(HWND window) { choose_in_file_menu(window, "VELM File Manager..."); }
    // Starts Word only when none is running, so documents and settings the add-in should find at
    // startup must be written before this call.
    void open_file_manager() {
        if (!word) start_word();
        choose_file_manager(word);
        dialog = ui::find_by_caption("VELM File Manager");
        ASSERT_NE(dialog, 0) << "the File Manager is open";
    }
    void close_file_manager() {
        click_button(IDCANCEL);
        EXPECT_FALSE(IsWindow(dialog));
        dialog = 0;
    }

    // --- The dialog ----------------------------------------------------------
    HWND item(int id) const { return GetDlgItem(dialog, id); }
    std::string text(int id) const { return text_of(item(id)); }
    static std::string text_of(HWND window) {
        // The extra character holds the terminating null that GetWindowText writes, and the resize
        // drops it again. "Memo" has length 4, is read into 5 characters and comes back as 4; an
        // empty caption gives an empty string.
        std::string t(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
        GetWindowText(window, t.data(), static_cast<int>(t.size()));
        t.resize(t.size() - 1);
        return t;
    }
    std::vector<std::string> list(int id) const { return ui::list_items(item(id)); }
    std::vector<std::string> combo(int id) const { return ui::combo_items(item(id)); }
    bool shown(int id) const { return IsWindowVisible(item(id)) != 0; }

    void click_button(int id, HWND in = 0) {
        const HWND button = GetDlgItem(in ? in : dialog, id);
        ASSERT_NE(button, 0) << id;
        RECT r{};
        GetClientRect(button, &r);
        // The click lands in the middle of the button in its own client coordinates, so 80 by 24
        // gives (40, 12).
        ui::click(button, POINT{r.right / 2, r.bottom / 2});
        pump();
    }
    // Clicks the list entry that reads `entry` (the first when there are several).
    void click_entry(int id, const std::string& entry, bool twice = false, HWND in = 0) {
        const HWND list = GetDlgItem(in ? in : dialog, id);
        const LRESULT index = SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry.c_str()));
        ASSERT_GE(index, 0) << entry;
        // Scrolls the entry into view before its rectangle is asked for; the rectangle depends on
        // the scroll position, so the other order would click the wrong place.
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        const POINT at{r.left + 4, (r.top + r.bottom) / 2};
        if (twice) ui::double_click(list, at);
        else ui::click(list, at);
        pump();
    }
    // Picks an entry of a drop-down list with the keyboard, as a user would.
    void choose_in_combo(int id, const std::string& entry, HWND in = 0) {
        const HWND combo_box = GetDlgItem(in ? in : dialog, id);
        const LRESULT index = SendMessage(combo_box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry.c_str()));
        ASSERT_GE(index, 0) << entry;
        SetFocus(combo_box);
        pump();
        const LRESULT current = SendMessage(combo_box, CB_GETCURSEL, 0, 0);
        // No selection counts as -1, because the first Down key then lands on entry 0. Index 2
        // with nothing selected takes 3 presses down, and index 1 from entry 4 takes 3 presses up.
        // When the entry is already selected no key is pressed.
        const int steps = static_cast<int>(index - (current < 0 ? -1 : current));
        for (int i = 0; i < std::abs(steps); ++i) ui::press(steps > 0 ? VK_DOWN : VK_UP);
        pump();
    }
    void type_into(int id, const std::string& typed, HWND in = 0) {
        const HWND edit = GetDlgItem(in ? in : dialog, id);
        SetFocus(edit);
        // Selects the whole text, from 0 to the end that 0xFFFF stands for, so that what is typed
        // replaces it. With nothing to type, the Delete key has to remove the old text.
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        pump();
        ui::type(typed.empty() ? "" : typed);
        if (typed.empty()) ui::press(VK_DELETE);
        pump();
    }
    // Selects a file of the file list as a click does.
    void select_file(const std::string& name) { click_entry(IDC_FILE_LIST, name); }

    // The title the file list shows for an entry, from its cache entry; empty when it shows the name.
    std::string shown_title(const std::string& name) const {
        const HWND files = item(IDC_FILE_LIST);
        const LRESULT index = SendMessage(files, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
        if (index < 0) return "(not listed)";
        const LRESULT data = SendMessage(files, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
        // The item data has three forms: 0 before the title is looked up, 1 for an entry shown by
        // its name, and otherwise a pointer to the cache entry.
        if (data == 0) return "(not looked up)";
        if (data == 1) return "";
        // The first byte is the length and the text follows without relying on a terminator: a
        // byte of 14 is followed by the 14 characters of " Saved by Word".
        const auto* entry = reinterpret_cast<const unsigned char*>(data);
        return std::string(reinterpret_cast<const char*>(entry + 1), entry[0]);
    }
    std::string current_directory() const { return text(IDC_CURRENT_DIRECTORY); }

    // --- Message boxes and other windows -------------------------------------
    HWND window_called(const std::string& caption) const {
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w) && text_of(w) == caption && w != dialog) return w;
        return 0;
    }
    HWND message_box(const std::string& caption = kCaption) const { return window_called(caption); }
    // Reads the text and leaves the box open, whereas take_message also answers it.
    std::string message_text(const std::string& caption = kCaption) const {
        HWND box = message_box(caption);
        return box ? plat::user::message_box_text(box) : "(no message)";
    }
    void answer(HWND box, int button) {
        PostMessage(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
        // Pumps until the box is gone, at most 20 times. A box still open after that is not
        // reported here, so a test that depends on it must check.
        for (int i = 0; i < 20 && IsWindow(box); ++i) pump();
    }
    // The text of the message box with `caption`, answered with `button`.
    std::string take_message(int button = IDOK, const std::string& caption = kCaption) {
        HWND box = message_box(caption);
        if (!box) return "(no message)";
        // The text is read before the answer, which destroys the box.
        const std::string said = plat::user::message_box_text(box);
        answer(box, button);
        return said;
    }

    HWND word = 0;
    std::vector<HWND> words;
    // Must be reset to 0 once the File Manager closes by any route other than close_file_manager
    // or close_dialogs, or the helpers go on using a dead window.
    HWND dialog = 0;
};

}  // namespace velmfile_test
