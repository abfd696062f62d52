// Combo boxes: the list messages, the edit, dropping the list down and
// choosing from it with the mouse and keys, and the notices on the way.
#include <cstring>

#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using velm::testing::ui::click;
using velm::testing::ui::press;
using velm::testing::ui::type;

// Gives each test a combo box with id 30 and short ways to ask for its items and its dropped list.
// The notices its parent gets are read through the base fixture.
class ComboBoxTest : public ControlsTest {
protected:
    // The rectangle is 200 wide and 140 high, and for the drop-down types that height takes in the
    // dropped list as well as the field. Pending messages are run before the log is cleared, so
    // that notices from creating and filling do not mix with those a test expects.
    HWND combo(DWORD type, std::initializer_list<const char*> items = {}) {
        HWND hwnd = control("COMBOBOX", "", type | WS_VSCROLL, {10, 10, 210, 150}, 30);
        for (const char* item : items) SendMessage(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        pump();
        clear_log();
        return hwnd;
    }
    static LPARAM text(const char* s) { return reinterpret_cast<LPARAM>(s); }
    // CB_GETLBTEXT is given no buffer size, so items read this way must stay under 64 characters.
    // The buffer starts zeroed, which makes the result an empty string when nothing is written for
    // a bad index.
    static std::string item_text(HWND hwnd, int index) {
        char buffer[64] = {};
        SendMessage(hwnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    // The search goes by class name and not by combo box, so keep to one dropped list at a time,
    // or the handle may belong to another one.
    HWND dropped_list() const { return velm::testing::ui::find_by_class("ComboLBox"); }
};

TEST_F(ComboBoxTest, ListMessagesWorkThroughTheCombo) {
    // CBS_SORT puts the items in the order apple, fig, pear, whatever order they were added in.
    HWND hwnd = combo(CBS_DROPDOWNLIST | CBS_SORT, {"pear", "apple", "fig"});
    EXPECT_EQ(SendMessage(hwnd, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(item_text(hwnd, 0), "apple");
    EXPECT_EQ(SendMessage(hwnd, CB_GETLBTEXTLEN, 2, 0), 4);
    // Inserting at an index bypasses the sorting. The list is now zz, apple, fig, pear, and the
    // indexes below count from that.
    EXPECT_EQ(SendMessage(hwnd, CB_INSERTSTRING, 0, text("zz")), 0);
    // 0xFFFF is -1 in 16 bits and starts the search at the top. CB_FINDSTRING matches a beginning
    // and CB_FINDSTRINGEXACT a whole item, both without regard to case.
    EXPECT_EQ(SendMessage(hwnd, CB_FINDSTRING, 0xFFFF, text("F")), 2);
    EXPECT_EQ(SendMessage(hwnd, CB_FINDSTRINGEXACT, 0xFFFF, text("PEAR")), 3);
    EXPECT_EQ(SendMessage(hwnd, CB_SETITEMDATA, 1, 77), 0);
    EXPECT_EQ(SendMessage(hwnd, CB_GETITEMDATA, 1, 0), 77);
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(hwnd, CB_SELECTSTRING, 0xFFFF, text("pe")), 3);
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(text_of(hwnd), "pear") << "a drop-down list's text is its selection";
    // The result is the number of items left, 4 - 1 = 3, and not an index.
    EXPECT_EQ(SendMessage(hwnd, CB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(hwnd, CB_GETLBTEXTLEN, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessage(hwnd, CB_SETCURSEL, 9, 0), CB_ERR);
    EXPECT_EQ(SendMessage(hwnd, CB_GETEDITSEL, 0, 0), CB_ERR) << "no edit";
    EXPECT_EQ(SendMessage(hwnd, CB_LIMITTEXT, 5, 0), CB_ERR);
    SendMessage(hwnd, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBoxTest, ADropDownComboIsAsTallAsItsFieldAndDropsItsListBelow) {
    HWND hwnd = combo(CBS_DROPDOWN, {"one", "two", "three"});
    // Taken while the list is closed: of the 140 pixels asked for, the window keeps only the
    // field, and the dropped list must start exactly at this bottom edge.
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_LT(r.bottom - r.top, 40);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL) << "the scroll bar is the list's";
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = dropped_list();
    ASSERT_NE(list, 0);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT list_rect, dropped;
    GetWindowRect(list, &list_rect);
    EXPECT_EQ(list_rect.top, r.bottom);
    EXPECT_EQ(list_rect.left, r.left);
    SendMessage(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.top, r.bottom);
    EXPECT_EQ(notice_codes(hwnd), std::vector<WORD>{CBN_DROPDOWN});
    clear_log();
    // Closing the list by message chooses nothing, so the parent hears of a cancel first and of
    // the closing after it.
    SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(notice_codes(hwnd), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, TheDroppedListIsAsTallAsItsItemsNeedUpToTheGivenHeight) {
    struct Case {
        const char* name;
        int items;
    };
    for (const Case& c : {Case{"few", 3}, Case{"many", 40}, Case{"none", 0}}) {
        SCOPED_TRACE(c.name);
        HWND hwnd = combo(CBS_DROPDOWNLIST);
        for (int i = 0; i < c.items; ++i) SendMessage(hwnd, CB_ADDSTRING, 0, text("item"));
        SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
        pump();
        RECT field, list;
        GetWindowRect(hwnd, &field);
        GetWindowRect(dropped_list(), &list);
        const int item = static_cast<int>(SendMessage(hwnd, CB_GETITEMHEIGHT, 0, 0));
        const int given = 140 - (field.bottom - field.top);  // the combo box was made 140 high
        // An empty list still gets the height of one item. With items 16 high and a field of 24,
        // the given height is 140 - 24 = 116: 3 items need 3 * 16 + 2 = 50, 40 items would need
        // 642 and are held to 116, and none gives 18.
        const int expected = c.items == 0 ? item + 2 : std::min(c.items * item + 2, given);
        EXPECT_EQ(list.bottom - list.top, expected);
        SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
        // The combo box must be gone before the next pass, since dropped_list() could otherwise
        // find the list of this one.
        DestroyWindow(hwnd);
    }
}

TEST_F(ComboBoxTest, AListWithNoRoomBelowDropsAbove) {
    HWND hwnd = control("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 400, 210, 520}, 31);
    for (const char* item : {"one", "two", "three", "four", "five"}) SendMessage(hwnd, CB_ADDSTRING, 0, text(item));
    RECT field;
    GetWindowRect(hwnd, &field);
    // Makes sure the case is real: five rows under the field must run past the bottom of the
    // screen, or dropping below would be right.
    ASSERT_GT(field.bottom + 5 * SendMessage(hwnd, CB_GETITEMHEIGHT, 0, 0), GetSystemMetrics(SM_CYSCREEN));
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    RECT list;
    GetWindowRect(dropped_list(), &list);
    EXPECT_EQ(list.bottom, field.top);
    SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboBoxTest, TheFieldFitsTheFontAndItsTextStandsClearOfTheHighlight) {
    HWND hwnd = combo(CBS_DROPDOWNLIST, {"Rich Text Format (*.rtf)"});
    SendMessage(hwnd, CB_SETCURSEL, 0, 0);
    // A negative height asks for characters 20 pixels high, without the font's internal leading; a
    // positive one would set the height of the whole cell.
    HFONT big = CreateFont(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    RECT before;
    GetWindowRect(hwnd, &before);
    SendMessage(hwnd, WM_SETFONT, big, TRUE);
    RECT after;
    GetWindowRect(hwnd, &after);
    EXPECT_GT(after.bottom - after.top, before.bottom - before.top) << "a bigger font, a taller field";
    // The stock font also takes the place of the big one in the control, so that the big font is
    // no longer in use when it is deleted at the end.
    SendMessage(hwnd, WM_SETFONT, GetStockObject(ANSI_VAR_FONT), TRUE);
    // A closed drop-down list paints its field in the highlight colour while it has the focus, and
    // the pixels below are compared with that colour.
    SetFocus(hwnd);
    pump();
    // Inside the frame and the highlight's edge, the first columns and the
    // top and bottom rows hold no ink of the text.
    const std::uint32_t highlight = rgb_of_sys_color(COLOR_HIGHLIGHT);
    RECT client;
    GetClientRect(hwnd, &client);
    const int left = 4, top = 4, bottom = client.bottom - 4;
    for (int y = top; y < bottom; ++y) EXPECT_EQ(pixel(hwnd, {left, y}), highlight) << "column " << left << " row " << y;
    for (int x = left; x < 60; ++x) {
        EXPECT_EQ(pixel(hwnd, {x, top}), highlight) << "row " << top << " column " << x;
        EXPECT_EQ(pixel(hwnd, {x, bottom - 1}), highlight) << "row " << bottom - 1 << " column " << x;
    }
    DestroyWindow(hwnd);
    DeleteObject(big);
}

TEST_F(ComboBoxTest, ChoosingFromTheDroppedListWithTheMouse) {
    HWND hwnd = combo(CBS_DROPDOWNLIST, {"one", "two", "three"});
    RECT client;
    GetClientRect(hwnd, &client);
    // Five pixels in from the right edge and halfway down is on the drop button.
    click(hwnd, {client.right - 5, client.bottom / 2});
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = dropped_list();
    ASSERT_NE(list, 0);
    const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    // Lets the double-click time run out, so that the click on the list counts as a new single
    // click and not as the second half of the one that opened it.
    advance(GetDoubleClickTime() + 1);
    clear_log();
    // Aims at the middle of the second row, index 1: with rows 16 high that is y = 16 + 8 = 24.
    click(list, {10, height + height / 2});
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text_of(hwnd), "two");
    // The order matters to parents: the selection changes, then the choice is confirmed, then the
    // list closes.
    EXPECT_EQ(notice_codes(hwnd), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(notices()[0].id, 30);
    // A capture left behind would keep sending mouse input to a list that is no longer on the
    // screen.
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ComboBoxTest, AClickOutsideTheDroppedListCancels) {
    HWND hwnd = combo(CBS_DROPDOWNLIST, {"one", "two"});
    SendMessage(hwnd, CB_SETCURSEL, 0, 0);
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    clear_log();
    // The point lies to the right of both field and list, which end at x = 210. The click has to
    // close the list although it hits neither, and leave the earlier selection, 0, as it was.
    velm::testing::ui::click_screen({500, 400});
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(notice_codes(hwnd), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, KeysChooseInADropDownList) {
    HWND hwnd = combo(CBS_DROPDOWNLIST, {"alpha", "beta", "gamma"});
    SetFocus(hwnd);
    pump();
    EXPECT_EQ(notice_codes(hwnd), std::vector<WORD>{CBN_SETFOCUS});
    clear_log();
    // With nothing selected yet, the first Down goes to item 0 instead of stepping past it.
    press(VK_DOWN);
    pump();
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 0);
    press(VK_DOWN);
    pump();
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
    // While the list is closed each arrow key changes the selection at once, so there is one
    // notice for each key and none about opening or closing.
    EXPECT_EQ(notice_codes(hwnd), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}));
    // A typed letter jumps to the item that begins with it, here gamma at index 2.
    type("g");
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 2);
    press(VK_F4);
    pump();
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    // Up moves from 2 to 1 inside the open list, and Return accepts that item and closes the list.
    press(VK_UP);
    press(VK_RETURN);
    pump();
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboBoxTest, TheExtendedInterfaceDropsTheListWithTheDownKey) {
    HWND hwnd = combo(CBS_DROPDOWNLIST, {"a", "b"});
    EXPECT_FALSE(SendMessage(hwnd, CB_GETEXTENDEDUI, 0, 0));
    SendMessage(hwnd, CB_SETEXTENDEDUI, TRUE, 0);
    EXPECT_TRUE(SendMessage(hwnd, CB_GETEXTENDEDUI, 0, 0));
    SetFocus(hwnd);
    // In the plain interface this key would select the first item, as the test before shows. In
    // the extended one it only opens the list, so the selection stays CB_ERR.
    press(VK_DOWN);
    pump();
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), CB_ERR) << "dropping is not choosing";
    press(VK_ESCAPE);
    pump();
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ComboBoxTest, TheEditOfADropDownTellsTheParentInComboTerms) {
    HWND hwnd = combo(CBS_DROPDOWN | CBS_AUTOHSCROLL, {"apple", "banana"});
    SetFocus(hwnd);
    pump();
    EXPECT_EQ(notice_codes(hwnd), std::vector<WORD>{CBN_SETFOCUS});
    clear_log();
    type("ban");
    EXPECT_EQ(text_of(hwnd), "ban");
    const auto codes = notice_codes(hwnd);
    // The notices are counted and not compared as a whole list, so other notices may stand between
    // them. Three typed letters give three of each kind.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 3);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 3);
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1) << "the list follows what is typed";
    // The start goes in the low word and the end in the high word, so 1 to 3 is 0x00030001.
    // CB_GETEDITSEL answers in the same packing.
    SendMessage(hwnd, CB_SETEDITSEL, 0, MAKELPARAM(1, 3));
    EXPECT_EQ(SendMessage(hwnd, CB_GETEDITSEL, 0, 0), MAKELPARAM(1, 3));
    SendMessage(hwnd, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(text_of(hwnd), "apple");
    // The limit holds for what is typed from now on. "apple" has 5 characters, so X is the sixth
    // and fits, while Y and Z are refused.
    SendMessage(hwnd, CB_LIMITTEXT, 6, 0);
    press(VK_END);
    type("XYZ");
    EXPECT_EQ(text_of(hwnd), "appleX");
    HWND other = control("EDIT", "", 0, {300, 10, 400, 30}, 2);
    clear_log();
    // The focus leaves the edit inside the combo box, but the parent must hear of it once and
    // under the combo box's own handle.
    SetFocus(other);
    pump();
    EXPECT_EQ(notice_codes(hwnd), std::vector<WORD>{CBN_KILLFOCUS});
}

TEST_F(ComboBoxTest, ASimpleComboShowsItsListAlwaysAndTellsOfDoubleClicks) {
    HWND hwnd = combo(CBS_SIMPLE, {"one", "two"});
    // The edit and the list are both children, and the test does not count on their order. It
    // walks the siblings until one answers LB_GETCOUNT with the 2 items added; if none does, the
    // handle ends as 0 and the assertion stops the test.
    HWND list = GetWindow(hwnd, GW_CHILD);
    while (list && SendMessage(list, LB_GETCOUNT, 0, 0) != 2) list = GetWindow(list, GW_HWNDNEXT);
    ASSERT_NE(list, 0);
    EXPECT_TRUE(IsWindowVisible(list));
    const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    // Two pixels into the second row, so item 1 is the one chosen.
    velm::testing::ui::double_click(list, {5, height + 2});
    EXPECT_TRUE(IsChild(hwnd, GetFocus())) << "the edit takes the focus";
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text_of(hwnd), "two");
    const auto codes = notice_codes(hwnd);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_DBLCLK), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_SELCHANGE), codes.end());
}

