// Tracking menus with the mouse and the keys: the messages the owner gets
// (recorded by its procedure and by a WH_CALLWNDPROC hook), with their
// exact values, and the command that comes out.
#include "menu_test_support.h"

#include "platform/clock.h"
#include "platform/system.h"

namespace velm::menus_tests {
namespace {

constexpr UINT kNew = 10, kOpen = 11, kExit = 12, kUndo = 20, kFirst = 30;
// WM_MENUSELECT with these flags and a zero menu handle announces that the menu has closed.
constexpr WORD kClosed = 0xFFFF;

// File: &New, &Open, &Recent >, E&xit;  Edit: &Undo.
struct Menus {
    // There is no destructor: a window destroys its menu together with the popups attached below
    // it, so the handles pass to the owner once bar is given to make_owner.
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU recent = CreatePopupMenu();
    HMENU edit = CreatePopupMenu();
    Menus() {
        AppendMenu(file, MF_STRING, kNew, "&New");
        AppendMenu(file, MF_STRING, kOpen, "&Open...\tCtrl+O");
        AppendMenu(recent, MF_STRING, kFirst, "&1 LETTER.DOC");
        AppendMenu(file, MF_POPUP, recent, "&Recent");
        AppendMenu(file, MF_STRING, kExit, "E&xit");
        AppendMenu(edit, MF_STRING, kUndo, "&Undo");
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
    }
};

// The low word carries flags or a position; for WM_MENUSELECT and WM_MENUCHAR the high word
// carries the menu handle.
LPARAM packed(WORD low, WORD high) { return MAKELPARAM(low, high); }

class MenuTrackingTest : public MenuTest {
protected:
    // The WM_COMMAND identifiers the owner got.
    std::vector<WPARAM> commands() const {
        std::vector<WPARAM> ids;
        for (const Recorded& r : recorded(WM_COMMAND)) ids.push_back(r.wParam);
        return ids;
    }
    // The close notice must be the last selection recorded, so call this after the menu loop has
    // ended.
    void expect_closed_last() const {
        const std::vector<Recorded> selects = recorded(WM_MENUSELECT);
        ASSERT_FALSE(selects.empty());
        EXPECT_EQ(selects.back().wParam, 0);
        EXPECT_EQ(selects.back().lParam, packed(kClosed, 0));
        EXPECT_EQ(open_popup(), 0);
    }
};

TEST_F(MenuTrackingTest, AClickOnTheBarAndAClickOnAnItemSendTheMessagesInOrder) {
    Menus m;
    const HWND owner = make_owner(m.bar);
    // The step is queued first because the click below runs the whole menu loop before it returns.
    // Index 1 of the four File items is Open.
    then([&] {
        const HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        queue_click(popup_item_point(popup, 1, 4));
    });
    velm::testing::ui::click_screen(first_bar_item_point(owner));

    // The three selections are the File title, the Open item and the close notice.
    // WM_INITMENUPOPUP falls between the first two because the title is selected before its popup
    // opens.
    const std::vector<UINT> expected = {WM_SYSCOMMAND, WM_INITMENU,   WM_MENUSELECT, WM_INITMENUPOPUP,
                                        WM_MENUSELECT, WM_MENUSELECT, WM_COMMAND};
    EXPECT_EQ(sequence(), expected);
    const auto system = recorded(WM_SYSCOMMAND);
    ASSERT_EQ(system.size(), 1u);
    // The low four bits of the command hold the hit-test code: 0xF090 + 5 gives 0xF095.
    EXPECT_EQ(system[0].wParam, SC_MOUSEMENU + HTMENU);
    ASSERT_EQ(recorded(WM_INITMENU).size(), 1u);
    EXPECT_EQ(recorded(WM_INITMENU)[0].wParam, m.bar);
    const auto popups = recorded(WM_INITMENUPOPUP);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].wParam, m.file);
    // The low word is the popup's position in its parent, 0 for File; the high word would be 1 for
    // a system menu.
    EXPECT_EQ(popups[0].lParam, packed(0, 0));
    const auto selects = recorded(WM_MENUSELECT);
    ASSERT_EQ(selects.size(), 3u);
    // An entry that opens a popup has no command identifier, so wParam holds the popup's handle
    // and MF_POPUP marks it as such.
    EXPECT_EQ(selects[0].wParam, m.file);
    EXPECT_EQ(selects[0].lParam, packed(MF_POPUP | MF_HILITE | MF_MOUSESELECT, m.bar));
    EXPECT_EQ(selects[1].wParam, kOpen);
    EXPECT_EQ(selects[1].lParam, packed(MF_HILITE | MF_MOUSESELECT, m.file));
    EXPECT_EQ(selects[2].lParam, packed(kClosed, 0));
    ASSERT_EQ(recorded(WM_COMMAND).size(), 1u);
    EXPECT_EQ(recorded(WM_COMMAND)[0].wParam, kOpen);
    EXPECT_EQ(recorded(WM_COMMAND)[0].lParam, 0);
    EXPECT_EQ(open_popup(), 0);
}

