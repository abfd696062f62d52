// The add-in in the word-processor stand-in on the test desktop: loaded
// from the startup folder with VELMDOS and the compound file libraries in
// the system directory, its items in Word's menus, its settings written
// when Word ends.
#include <gtest/gtest.h>

#include <string>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

class VelmfileDesktop : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        write_file(drive_c("WINDOWS/WINWORD6.INI"),
                   "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\nDOC-PATH=C:\\WINWORD\\DOCS\r\n"
                   "[MSWord Text Converters]\r\nWordPerfect=WordPerfect 5.1,C:\\CONV\\WPFT5.CNV,wpd\r\n");
        std::filesystem::create_directories(drive_c("WINWORD/DOCS"));
        install_module("WINWORD.EXE", "WINWORD");
        install_module("VELMFILE.WLL", "WINWORD/STARTUP");
        for (const char* library : {"VELMDOS.DLL", "DATIMO.DLL", "COMPOBJ.DLL", "STORAGE.DLL"})
            install_module(library, "WINDOWS/SYSTEM");
    }
    void TearDown() override {
        close_word();
        DesktopTest::TearDown();
    }

    void start_word() {
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
    }
    void close_word() {
        if (!IsWindow(main_window)) return;
        PostMessage(main_window, WM_CLOSE, 0, 0);
        pump();
    }
    std::string settings() const { return read_file(drive_c("WINWORD/STARTUP/VELMFILE.INI")); }
    std::string menus() const { return read_file(drive_c("WINWORD/WINWORD.MNU")); }
    static std::size_t count_of(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    HWND main_window = 0;
};

TEST_F(VelmfileDesktop, WordLoadsTheAddinWhichAddsItsItemsOnceAndSavesAtTheEnd) {
    start_word();
    EXPECT_NE(GetModuleHandle("VELMFILE"), 0);
    EXPECT_NE(GetModuleHandle("VELMDOS"), 0) << "imported by ordinal";
    EXPECT_NE(GetModuleHandle("STORAGE"), 0);
    EXPECT_NE(settings().find("MenusAdded=1"), std::string::npos);
    const HMENU file_menu = GetSubMenu(GetMenu(main_window), 0);
    ASSERT_NE(file_menu, 0);
    char text[64] = "";
    GetMenuString(file_menu, 3, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "VELM File Manager...");
    GetMenuString(file_menu, 4, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "VELM File Save As...");

    close_word();
    EXPECT_EQ(GetModuleHandle("VELMFILE"), 0);
    const std::string saved = settings();
    EXPECT_NE(saved.find("Version=6.0"), std::string::npos);
    EXPECT_EQ(saved.find("MenusAdded"), std::string::npos);
    EXPECT_NE(saved.find("CubbieName1=Documents\r\nCubbiePath1=C:\\WINWORD\\DOCS\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Filter1=All Files"), std::string::npos);

    const std::string first_menus = menus();
    EXPECT_EQ(count_of(first_menus, "VELMFileSaveAs"), 1u) << first_menus;
    start_word();
    close_word();
    EXPECT_EQ(menus(), first_menus) << "the items are not added a second time";
}

}  // namespace
