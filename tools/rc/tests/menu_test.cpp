/*
 * Compiles MENU scripts and checks the menu templates they produce. The first test compares raw
 * bytes, the second parses a nested menu back into a tree and walks it, and the last checks error
 * messages. All compile through the ScriptTest fixture.
 */
#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

class MenuTest : public ScriptTest {};

TEST_F(MenuTest, MenuCompilesToTheTemplateBytes) {
    auto result = compile(
        "2 MENU\n"
        "BEGIN\n"
        "  POPUP \"&File\"\n"
        "  BEGIN\n"
        "    MENUITEM \"&Open\", 100\n"
        "    MENUITEM SEPARATOR\n"
        "    MENUITEM \"E&xit\", 101, GRAYED\n"
        "  END\n"
        "  MENUITEM \"&Help\", 200, HELP\n"
        "END\n");
    const auto* entry = only(result, res::kTypeMenu);
    ASSERT_NE(entry, nullptr);
    // A popup record has flags and text but no id, and its items follow directly. MF_END (0x80)
    // marks the last item of a level: Exit has 0x01 | 0x80 = 0x81, and Help has 0x4000 | 0x80,
    // stored as 80 40. The File popup is not the last at its level and stays 0x10.
    const std::vector<BYTE> expected = bytes({
        0, 0, 0, 0,                                    // header
        0x10, 0x00, '&', 'F', 'i', 'l', 'e', 0,        // POPUP
        0x00, 0x00, 100, 0, '&', 'O', 'p', 'e', 'n', 0,
        0x00, 0x00, 0, 0, 0,                           // separator
        0x81, 0x00, 101, 0, 'E', '&', 'x', 'i', 't', 0, // GRAYED | MF_END
        0x80, 0x40, 200, 0, '&', 'H', 'e', 'l', 'p', 0, // HELP | MF_END
    });
    EXPECT_EQ(entry->data, expected);
}

// Braces replace BEGIN and END, and options may be separated by a space or a comma.
TEST_F(MenuTest, OptionsAndNestedPopupsParseBackIntoATree) {
    auto result = compile(
        "MAIN MENU DISCARDABLE\n"
        "{\n"
        "  POPUP \"A\", MENUBARBREAK\n"
        "  {\n"
        "    MENUITEM \"one\", 1, CHECKED GRAYED\n"
        "    POPUP \"inner\" INACTIVE { MENUITEM \"two\", 2, MENUBREAK }\n"
        "    MENUITEM \"three\", 3, INACTIVE, MENUBARBREAK\n"
        "  }\n"
        "}\n");
    const auto* entry = only(result, res::kTypeMenu);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name.name, "MAIN");
    auto menu = res::parse_menu_template(entry->data);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 1u);
    const auto& a = (*menu)[0];
    // A is the last item of its level, yet the end mark is absent from the expected flags: the
    // parser uses it to close a level and does not report it.
    EXPECT_EQ(a.flags, res::kMfPopup | res::kMfMenuBarBreak);
    ASSERT_EQ(a.children.size(), 3u);
    EXPECT_EQ(a.children[0].flags, res::kMfChecked | res::kMfGrayed);
    EXPECT_EQ(a.children[0].id, 1);
    const auto& inner = a.children[1];
    EXPECT_EQ(inner.flags, res::kMfPopup | res::kMfDisabled);
    ASSERT_EQ(inner.children.size(), 1u);
    EXPECT_EQ(inner.children[0].text, "two");
    EXPECT_EQ(inner.children[0].flags, res::kMfMenuBreak);
    EXPECT_EQ(a.children[2].flags, res::kMfDisabled | res::kMfMenuBarBreak);
    EXPECT_EQ(a.children[2].id, 3);
}

TEST_F(MenuTest, ErrorsNameTheLine) {
    const std::string x = (dir() / "x.rc").string();
    EXPECT_EQ(error_of("1 MENU\nBEGIN\n  MENUITEM \"a\", 1, BLINKING\nEND\n"), x + ":3: unknown menu option 'BLINKING'");
    // An empty popup is refused because no item could carry the end mark. The line reported is
    // that of the popup's BEGIN.
    EXPECT_EQ(error_of("1 MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n  END\nEND\n"), x + ":4: POPUP \"a\" has no items");
    EXPECT_EQ(error_of("1 MENU\nBEGIN\n  ITEM \"a\", 1\nEND\n"), x + ":3: expected MENUITEM or POPUP but found 'ITEM'");
}

}  // namespace
