// Menus stay on the screen: a menu of a window near the bottom of the
// screen opens above its title.
#include "menu_test_support.h"

namespace velm::menus_tests {
namespace {

class MenuPlacementTest : public MenuTest {};

TEST_F(MenuPlacementTest, AMenuWithNoRoomBelowItsTitleOpensAbove) {
    HMENU bar = CreateMenu();
    HMENU disk = CreatePopupMenu();
    for (const char* item : {"&Insert", "&Eject", "&Format", "&Copy"}) AppendMenu(disk, MF_STRING, 100, item);
    AppendMenu(bar, MF_POPUP, disk, "&Disk");
    const int screen_height = GetSystemMetrics(SM_CYSCREEN);
    const HWND owner = make_owner(bar, WS_OVERLAPPED | WS_CAPTION, {300, screen_height - 70, 540, screen_height});
    const POINT title = first_bar_item_point(owner);
    RECT shown{};
    then([&] {
        const HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        GetWindowRect(popup, &shown);
    });
    velm::testing::ui::click_screen(title);
    pump();
    ASSERT_GT(shown.bottom, shown.top) << "the menu opened";
    EXPECT_LE(shown.bottom, title.y - GetSystemMetrics(SM_CYMENU) / 2 + 1) << "above the bar";
    EXPECT_GE(shown.top, 0);
}

}  // namespace
}  // namespace velm::menus_tests