TEST_F(ComboBoxTest, DirAddsTheFilesToTheList) {
    write_file(drive_c("COMBODIR/ONE.TXT"), "1");
    write_file(drive_c("COMBODIR/TWO.TXT"), "2");
    HWND hwnd = combo(CBS_DROPDOWNLIST | CBS_SORT);
    // CB_DIR returns the index of the last name added, not a count: two files give 1. The names
    // come back in lower case although the files were written in capitals.
    EXPECT_EQ(SendMessage(hwnd, CB_DIR, DDL_READWRITE, text("C:\\COMBODIR\\*.TXT")), 1);
    EXPECT_EQ(item_text(hwnd, 0), "one.txt");
    EXPECT_EQ(item_text(hwnd, 1), "two.txt");
}

TEST_F(ComboBoxTest, OwnerDrawnCombosAskTheParentWithTheirOwnIdAndType) {
    std::vector<MEASUREITEMSTRUCT> measured;
    std::vector<DRAWITEMSTRUCT> drawn;
    // Returning true means the message is answered with *result; false leaves it to the usual
    // handling. The structures are copied because the pointers in lParam are good only while the
    // message is being handled.
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
        if (message == WM_MEASUREITEM) measured.push_back(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        else if (message == WM_DRAWITEM) drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        else return false;
        *result = TRUE;
        return true;
    });
    // The parent is asked for the item height while the combo box is being created, so the handler
    // has to be in place before this line.
    HWND hwnd = combo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(measured[0].CtlID, 30);
    // Without CBS_HASSTRINGS an owner-drawn combo box keeps lParam itself as the item's data. The
    // 5 is therefore a value and not a pointer to text, and it must come back in itemData.
    SendMessage(hwnd, CB_ADDSTRING, 0, 5);
    SendMessage(hwnd, CB_SETCURSEL, 0, 0);
    pump();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().CtlType, ODT_COMBOBOX);
    // The item must be reported under the combo box's handle and not under that of its inner list.
    EXPECT_EQ(drawn.back().hwndItem, hwnd);
    EXPECT_EQ(drawn.back().itemData, 5);
    // The handler refers to the two local vectors, so it has to be taken away before they go out
    // of scope.
    answer_with(nullptr);
}

TEST_F(ComboBoxTest, DestroyingTheComboTakesItsDroppedListWithIt) {
    HWND hwnd = combo(CBS_DROPDOWN, {"x"});
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    // The handle is kept from before the destroying, because afterwards IsWindow() needs it to
    // tell whether the list went too.
    HWND list = dropped_list();
    ASSERT_NE(list, 0);
    DestroyWindow(hwnd);
    pump();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
}  // namespace velm::user_tests
