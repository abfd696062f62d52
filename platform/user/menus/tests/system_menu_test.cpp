// The system menu: its items, a window's own copy and reverting it, the
// states that follow the window, and its commands reaching the window.
#include <string>

#include "menu_test_support.h"

namespace velm::menus_tests {
namespace {

constexpr WORD kClosed = 0xFFFF;

class SystemMenuTest : public MenuTest {};

TEST_F(SystemMenuTest, AWindowGetsACopyOfItsOwnAndRevertsIt) {
    const HWND owner = make_owner(0);
    const HMENU copy = GetSystemMenu(owner, FALSE);
    ASSERT_NE(copy, 0);
    // Asking again returns the same handle: the copy is made once per window and kept.
    EXPECT_EQ(GetSystemMenu(owner, FALSE), copy);
    struct Item {
        UINT id;
        const char* text;
    };
    // The order is the menu's order. The entry with identifier 0 and no text is the separator at
    // position 5, whose state is checked after the loop.
    const Item items[] = {{SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
                          {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, ""},
                          {SC_CLOSE, "&Close\tAlt+F4"}, {SC_TASKLIST, "S&witch To...\tCtrl+Esc"}};
    ASSERT_EQ(GetMenuItemCount(copy), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetMenuItemID(copy, i), items[i].id);
        char text[64] = {};
        GetMenuString(copy, i, text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(std::string(text), items[i].text);
    }
    EXPECT_EQ(GetMenuState(copy, 5, MF_BYPOSITION), MF_SEPARATOR);
    // Changes stay with the copy; reverting drops them.
    ASSERT_TRUE(AppendMenu(copy, MF_STRING, 0x100, "&About..."));
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(owner, FALSE)), 9);
    // With TRUE the call returns 0 and destroys the copy, so the old handle is no longer a menu.
    // The next call with FALSE makes a fresh copy with the eight standard items.
    EXPECT_EQ(GetSystemMenu(owner, TRUE), 0);
    EXPECT_FALSE(IsMenu(copy));
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(owner, FALSE)), 8);
    // Another window has a copy of its own.
    const HWND other = make_owner(0);
    EXPECT_NE(GetSystemMenu(other, FALSE), GetSystemMenu(owner, FALSE));
    EXPECT_EQ(GetSystemMenu(0x7777, FALSE), 0);
}

TEST_F(SystemMenuTest, AltSpaceOpensItWithTheStatesOfTheWindowAndItsCommandReachesTheWindow) {
    // The style leaves out WS_MAXIMIZEBOX but keeps a sizing frame and a minimize box, which
    // decides the states checked in the step.
    const HWND owner = make_owner(0, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
    HMENU shown_menu = 0;
    then([&] {
        const auto popups = recorded(WM_INITMENUPOPUP);
        ASSERT_EQ(popups.size(), 1u);
        shown_menu = static_cast<HMENU>(popups[0].wParam);
        // The high word 1 marks the popup as a system menu.
        EXPECT_EQ(popups[0].lParam, MAKELPARAM(0, 1));
        // Restore is grey because the window is neither minimized nor maximized, yet as the first
        // item it still takes the highlight.
        EXPECT_EQ(GetMenuState(shown_menu, SC_RESTORE, MF_BYCOMMAND), MF_GRAYED | MF_HILITE);
        EXPECT_EQ(GetMenuState(shown_menu, SC_MOVE, MF_BYCOMMAND), MF_ENABLED);
        EXPECT_EQ(GetMenuState(shown_menu, SC_SIZE, MF_BYCOMMAND), MF_ENABLED);
        EXPECT_EQ(GetMenuState(shown_menu, SC_MINIMIZE, MF_BYCOMMAND), MF_ENABLED);
        EXPECT_EQ(GetMenuState(shown_menu, SC_MAXIMIZE, MF_BYCOMMAND), MF_GRAYED);  // no maximize box
        // N is the mnemonic of Mi&nimize.
        queue_key('N');
    });
    velm::testing::ui::press(VK_SPACE, false, false, true);
    pump();
    // The system flag goes with every selection in the system menu.
    const auto selects = recorded(WM_MENUSELECT);
    // Only a minimum is required; the checks below look at the first two selections and the last.
    ASSERT_GE(selects.size(), 3u);
    EXPECT_EQ(selects[0].wParam, shown_menu);
    EXPECT_EQ(selects[0].lParam, MAKELPARAM(MF_POPUP | MF_HILITE | MF_SYSMENU, shown_menu));
    EXPECT_EQ(selects[1].wParam, SC_RESTORE);
    EXPECT_EQ(selects[1].lParam, MAKELPARAM(MF_GRAYED | MF_HILITE | MF_SYSMENU, shown_menu));
    EXPECT_EQ(selects.back().lParam, MAKELPARAM(kClosed, 0));
    // Opening the menu with the keyboard is itself a WM_SYSCOMMAND, so the records are searched
    // for SC_MINIMIZE instead of expecting a single entry.
    bool minimized_by_command = false;
    for (const Recorded& r : recorded(WM_SYSCOMMAND)) minimized_by_command |= r.wParam == SC_MINIMIZE;
    EXPECT_TRUE(minimized_by_command);
    EXPECT_TRUE(IsIconic(owner));
}

TEST_F(SystemMenuTest, AClickOnTheSystemBoxOpensItAndCloseEndsTheWindow) {
    const HWND owner = make_owner(0);
    // The handle is taken before the click, so the checks below can show that the window's own
    // copy is what opens.
    const HMENU own = GetSystemMenu(owner, FALSE);
    RECT frame;
    GetWindowRect(owner, &frame);
    // The point lies 4 pixels inside the sizing frame on both axes. With a frame 4 pixels wide and
    // the window at 40, 30 it is 48, 38.
    const POINT box{frame.left + GetSystemMetrics(SM_CXFRAME) + 4, frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    then([&] {
        const HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        RECT r;
        GetWindowRect(popup, &r);
        // The 2 is the border and the 8 the separator's height. A popup 150 pixels high gives 140
        // / 7 = 20 per item. Close comes after five items and the separator, so its centre is at
        // top + 1 + 100 + 8 + 10.
        const int item_height = (r.bottom - r.top - 2 - 8) / 7;  // seven items and one separator
        queue_click({(r.left + r.right) / 2, r.top + 1 + 5 * item_height + 8 + item_height / 2});
    });
    velm::testing::ui::click_screen(box);
    pump();
    const auto popups = recorded(WM_INITMENUPOPUP);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].wParam, own);
    ASSERT_FALSE(recorded(WM_INITMENU).empty());
    EXPECT_EQ(recorded(WM_INITMENU)[0].wParam, own);
    EXPECT_FALSE(IsWindow(owner));
}

