// The add-in in the word-processor stand-in on the test desktop: loaded
// from the startup folder with VELMDOS and the compound file libraries in
// the system directory, its items in Word's menus, its settings written
// when Word ends.
#include <string>

#include "velmfile_desktop.h"

namespace {

using velmfile_test::FileManagerDesktop;

class VelmfileDesktop : public FileManagerDesktop {
protected:
    std::string menus() const { return read_file(drive_c("WINWORD/WINWORD.MNU")); }
    static std::size_t count_of(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(VelmfileDesktop, WordLoadsTheAddinWhichAddsItsItemsOnceAndSavesAtTheEnd) {
    start_word();
    EXPECT_NE(GetModuleHandle("VELMFILE"), 0);
    EXPECT_NE(GetModuleHandle("VELMDOS"), 0) << "imported by ordinal";
    EXPECT_NE(GetModuleHandle("STORAGE"), 0);
    EXPECT_NE(settings_text().find("MenusAdded=1"), std::string::npos);
    const HMENU file_menu = GetSubMenu(GetMenu(word), 0);
    ASSERT_NE(file_menu, 0);
    char text[64] = "";
    GetMenuString(file_menu, 3, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "VELM File Manager...");
    GetMenuString(file_menu, 4, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "VELM File Save As...");

    close_word();
    EXPECT_EQ(GetModuleHandle("VELMFILE"), 0);
    const std::string saved = settings_text();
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
