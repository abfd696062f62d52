// Word's menus changed by the definitions file as they drop down, and the
// actions of the add-in's own items, driven with the keyboard.
#include "torvin_desktop.h"

namespace torvin_test {
namespace {

constexpr UINT kFirstAutomaticId = 16384;

class TorvinMenus : public TorvinDesktop {
protected:
    void start_with(const std::string& definitions) {
        use_tools_menu_with_a_tools_item();
        write_definitions(definitions);
        start_word();
        document_window = ui::find_by_class("OpusDoc");
    }
    std::string document_text() const {
        char text[256] = "";
        GetWindowText(document_window, text, sizeof text);
        return text;
    }
    // Types at the end of the first line (a click past its text).
    void type_text(const std::string& text) {
        ui::click(document_window, POINT{300, 14});
        ui::type(text);
        pump();
    }
    // Chooses an item of the Tools item's submenu, `ups` presses of Up from
    // its first item (Up from the first item wraps round to the last), and
    // answers the chosen item's identifier.
    UINT choose_in_tools_submenu(int ups) {
        const HMENU submenu = GetSubMenu(open_menu('T', kToolsMenu), 0);
        ui::press(VK_RIGHT);
        const int count = GetMenuItemCount(submenu);
        const UINT id = count > 0 ? GetMenuItemID(submenu, (count - ups % count) % count) : 0;
        for (int i = 0; i < ups; ++i) ui::press(VK_UP);
        ui::press(VK_RETURN);
        pump();
        return id;
    }