TEST_F(MenuTrackingTest, TheHookSeesEachSentMenuMessageFirstWithTheSameValues) {
    Menus m;
    const HWND owner = make_owner(m.bar);
    then([&] { queue_click(popup_item_point(open_popup(), 0, 4)); });
    velm::testing::ui::click_screen(first_bar_item_point(owner));
    // A WH_CALLWNDPROC hook sees sent messages, not posted ones, so the comparison is confined to
    // these three kinds.
    for (UINT message : {WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT}) {
        SCOPED_TRACE(message);
        const auto by_hook = recorded(message, true);
        const auto by_proc = recorded(message, false);
        // The loop below reads both vectors with one index, so unequal sizes must stop the test
        // here.
        ASSERT_EQ(by_hook.size(), by_proc.size());
        for (std::size_t i = 0; i < by_hook.size(); ++i) {
            EXPECT_EQ(by_hook[i].wParam, by_proc[i].wParam);
            EXPECT_EQ(by_hook[i].lParam, by_proc[i].lParam);
        }
    }
    EXPECT_EQ(commands(), std::vector<WPARAM>{kNew});
}

TEST_F(MenuTrackingTest, DraggingFromTheBarToAnItemChoosesItOnRelease) {
    Menus m;
    const HWND owner = make_owner(m.bar);
    const POINT title = first_bar_item_point(owner);
    // The popup opens on the press; the drag goes on to its last item.
    then([&] {
        const HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        const POINT target = popup_item_point(popup, 3, 4);
        // The pointer moves before the button comes up, so the release lands on Exit, index 3. No
        // press is posted, since the one on the title is still held.
        plat::user::post_mouse_move(target);
        plat::user::post_mouse_button(plat::user::MouseButton::Left, false, target);
    });
    // Press and release are posted apart because a full click would let the button go over the
    // title. The menu loop then runs inside pump.
    plat::user::post_mouse_move(title);
    plat::user::post_mouse_button(plat::user::MouseButton::Left, true, title);
    pump();
    EXPECT_EQ(commands(), std::vector<WPARAM>{kExit});
    expect_closed_last();
}

TEST_F(MenuTrackingTest, AltThenArrowsAndEnterChooseAnItem) {
    Menus m;
    make_owner(m.bar);
    then([] { queue_key(VK_DOWN); });    // opens File with New selected
    then([] { queue_key(VK_DOWN); });    // Open
    then([] { queue_key(VK_RETURN); });  // chosen
    // Alt alone selects the first title without opening its popup, which is why the first step has
    // to send Down.
    velm::testing::ui::press(VK_MENU);

    const auto selects = recorded(WM_MENUSELECT);
    // One selection each for the File title, New and Open, then the close notice.
    ASSERT_EQ(selects.size(), 4u);
    EXPECT_EQ(selects[0].wParam, m.file);
    // MF_MOUSESELECT is absent because the selection came from the keyboard.
    EXPECT_EQ(selects[0].lParam, packed(MF_POPUP | MF_HILITE, m.bar));
    EXPECT_EQ(selects[1].wParam, kNew);
    EXPECT_EQ(selects[1].lParam, packed(MF_HILITE, m.file));
    EXPECT_EQ(selects[2].wParam, kOpen);
    EXPECT_EQ(recorded(WM_SYSCOMMAND)[0].wParam, SC_KEYMENU);
    // Zero means that Alt was pressed without a character; Alt with a mnemonic puts the character
    // here.
    EXPECT_EQ(recorded(WM_SYSCOMMAND)[0].lParam, 0);
    EXPECT_EQ(commands(), std::vector<WPARAM>{kOpen});
    expect_closed_last();
}

TEST_F(MenuTrackingTest, RightMovesToTheNextMenuAndEscapeClosesOneLevelAtATime) {
    Menus m;
    make_owner(m.bar);
    then([] { queue_key(VK_DOWN); });
    then([] { queue_key(VK_RIGHT); });
    then([&] {
        ASSERT_NE(open_popup(), 0);
        queue_key(VK_ESCAPE);
    });
    then([&] {
        EXPECT_EQ(open_popup(), 0);  // the bar is still selected
        queue_key(VK_ESCAPE);
    });
    velm::testing::ui::press(VK_MENU);
    const auto popups = recorded(WM_INITMENUPOPUP);
    // Down opens File and Right replaces it with Edit, so two popups are announced although one is
    // open at a time. Edit is at position 1 on the bar.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].wParam, m.edit);
    EXPECT_EQ(popups[1].lParam, packed(1, 0));
    EXPECT_TRUE(commands().empty());
    expect_closed_last();
}

