// The word-processor stand-in with the menu add-in in its startup folder,
// on the test desktop: starting and closing Word, opening its menus with
// the keyboard, and reading the add-in's state file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace torvin_test {

namespace ui = velm::testing::ui;

constexpr const char* kUnloaderClass = "UnLoadTorvinClass";
constexpr const char* kTemporaryUnloader = "WINDOWS/TEMP/UNLOADTV.EXE";

// Positions of the stand-in's menus in its bar, and of items in them.
constexpr int kFileMenu = 0;
constexpr int kToolsMenu = 5;
constexpr UINT kOpenItem = 1;
constexpr int kInsertMenu = 3;
constexpr UINT kBreakItem = 0;  // Insert > Break..., which the stand-in greys

// A procedure of the test's that stands between Word's window and its
// class procedure, so that the procedure given back can be told apart.
inline LRESULT CALLBACK forward_to_word(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return CallWindowProc(static_cast<FARPROC>(GetClassLong(window, GCL_WNDPROC)), window, message, wparam, lparam);
}

class TorvinDesktop : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("WINWORD.EXE", "WINWORD");
        install_module("TORVIN.WLL", "WINWORD/STARTUP");
    }
    void TearDown() override {
        close_word();
        DesktopTest::TearDown();
    }

    void write_definitions(const std::string& text, const std::string& where = "WINWORD/TORVIN.INI") {
        write_file(drive_c(where), text);
    }
    // Word's Tools menu as the stand-in's menu file gives it: a "Tools"
    // item first, and the add-ins dialog last.
    void use_tools_menu_with_a_tools_item() {
        write_file(drive_c("WINWORD/WINWORD.MNU"),
                   "0\t6\tTools\tToolsMacro\r\n0\t6\t&Options...\tToolsOptions\r\n"
                   "0\t6\tTemplates and Add-&Ins...\tFileTemplates\r\n");
    }

    void start_word() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
    }
    // Closes Word, answering No each time it asks to save a document.
    void close_word() {
        if (!IsWindow(main_window)) return;
        PostMessage(main_window, WM_CLOSE, 0, 0);
        pump();
        for (int question = 0; question < 8 && IsWindow(main_window) && GetActiveWindow() != main_window; ++question) {
            ui::press('N');
            pump();
        }
    }

    // Removes the add-in (the only one) in Word's Templates and Add-ins
    // dialog, opened from the Tools menu.
    void remove_in_the_addins_dialog() {
        open_menu('T', kToolsMenu);
        ui::press('I');
        pump();
        const HWND dialog = ui::find_by_caption("Templates and Add-ins");
        ASSERT_NE(dialog, 0);
        ui::click(ui::find_control(dialog, kAddinList), POINT{10, 5});
        ui::click(ui::find_control(dialog, kRemoveButton), POINT{10, 5});
        pump();
        ui::click(ui::find_control(dialog, IDCANCEL), POINT{10, 5});
        pump();
        ASSERT_FALSE(IsWindow(dialog));
    }

    HMODULE torvin() const { return GetModuleHandle("TORVIN"); }
    FARPROC torvin_procedure() const { return torvin() ? GetProcAddress(torvin(), "TORVINWNDPROC") : 0; }
    FARPROC word_procedure() const { return static_cast<FARPROC>(GetWindowLong(main_window, GWL_WNDPROC)); }
    FARPROC word_class_procedure() const {
        return static_cast<FARPROC>(GetClassLong(main_window, GCL_WNDPROC));
    }
    HWND unloader_window() const { return FindWindow(kUnloaderClass, nullptr); }
    int unloader_copies() const {
        const HMODULE unloader = GetModuleHandle("UNLOADTV");
        return unloader ? GetModuleUsage(unloader) : 0;
    }

    // The state files ~TRVxxxx.TMP in the temporary directory, as DOS paths.
    std::vector<std::string> state_files() const {
        std::vector<std::string> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(drive_c("WINDOWS/TEMP"), ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("~TRV", 0) == 0) found.push_back("C:\\WINDOWS\\TEMP\\" + name);
        }
        return found;
    }
    std::string state_record(const char* section, const std::string& key) const {
        const std::vector<std::string> files = state_files();
        if (files.size() != 1) return "(" + std::to_string(files.size()) + " state files)";
        char value[64] = "";
        GetPrivateProfileString(section, key.c_str(), "(none)", value, sizeof value, files[0].c_str());
        return value;
    }
    // Records forward_to_word as the procedure the add-in replaced.
    FARPROC record_forwarding_procedure() const {
        const FARPROC forwarding = MakeProcInstance(forward_to_word, 0);
        WritePrivateProfileString("Prop", window_key().c_str(), std::to_string(forwarding).c_str(),
                                  state_files().at(0).c_str());
        return forwarding;
    }
    std::string window_key() const { return std::to_string(static_cast<short>(main_window)); }

    // Drops a menu of the bar down with Alt and its mnemonic.
    HMENU open_menu(char mnemonic, int position) {
        ui::press(static_cast<BYTE>(mnemonic), false, false, /*alt=*/true);
        pump();
        return GetSubMenu(GetMenu(main_window), position);
    }
    void close_menus() {
        for (int i = 0; i < 3; ++i) ui::press(VK_ESCAPE);
        pump();
    }
    static std::string item_text(HMENU menu, UINT position) {
        char text[128] = "";
        GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
        return text;
    }
    static bool is_grey(HMENU menu, UINT position) {
        return (GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED) != 0;
    }
    // The windows of the open popup menus, from left to right: the menu
    // that dropped down, then the submenus that cascade from it.
    static std::vector<HWND> popup_windows() {
        std::vector<HWND> popups;
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
            char name[16] = "";
            GetClassName(w, name, sizeof name);
            if (std::string(name) == "#32768" && IsWindowVisible(w)) popups.push_back(w);
        }
        std::sort(popups.begin(), popups.end(), [](HWND a, HWND b) {
            RECT ra, rb;
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.left < rb.left;
        });
        return popups;
    }
    // Red pixels in the open popup menu's window: the first check-mark
    // picture is a red diamond, and nothing else in a menu is red.
    int red_pixels_in_open_menu() const {
        const std::vector<HWND> popups = popup_windows();
        return popups.empty() ? -1 : red_pixels_in(popups.front());
    }
    // The same in the submenu that cascades from it.
    int red_pixels_in_submenu() const {
        const std::vector<HWND> popups = popup_windows();
        return popups.size() < 2 ? -1 : red_pixels_in(popups.back());
    }
    int red_pixels_in(HWND popup) const {
        if (popup == 0) return -1;
        RECT r;
        GetWindowRect(popup, &r);
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (is_red(screen_pixel(x, y))) ++count;
        return count;
    }

    static bool is_red(std::uint32_t rgb) {
        return (rgb >> 16) >= 0x80 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40;
    }

    static constexpr int kAddinList = 301;
    static constexpr int kRemoveButton = 303;
    HWND main_window = 0;
};


}  // namespace torvin_test