TEST_F(SystemMenuTest, ADoubleClickOnTheSystemBoxClosesTheWindow) {
    const HWND owner = make_owner(0);
    RECT frame;
    GetWindowRect(owner, &frame);
    POINT box{frame.left + GetSystemMetrics(SM_CXFRAME) + 4, frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    // The box lies above the client area, so its y becomes negative in client coordinates.
    ScreenToClient(owner, &box);
    velm::testing::ui::double_click(owner, box);
    pump();
    EXPECT_FALSE(IsWindow(owner));
}

TEST_F(SystemMenuTest, AnIconsSystemMenuOpensAboveItAndRestoresIt) {
    const HWND owner = make_owner(0);
    ShowWindow(owner, SW_SHOWMINIMIZED);  // an icon that stays active
    pump();
    ASSERT_TRUE(IsIconic(owner));
    ASSERT_EQ(GetActiveWindow(), owner);
    RECT icon;
    GetWindowRect(owner, &icon);
    RECT shown{};
    then([&] {
        // The rectangle is read while the popup is open, since it is gone once the menu loop ends.
        GetWindowRect(open_popup(), &shown);
        queue_key('R');
    });
    velm::testing::ui::press(VK_SPACE, false, false, true);
    pump();
    EXPECT_LE(shown.bottom, icon.top);
    // A rectangle left at zero could pass the check above, so this one proves that a popup was
    // measured.
    EXPECT_GT(shown.bottom - shown.top, 0);
    EXPECT_FALSE(IsIconic(owner));
}

TEST_F(SystemMenuTest, LeftFromTheFirstMenuReachesTheSystemMenu) {
    HMENU bar = CreateMenu(), file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 1, "&New");
    AppendMenu(bar, MF_POPUP, file, "&File");
    const HWND owner = make_owner(bar);
    then([] { queue_key(VK_DOWN); });
    // From the leftmost title, Left goes on to the system menu and opens its popup, because File
    // was open.
    then([] { queue_key(VK_LEFT); });
    velm::testing::ui::press(VK_MENU);
    const auto popups = recorded(WM_INITMENUPOPUP);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].wParam, file);
    EXPECT_EQ(popups[1].lParam, MAKELPARAM(0, 1));
    EXPECT_TRUE(IsWindow(owner));
    // With the script at its end, Esc closes the menus, so neither File nor the system menu may
    // have run a command.
    EXPECT_TRUE(recorded(WM_COMMAND).empty());
}

}  // namespace
}  // namespace velm::menus_tests