    HWND document_window = 0;
};

constexpr const char* kExtraSection =
    "[Extra]\r\n"
    "1=First\r\n"
    "2=---\r\n"
    "3=Second,200\r\n";

TEST_F(TorvinMenus, OpenIsGreyEveryTimeTheFileMenuOpens) {
    start_with("[Torvin]\r\n&Open...=1\r\n");
    for (int time = 0; time < 2; ++time) {
        const HMENU file = open_menu('F', kFileMenu);
        EXPECT_TRUE(is_grey(file, kOpenItem)) << "opening " << time;
        EXPECT_FALSE(is_grey(file, 0));
        close_menus();
    }
}

TEST_F(TorvinMenus, EnablingAppliesOnlyToAGreyItem) {
    // 66 = enable (2) + picture 1 (64): on a grey item both apply; on an
    // enabled one the 2 stays in the remainder, which then is no picture.
    struct Case {
        const char* key;
        char menu_key;
        int menu;
        UINT position;
        bool picture;
    };
    const Case cases[] = {{"&Break...", 'I', kInsertMenu, kBreakItem, true}, {"&Open...", 'F', kFileMenu, kOpenItem, false}};
    for (const Case& c : cases) {
        start_with(std::string("[Torvin]\r\n") + c.key + "=66\r\n");
        const HMENU menu = open_menu(c.menu_key, c.menu);
        EXPECT_FALSE(is_grey(menu, c.position)) << c.key;
        EXPECT_EQ(red_pixels_in_open_menu() > 0, c.picture) << c.key;
        close_menus();
        close_word();
    }
}

TEST_F(TorvinMenus, ToolsBecomesASubmenuOfTheExtraSectionWithTheFirstPicture) {
    start_with(std::string("[Torvin]\r\nTools=96,Extra\r\n") + kExtraSection);
    const UINT macro_id = GetMenuItemID(GetSubMenu(GetMenu(main_window), kToolsMenu), 0);
    const HMENU tools = open_menu('T', kToolsMenu);
    const HMENU extra = GetSubMenu(tools, 0);
    ASSERT_NE(extra, 0) << "the Tools item holds a submenu";
    EXPECT_EQ(item_text(tools, 0), "Tools");
    EXPECT_GT(red_pixels_in_open_menu(), 0) << "picture 1 is in its check-mark place";
    ASSERT_EQ(GetMenuItemCount(extra), 3) << "the list ends at the missing key 4";
    EXPECT_EQ(item_text(extra, 0), "First");
    EXPECT_EQ(GetMenuItemID(extra, 0), kFirstAutomaticId);
    EXPECT_TRUE(GetMenuState(extra, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(item_text(extra, 2), "Second");
    EXPECT_EQ(GetMenuItemID(extra, 2), 200u);
    // The state file knows what the submenu replaced and where its picture is.
    const std::string menu_key = std::to_string(extra);
    EXPECT_EQ(state_record("CIDs", menu_key), std::to_string(macro_id));
    EXPECT_EQ(state_record("ByMenuText", menu_key), "Tools");
    EXPECT_EQ(state_record("CleanUp", std::to_string(static_cast<LONG>(MAKELONG(extra, main_window)))),
              std::to_string(kToolsMenu));
    close_menus();

    // Opened again, the submenu is built again with fresh identifiers, and
    // its record moves to the new menu.
    const HMENU again = GetSubMenu(open_menu('T', kToolsMenu), 0);
    ASSERT_NE(again, 0);
    EXPECT_NE(again, extra);
    EXPECT_EQ(GetMenuItemID(again, 0), kFirstAutomaticId + 1);
    EXPECT_EQ(state_record("CIDs", std::to_string(again)), std::to_string(macro_id));
    EXPECT_EQ(state_record("CIDs", menu_key), "(none)");
    EXPECT_EQ(state_record("ByMenuText", menu_key), "(none)");
    close_menus();
}

TEST_F(TorvinMenus, RemarkAfterAQuoteIsNoPartOfTheSectionName) {
    start_with(std::string("[Torvin]\r\nTools=32,Extra 'the remark\r\n") + kExtraSection);
    const HMENU extra = GetSubMenu(open_menu('T', kToolsMenu), 0);
    ASSERT_NE(extra, 0);
    EXPECT_EQ(item_text(extra, 0), "First");
    EXPECT_EQ(red_pixels_in_open_menu(), 0) << "32 gives no picture";
    close_menus();
}

TEST_F(TorvinMenus, TheSubmenusOwnItemRunsItsActionAndIdentifier200GoesToWord) {
    start_with(std::string("[Torvin]\r\nTools=32,Extra\r\n") + kExtraSection +
               "[MenuSelect]\r\nFirst=FileNewDefault\r\nSecond=FileNewDefault\r\n");
    type_text("Hello");
    ASSERT_EQ(document_text(), "Hello\r");
    choose_in_tools_submenu(1);  // Second, identifier 200: Word's, which runs nothing for it
    EXPECT_EQ(document_text(), "Hello\r");
    choose_in_tools_submenu(0);  // First: its action makes a new document
    EXPECT_EQ(document_text(), "\r");
}

TEST_F(TorvinMenus, TheActionsKeepRunningAfterFiveHundredAutomaticIdentifiers) {
    // 250 entries: each opening of Tools builds the submenu anew with 250
    // identifiers, so the third opening goes past the 500.
    std::string extra = "[Extra]\r\n";
    for (int i = 1; i <= 249; ++i) extra += std::to_string(i) + "=Filler " + std::to_string(i) + "\r\n";
    extra += "250=Last\r\n";
    start_with("[Torvin]\r\nTools=32,Extra\r\n" + extra + "[MenuSelect]\r\nLast=FileNewDefault\r\n");
    const UINT expected[] = {16633, 16883, 16633};
    for (UINT id : expected) {
        type_text("Hello");
        ASSERT_EQ(document_text(), "Hello\r");
        EXPECT_EQ(choose_in_tools_submenu(1), id);
        EXPECT_EQ(document_text(), "\r") << "Last makes a new document, chosen as " << id;
    }
}

TEST_F(TorvinMenus, WordsSystemMenuIsLeftAsTheSystemMakesIt) {
    start_with("[Torvin]\r\n&Close=65\r\n");  // grey, and picture 1
    const HMENU file = open_menu('F', kFileMenu);
    UINT close = 0;
    while (close < static_cast<UINT>(GetMenuItemCount(file)) && item_text(file, close) != "&Close") ++close;
    ASSERT_EQ(item_text(file, close), "&Close");
    EXPECT_TRUE(is_grey(file, close)) << "Word's own item";
    close_menus();
    ui::press(VK_SPACE, false, false, /*alt=*/true);
    pump();
    const HMENU system = GetSystemMenu(main_window, FALSE);
    ASSERT_NE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_FALSE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED) << "the system's Close, Alt+F4 with it";
    EXPECT_EQ(red_pixels_in_open_menu(), 0);
    close_menus();
}

TEST_F(TorvinMenus, WithOnOffZeroTheMenusAreLeftAsWordBuildsThem) {
    start_with(std::string("[Torvin]\r\n&Open...=9\r\nTools=96,Extra\r\n") + kExtraSection);
    ASSERT_TRUE(WritePrivateProfileString("OnOff", window_key().c_str(), "0", state_files().at(0).c_str()));
    const HMENU file = open_menu('F', kFileMenu);
    EXPECT_FALSE(is_grey(file, kOpenItem));
    EXPECT_FALSE(GetMenuState(file, kOpenItem, MF_BYPOSITION) & MF_CHECKED);
    close_menus();
    const HMENU tools = open_menu('T', kToolsMenu);
    EXPECT_EQ(GetSubMenu(tools, 0), 0);
    EXPECT_EQ(red_pixels_in_open_menu(), 0);
    close_menus();
}

}  // namespace
}  // namespace torvin_test
