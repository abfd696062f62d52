// The word-processor stand-in with the style list in its startup folder, on
// the test desktop with the manual clock: starting and closing Word,
// showing the list from its View menu, reading the list and the settings,
// and asking Word what a user would see.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_in_windows.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"
#include "wordaddin/word_command_buffer.h"

namespace velmstyle_test {

namespace ui = velm::testing::ui;

// The refresh interval when the settings give none.
constexpr DWORD kPass = 5000;
constexpr const char* kSection = "VELM Style";

class StyleListDesktop : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        install_module("WINWORD.EXE", "WINWORD");
        install_module("VELMSTYLE.WLL", "WINWORD/STARTUP");
    }
    void TearDown() override {
        close_word();
        DesktopTest::TearDown();
    }

    static void set(const char* key, const char* value) { WritePrivateProfileString(kSection, key, value, "velm.ini"); }
    static std::string setting(const char* key) {
        char value[256] = "";
        GetPrivateProfileString(kSection, key, "(none)", value, sizeof value, "velm.ini");
        return value;
    }

    void start_word() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        document_window = ui::find_by_class("OpusDoc");
        ASSERT_NE(document_window, 0);
        find_style_window();
    }
    void find_style_window() {
        style_window = static_cast<HWND>(GetProp(main_window, "VELMStyleDialog"));
        list = style_window ? GetDlgItem(style_window, 1000) : 0;
    }
    // Closes Word, answering No each time it asks to save a document.
    void close_word() {
        if (!IsWindow(main_window)) return;
        PostMessage(main_window, WM_CLOSE, 0, 0);
        pump();
        for (int question = 0; question < 4 && IsWindow(main_window); ++question) {
            ui::press('N');
            pump();
        }
    }

    // View > Style List, which shows the list or hides it.
    void choose_style_list_item() {
        ui::press('V', false, false, /*alt=*/true);
        pump();
        ui::press('L');
        pump();
    }
    HMENU view_menu() const { return GetSubMenu(GetMenu(main_window), kViewMenu); }

    void type_text(const std::string& text) {
        SetFocus(document_window);
        ui::type(text);
        pump();
    }
    // The insertion point to the start or the end of the document.
    void go_to_start() {
        ui::press(VK_HOME, false, /*control=*/true);
        pump();
    }
    void go_to_end() {
        ui::press(VK_END, false, /*control=*/true);
        pump();
    }

    std::vector<std::string> entries() const { return ui::list_items(list); }
    std::string selected() const { return selected_entry(list); }
    // The middle of entry `index` in the list's client area.
    POINT entry_point(int index) const {
        const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        return POINT{20, height * index + height / 2};
    }

    // Word's own answers, from its command entry point.
    WORD ask_word(WordCommandBuffer& buffer, WORD command, bool want_result = true) const {
        using Dispatch = WORD(WORD, WORD, WORD, WordArgument*, WordArgument*);
        auto* dispatch = ProcPointerAs<Dispatch>(GetProcAddress(GetModuleHandle("WINWORD"), "WDCOMMANDDISPATCH"));
        return dispatch(command, kWordOptionsRun, static_cast<WORD>(buffer.count), buffer.arguments,
                        want_result ? &buffer.result : nullptr);
    }
    void apply_style(const char* name) {
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeNone, nullptr, 0);
        AddStringArgument(&buffer, name);
        ASSERT_EQ(ask_word(buffer, 33043, false), 0) << name;
        pump();
    }
    std::string style_at_insertion_point() const {
        char name[256] = "";
        WordCommandBuffer buffer;
        InitWordCommand(&buffer, kWordTypeString, name, sizeof name);
        ask_word(buffer, 32802);
        return name;
    }
    std::vector<std::string> word_styles(short context, short all) const {
        WordCommandBuffer count;
        InitWordCommand(&count, kWordTypeShort, nullptr, 0);
        AddShortArgument(&count, context);
        AddShortArgument(&count, all);
        ask_word(count, 32801);
        std::vector<std::string> names;
        for (short i = 1; i <= count.result.value.short_value; ++i) {
            char name[256] = "";
            WordCommandBuffer buffer;
            InitWordCommand(&buffer, kWordTypeString, name, sizeof name);
            AddShortArgument(&buffer, i);
            AddShortArgument(&buffer, context);
            AddShortArgument(&buffer, all);
            ask_word(buffer, 32802);
            names.push_back(name);
        }
        return names;
    }

    RECT window_rect(HWND window) const {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    static constexpr int kViewMenu = 2;
    HWND main_window = 0;
    HWND document_window = 0;
    HWND style_window = 0;
    HWND list = 0;
};

}  // namespace velmstyle_test