TEST_F(MenuTrackingTest, MnemonicsOpenMenusCascadesAndChooseItems) {
    Menus m;
    make_owner(m.bar);
    then([] { queue_key('R'); });  // the cascade opens to the right
    then([&] {
        const auto popups = recorded(WM_INITMENUPOPUP);
        // File was opened by Alt+F and Recent by R; Recent sits at position 2 within File.
        ASSERT_EQ(popups.size(), 2u);
        EXPECT_EQ(popups[1].wParam, m.recent);
        EXPECT_EQ(popups[1].lParam, packed(2, 0));
        const std::vector<HWND> shown = open_popups();
        ASSERT_EQ(shown.size(), 2u);
        RECT cascade, parent;
        // open_popups lists the innermost first, so index 0 is the cascade and index 1 is File.
        GetWindowRect(shown[0], &cascade);
        GetWindowRect(shown[1], &parent);
        // The cascade may overlap its parent's right border by one pixel.
        EXPECT_GE(cascade.left, parent.right - 1);
        EXPECT_GT(cascade.top, parent.top);  // beside its item, the third
        // Left closes the cascade, so the X of the next step is looked up in File, which holds
        // E&xit.
        queue_key(VK_LEFT);
    });
    then([] { queue_key('X'); });
    velm::testing::ui::press('F', false, false, true);
    EXPECT_EQ(recorded(WM_SYSCOMMAND)[0].wParam, SC_KEYMENU);
    EXPECT_EQ(recorded(WM_SYSCOMMAND)[0].lParam, 'f');
    EXPECT_EQ(commands(), std::vector<WPARAM>{kExit});
}

TEST_F(MenuTrackingTest, AnUnknownCharacterAsksTheOwnerWithMenuChar) {
    Menus m;
    make_owner(m.bar);
    // The high word MNC_EXECUTE tells the menu loop to choose the item whose position is in the
    // low word. Position 1 in File is Open, hence the kOpen command expected below.
    answer_with([](HWND, UINT message, WPARAM, LPARAM, LRESULT* result) {
        if (message != WM_MENUCHAR) return false;
        *result = MAKELONG(1, MNC_EXECUTE);
        return true;
    });
    then([] { queue_key('Q'); });
    velm::testing::ui::press('F', false, false, true);
    const auto asked = recorded(WM_MENUCHAR);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].wParam, 'q');
    EXPECT_EQ(asked[0].lParam, packed(MF_POPUP, m.file));
    EXPECT_EQ(commands(), std::vector<WPARAM>{kOpen});
}

TEST_F(MenuTrackingTest, TimersKeepRunningAndTheOwnerHearsOfIdleTimes) {
    Menus m;
    const HWND owner = make_owner(m.bar);
    constexpr UINT kTimer = 5;
    SetTimer(owner, kTimer, 100, nullptr);
    int ticks = 0;
    // Returning false lets each message go on to DefWindowProc; the function only counts.
    answer_with([&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT*) {
        if (message == WM_TIMER && wParam == kTimer) ++ticks;
        return false;
    });
    then([&] {
        plat::Clock& clock = system().clock();
        // The test moves the clock itself instead of waiting: 250 ticks exceed the timer's period
        // of 100.
        clock.set_ticks(clock.ticks() + 250);
        queue_key(VK_SHIFT);  // wakes the loop; the due timer comes after it
    });
    then([&] {
        // Two periods have passed, but missed WM_TIMER messages are merged, so only one tick is
        // certain.
        EXPECT_GE(ticks, 1);
        queue_key(VK_ESCAPE);
    });
    velm::testing::ui::press(VK_MENU);
    EXPECT_GE(ticks, 1);
    const auto idle = recorded(WM_ENTERIDLE);
    ASSERT_FALSE(idle.empty());
    EXPECT_EQ(idle[0].wParam, MSGF_MENU);
    // The stored answer refers to the local ticks, so the timer stops before that variable goes
    // out of scope.
    KillTimer(owner, kTimer);
}

TEST_F(MenuTrackingTest, AClickOutsideTheMenusCancelsThem) {
    Menus m;
    const HWND owner = make_owner(m.bar);
    then([&] {
        // The default owner rectangle ends at 440, 330, so this point is outside the window as
        // well as the popup.
        POINT far_away{600, 450};
        queue_click(far_away);
    });
    velm::testing::ui::click_screen(first_bar_item_point(owner));
    EXPECT_TRUE(commands().empty());
    expect_closed_last();
}

TEST_F(MenuTrackingTest, GreyItemsAreNotChosen) {
    Menus m;
    EnableMenuItem(m.file, kNew, MF_BYCOMMAND | MF_GRAYED);
    make_owner(m.bar);
    then([] { queue_key(VK_DOWN); });
    then([] { queue_key(VK_RETURN); });  // New is grey: nothing happens
    // The mnemonic of the grey item must not choose it either. No step closes the menu, so the Esc
    // that on_idle queues ends the loop.
    then([] { queue_key('N'); });
    velm::testing::ui::press(VK_MENU);
    EXPECT_TRUE(commands().empty());
    expect_closed_last();
}

}  // namespace
}  // namespace velm::menus_tests
