// Building menus and asking about their items, by position and by
// command, and what stale handles and missing items answer.
#include <cstring>
#include <string>

#include "menu_test_support.h"

namespace velm::menus_tests {
namespace {

constexpr UINT kOpen = 100, kSave = 101, kExit = 102, kRecent = 110;
// This is -1 in 16 bits, the answer for an item that does not exist. GetMenuItemID also gives it
// for a popup, which has no identifier.
constexpr UINT kNoItem = 0xFFFF;

// File: Open, Save (grey), separator, Recent >, Exit (checked).
struct FileMenu {
    // The bar comes to own the other two through their popup items, so a test cleans up by
    // destroying the bar alone.
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU recent = CreatePopupMenu();
    FileMenu() {
        // The order matters, since the tests name these items by position: Open is 0, Save 1, the
        // separator 2, Recent 3 and Exit 4.
        AppendMenu(file, MF_STRING, kOpen, "&Open...\tCtrl+O");
        AppendMenu(file, MF_STRING | MF_GRAYED, kSave, "&Save");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(recent, MF_STRING, kRecent, "&1 LETTER.DOC");
        AppendMenu(file, MF_POPUP, recent, "&Recent");
        AppendMenu(file, MF_STRING | MF_CHECKED, kExit, "E&xit");
        AppendMenu(bar, MF_POPUP, file, "&File");
    }
};

// The buffer is filled with '#' so that a missing end shows: if the call wrote no zero after the
// text, strlen would not match the count it answered. The size is only what GetMenuString is told
// and must not pass 64, the room that is really there.
std::string menu_string(HMENU menu, UINT item, UINT flags, int size = 64) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    const int n = GetMenuString(menu, item, buffer, size, flags);
    EXPECT_EQ(n, static_cast<int>(std::strlen(buffer)));
    return buffer;
}

class MenuBuildingTest : public MenuTest {};

TEST_F(MenuBuildingTest, ItemsAnswerTheirIdentifiersStatesAndTexts) {
    FileMenu m;
    struct Case {
        UINT item;
        UINT flags;
        UINT id;            // GetMenuItemID by position, kNoItem for a popup
        UINT state;
        const char* text;
    };
    // Recent holds one item, so its state is 0x0100 with MF_POPUP added. A separator answers
    // identifier 0 and an empty text, not kNoItem.
    const Case cases[] = {
        {0, MF_BYPOSITION, kOpen, MF_ENABLED, "&Open...\tCtrl+O"},
        {1, MF_BYPOSITION, kSave, MF_GRAYED, "&Save"},
        {2, MF_BYPOSITION, 0, MF_SEPARATOR, ""},
        {3, MF_BYPOSITION, kNoItem, (1u << 8) | MF_POPUP, "&Recent"},
        {4, MF_BYPOSITION, kExit, MF_CHECKED, "E&xit"},
    };
    ASSERT_EQ(GetMenuItemCount(m.file), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(GetMenuItemID(m.file, static_cast<int>(c.item)), c.id);
        EXPECT_EQ(GetMenuState(m.file, c.item, c.flags), c.state);
        EXPECT_EQ(menu_string(m.file, c.item, c.flags), c.text);
    }
    // By command the search reaches into popups, from the bar down.
    EXPECT_EQ(GetMenuState(m.bar, kRecent, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(menu_string(m.bar, kExit, MF_BYCOMMAND), "E&xit");
    // The same packing from the bar: File has five items, so the high byte is 5.
    EXPECT_EQ(GetMenuState(m.bar, 0, MF_BYPOSITION), (5u << 8) | MF_POPUP);
    EXPECT_EQ(GetSubMenu(m.bar, 0), m.file);
    EXPECT_EQ(GetSubMenu(m.file, 3), m.recent);
    // Open is a command and not a popup, so there is no submenu to answer.
    EXPECT_EQ(GetSubMenu(m.file, 0), 0);
    DestroyMenu(m.bar);
}

// The size counts the ending zero: 5 leaves room for the four characters "&Ope", and 1 for the
// zero alone.
TEST_F(MenuBuildingTest, StringsAreCutToTheBuffer) {
    FileMenu m;
    EXPECT_EQ(menu_string(m.file, 0, MF_BYPOSITION, 5), "&Ope");
    EXPECT_EQ(menu_string(m.file, 0, MF_BYPOSITION, 1), "");
    char untouched[4] = {'a', 'b', 'c', 'd'};
    // With size 0 not even the zero fits, so the buffer must stay as it was.
    EXPECT_EQ(GetMenuString(m.file, 0, untouched, 0, MF_BYPOSITION), 0);
    EXPECT_EQ(untouched[0], 'a');
    EXPECT_EQ(GetMenuString(m.file, 0, nullptr, 10, MF_BYPOSITION), 0);
    EXPECT_EQ(menu_string(m.file, 77, MF_BYCOMMAND), "");
    DestroyMenu(m.bar);
}

// Each call answers the state before its change, so the expectations chain: the first checks Open
// and the second, by position, reports it as checked.
TEST_F(MenuBuildingTest, ChangingStatesAnswersThePreviousState) {
    FileMenu m;
    EXPECT_EQ(CheckMenuItem(m.file, kOpen, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(m.file, 0, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
    // The command is looked up from the bar, two levels up, yet the item that changes is the one
    // in the Recent popup, as the next line shows.
    EXPECT_EQ(CheckMenuItem(m.bar, kRecent, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(m.recent, 0, MF_BYPOSITION), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(m.file, kSave, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(m.file, 1, MF_BYPOSITION | MF_DISABLED), MF_ENABLED);
    // The call above left the item disabled only, and that is the answer here; afterwards both
    // bits are set.
    EXPECT_EQ(EnableMenuItem(m.file, 1, MF_BYPOSITION | MF_GRAYED | MF_DISABLED), MF_DISABLED);
    EXPECT_EQ(GetMenuState(m.file, 1, MF_BYPOSITION), MF_GRAYED | MF_DISABLED);
    // Missing items answer -1 and change nothing.
    EXPECT_EQ(CheckMenuItem(m.file, 999, MF_BYCOMMAND | MF_CHECKED), kNoItem);
    EXPECT_EQ(EnableMenuItem(m.file, 9, MF_BYPOSITION | MF_GRAYED), kNoItem);
    EXPECT_EQ(GetMenuState(m.file, 9, MF_BYPOSITION), kNoItem);
    EXPECT_EQ(GetMenuItemID(m.file, 9), kNoItem);
    EXPECT_EQ(GetMenuItemID(m.file, -1), kNoItem);
    DestroyMenu(m.bar);
}

TEST_F(MenuBuildingTest, InsertModifyDeleteAndRemove) {
    FileMenu m;
    // Before a position, before a command (found in the popup), and -1 appends.
    ASSERT_TRUE(InsertMenu(m.file, 0, MF_BYPOSITION, 90, "&New"));
    ASSERT_TRUE(InsertMenu(m.bar, kExit, MF_BYCOMMAND, 91, "Sa&ve All"));
    ASSERT_TRUE(InsertMenu(m.file, static_cast<UINT>(-1), MF_BYPOSITION, 92, "Last"));
    EXPECT_FALSE(InsertMenu(m.file, 999, MF_BYCOMMAND, 93, "Nowhere"));
    // File starts as Open, Save, separator, Recent, Exit. 90 goes in front, 91 before Exit inside
    // File although the call named the bar, and 92 at the end. The separator shows as 0 and the
    // popup as kNoItem.
    const UINT expected[] = {90, kOpen, kSave, 0, kNoItem, 91, kExit, 92};
    ASSERT_EQ(GetMenuItemCount(m.file), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(GetMenuItemID(m.file, i), expected[i]) << i;

    // ModifyMenu replaces the identifier too: 100 becomes 95, so the later lookup has to use 95.
    // The item is at position 1 because "&New" stands before it.
    ASSERT_TRUE(ModifyMenu(m.file, kOpen, MF_BYCOMMAND | MF_GRAYED, 95, "&Open Again"));
    EXPECT_EQ(GetMenuItemID(m.file, 1), 95u);
    EXPECT_EQ(GetMenuState(m.file, 1, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(menu_string(m.file, 95, MF_BYCOMMAND), "&Open Again");

    // RemoveMenu keeps the popup alive, DeleteMenu destroys it.
    ASSERT_TRUE(RemoveMenu(m.file, 4, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(m.recent));
    ASSERT_TRUE(AppendMenu(m.file, MF_POPUP, m.recent, "&Recent"));
    // The popup was appended again just above, so it is now the last item and no longer at
    // position 4.
    ASSERT_TRUE(DeleteMenu(m.file, GetMenuItemCount(m.file) - 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(m.recent));
    EXPECT_TRUE(DeleteMenu(m.bar, kSave, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(m.file, kSave, MF_BYCOMMAND), kNoItem);
    EXPECT_FALSE(DeleteMenu(m.file, 99, MF_BYPOSITION));
    EXPECT_FALSE(RemoveMenu(m.file, 999, MF_BYCOMMAND));
    DestroyMenu(m.bar);
}

TEST_F(MenuBuildingTest, ModifyingAPopupItemIntoACommandDestroysThePopup) {
    FileMenu m;
    ASSERT_TRUE(ModifyMenu(m.file, 3, MF_BYPOSITION | MF_STRING, 120, "Plain"));
    EXPECT_FALSE(IsMenu(m.recent));
    EXPECT_EQ(GetMenuItemID(m.file, 3), 120u);
    // Turning a command into a popup takes the popup in.
    const HMENU more = CreatePopupMenu();
    // Finds the item by 120, the command that the first ModifyMenu gave it. From here the new
    // popup belongs to File and goes with the bar at the end.
    ASSERT_TRUE(ModifyMenu(m.file, 120, MF_BYCOMMAND | MF_POPUP, more, "&More"));
    EXPECT_EQ(GetSubMenu(m.file, 3), more);
    EXPECT_FALSE(ModifyMenu(m.file, 0, MF_BYPOSITION | MF_POPUP, 0x7777, "bad popup"));
    DestroyMenu(m.bar);
    EXPECT_FALSE(IsMenu(more));
}

TEST_F(MenuBuildingTest, DestroyedAndWrongHandlesFailCleanly) {
    FileMenu m;
    ASSERT_TRUE(DestroyMenu(m.bar));
    // Destroying the bar took File and Recent along, so all three handles are stale. They must
    // fail just like 0 and 0xFFFF, which never named a menu.
    for (HMENU gone : {m.bar, m.file, m.recent, HMENU{0}, HMENU{0xFFFF}}) {
        SCOPED_TRACE(gone);
        EXPECT_FALSE(IsMenu(gone));
        EXPECT_FALSE(DestroyMenu(gone));
        EXPECT_EQ(GetMenuItemCount(gone), -1);
        EXPECT_EQ(GetMenuItemID(gone, 0), kNoItem);
        EXPECT_EQ(GetMenuState(gone, 0, MF_BYPOSITION), kNoItem);
        EXPECT_EQ(GetSubMenu(gone, 0), 0);
        EXPECT_FALSE(AppendMenu(gone, MF_STRING, 1, "x"));
        EXPECT_FALSE(InsertMenu(gone, 0, MF_BYPOSITION, 1, "x"));
        EXPECT_FALSE(ModifyMenu(gone, 0, MF_BYPOSITION, 1, "x"));
        EXPECT_FALSE(DeleteMenu(gone, 0, MF_BYPOSITION));
        EXPECT_FALSE(RemoveMenu(gone, 0, MF_BYPOSITION));
        EXPECT_EQ(CheckMenuItem(gone, 0, MF_BYPOSITION), kNoItem);
        EXPECT_FALSE(SetMenuItemBitmaps(gone, 0, MF_BYPOSITION, 0, 0));
        // Starts as "x" so that the clearing can be seen: with room in the buffer, a failed lookup
        // still leaves an empty string.
        char text[8] = "x";
        EXPECT_EQ(GetMenuString(gone, 0, text, sizeof text, MF_BYPOSITION), 0);
        EXPECT_EQ(text[0], '\0');
    }
    // A window handle is not a menu.
    const HWND window = make_owner(0);
    EXPECT_FALSE(IsMenu(window));
    EXPECT_EQ(GetMenuItemCount(window), -1);
    EXPECT_FALSE(TrackPopupMenu(window, 0, 0, 0, 0, window, nullptr));
}

// A menu that holds itself would send both the search by command and the destruction round in
// circles. Looking for a command that is not there forces the search through the whole loop, and
// it still has to end.
TEST_F(MenuBuildingTest, APopupInsideItselfIsDestroyedOnce) {
    const HMENU loop = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(loop, MF_POPUP, loop, "&Again"));
    EXPECT_EQ(GetMenuState(loop, 12345, MF_BYCOMMAND), kNoItem);
    EXPECT_TRUE(DestroyMenu(loop));
    EXPECT_FALSE(IsMenu(loop));
}

TEST_F(MenuBuildingTest, CheckMarkPicturesAndTheirSize) {
    FileMenu m;
    const DWORD size = GetMenuCheckMarkDimensions();
    EXPECT_GE(LOWORD(size), 12);
    EXPECT_GE(HIWORD(size), 12);
    // The low word of the dimensions is the width and the high word the height.
    const HBITMAP picture = CreateBitmap(LOWORD(size), HIWORD(size), 1, 1, nullptr);
    EXPECT_TRUE(SetMenuItemBitmaps(m.file, kOpen, MF_BYCOMMAND, picture, picture));
    // Zero for both takes the pictures off again. The menu does not own them, so the test deletes
    // the bitmap itself.
    EXPECT_TRUE(SetMenuItemBitmaps(m.file, 0, MF_BYPOSITION, 0, 0));
    EXPECT_FALSE(SetMenuItemBitmaps(m.file, 999, MF_BYCOMMAND, picture, picture));
    DeleteObject(picture);
    DestroyMenu(m.bar);
}

}  // namespace
}  // namespace velm::menus_tests
