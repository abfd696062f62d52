/*
 * Carries customised menus through their saved text, and through the file on drive C, and checks
 * what comes back. The usual path changes a MenuSet with add_item or remove_item, serialises it,
 * applies the text to a second MenuSet::defaults() and compares the two. Menus are changed by name
 * but looked up by number: the shortcut menu "Text" is 21, "&File" with a document open is 1. Two
 * tests hand apply_customised_menus text written out by hand instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/menu_store.h"
#include "platform/faults.h"
#include "testing/failing_writes.h"
#include "testing/test_system.h"

namespace {

using namespace winword;

TEST(MenuStore, CustomisedMenusRoundTripAndOthersStayDefault) {
    MenuSet menus = MenuSet::defaults();
    ASSERT_TRUE(menus.add_item(MenuType::Shortcut, "Text", {"Sep1", kSeparatorCommand}, -1));
    ASSERT_TRUE(menus.add_item(MenuType::Shortcut, "Text", {"VELM6WAYCOOL1", "VELM_Private3"}, -1));
    ASSERT_TRUE(menus.remove_item(MenuType::WithDocument, "&File", "FileExit"));
    const std::string text = serialize_customised_menus(menus);

    MenuSet fresh = MenuSet::defaults();
    apply_customised_menus(fresh, text);
    EXPECT_EQ(fresh.find(MenuType::Shortcut, 21)->items.size(), menus.find(MenuType::Shortcut, 21)->items.size());
    EXPECT_EQ(fresh.find(MenuType::Shortcut, 21)->items.back().command, "VELM_Private3");
    EXPECT_EQ(fresh.find(MenuType::WithDocument, 1)->items.back().command, menus.find(MenuType::WithDocument, 1)->items.back().command);
    // Menu 9 was never touched, so loading must not mark it as customised.
    EXPECT_FALSE(fresh.find(MenuType::Shortcut, 9)->customised);
}

TEST(MenuStore, ItemsWithAShortcutKeepTheirWholeText) {
    MenuSet menus = MenuSet::defaults();
    ASSERT_TRUE(menus.add_item(MenuType::WithDocument, "&File", {"My &Item", "MyMacro"}, 1));
    MenuSet fresh = MenuSet::defaults();
    apply_customised_menus(fresh, serialize_customised_menus(menus));
    const std::vector<MenuItem>& items = fresh.find(MenuType::WithDocument, 1)->items;
    ASSERT_EQ(items.size(), menus.find(MenuType::WithDocument, 1)->items.size());
    // The text has a tab of its own before Ctrl+N; a loader that ended the text at that tab would
    // lose the shortcut or take it for the command.
    EXPECT_EQ(items[1].text, "&New...\tCtrl+N");
    EXPECT_EQ(items[1].command, "FileNew");
}

TEST(MenuStore, EveryItemSurvivesASaveAndALoadExactly) {
    // Each awkward entry could upset a format of lines and tabs: a typed \t must not turn into a
    // tab, a line break must not end the entry, and a closing backslash must not swallow what
    // follows it.
    const MenuItem kItems[] = {
        {"&Plain", "Plain"},
        {"Two\tTabs\tin it", "TwoTabs"},
        {"\tLeading tab", "Leading"},
        {"Trailing tab\t", "Trailing"},
        {"Back\\slash and \\t as typed", "Backslash"},
        {"Line\r\nbreak", "LineBreak"},
        {"Ends with a backslash\\", "EndsWithBackslash"},
        {"A command with a tab", "Odd\tCommand"},
        {"", "EmptyText"},
    };
    MenuSet menus = MenuSet::defaults();
    for (const MenuItem& item : kItems) ASSERT_TRUE(menus.add_item(MenuType::Shortcut, "Text", item, -1));
    MenuSet fresh = MenuSet::defaults();
    apply_customised_menus(fresh, serialize_customised_menus(menus));
    const std::vector<MenuItem>& saved = menus.find(MenuType::Shortcut, 21)->items;
    const std::vector<MenuItem>& loaded = fresh.find(MenuType::Shortcut, 21)->items;
    // Stops here on a mismatch, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(loaded.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(loaded[i].text, saved[i].text) << i;
        EXPECT_EQ(loaded[i].command, saved[i].command) << i;
    }
}

TEST(MenuStore, AFileOfTheEarlierKindKeepsTheTabsOfItsTexts) {
    MenuSet menus = MenuSet::defaults();
    // Fields are menu type, menu number, text and command. The command follows the last tab, so
    // the first line gives "Cu&t\tCtrl+X" and EditCut.
    apply_customised_menus(menus, "2\t21\tCu&t\tCtrl+X\tEditCut\r\n2\t21\tC:\\DOCS\\\tOpenDocs\r\n");
    const std::vector<MenuItem>& items = menus.find(MenuType::Shortcut, 21)->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Cu&t\tCtrl+X");
    EXPECT_EQ(items[0].command, "EditCut");
    EXPECT_EQ(items[1].text, "C:\\DOCS\\") << "a backslash stands for itself";
}

TEST(MenuStore, MalformedLinesAreSkipped) {
    MenuSet menus = MenuSet::defaults();
    const std::size_t before = menus.find(MenuType::Shortcut, 22)->items.size();
    // In turn: no fields, an unknown type 9, an unknown menu 99, a number that is not one, empty
    // fields, then the good line for menu 21.
    apply_customised_menus(menus, "junk\r\n9\t21\tX\tY\r\n2\t99\tX\tY\r\n2\tx\tX\tY\r\n\t\t\t\r\n2\t21\tGood\tCmd\r\n");
    EXPECT_EQ(menus.find(MenuType::Shortcut, 21)->items.size(), 1u) << "only the one good line";
    EXPECT_EQ(menus.find(MenuType::Shortcut, 22)->items.size(), before);
}

class MenuFileTest : public velm::testing::SystemTest {};

TEST_F(MenuFileTest, SavedMenusAreLoadedAtTheNextStart) {
    std::filesystem::create_directories(drive_c("WINWORD"));
    MenuSet menus = MenuSet::defaults();
    menus.add_item(MenuType::Shortcut, "Text", {"Thesaurus...", "VELM_Private2"}, -1);
    ASSERT_TRUE(save_menus(menus));
    MenuSet next = MenuSet::defaults();
    load_menus(next);
    EXPECT_EQ(next.find(MenuType::Shortcut, 21)->items.back().text, "Thesaurus...");
    // A missing file leaves the defaults as they were.
    MenuSet none = MenuSet::defaults();
    load_menus(none, "C:\\WINWORD\\MISSING.MNU");
    EXPECT_FALSE(none.find(MenuType::Shortcut, 21)->customised);
}

TEST_F(MenuFileTest, ASaveThatFailsAtAnyStepKeepsTheMenusOfTheLastOne) {
    std::filesystem::create_directories(drive_c("WINWORD"));
    MenuSet saved = MenuSet::defaults();
    saved.add_item(MenuType::Shortcut, "Text", {"Kept item", "VELM_Private1"}, -1);
    ASSERT_TRUE(save_menus(saved));
    const std::string before = read_file(drive_c("WINWORD/WINWORD.MNU"));
    // One item more than the file holds, so a save that got through would alter the bytes compared
    // below.
    MenuSet changed = saved;
    changed.add_item(MenuType::Shortcut, "Text", {"New item", "VELM_Private2"}, -1);
    for (const velm::testing::FailingWrite& step : velm::testing::failing_writes()) {
        step.fail_after(plat::faults(), 0);
        EXPECT_FALSE(save_menus(changed)) << step.name;
        // Faults are cleared before the file is read back, and so that one step's fault does not
        // carry over into the next.
        plat::faults() = plat::Faults{};
        EXPECT_EQ(read_file(drive_c("WINWORD/WINWORD.MNU")), before) << step.name;
    }
    // The single entry counted is WINWORD.MNU itself; a partly written file left by a failed save
    // would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive_c("WINWORD")), {}), 1) << "nothing left beside";
}

}  // namespace
