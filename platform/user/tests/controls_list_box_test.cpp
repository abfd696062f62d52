// List boxes: sorting, searching, selection, item data, owner drawing,
// error answers, keyboard and mouse, the directory listing, pixels.
#include <cstring>
#include <filesystem>

#include "controls_test_support.h"

namespace velm::user_tests {
namespace {

using velm::testing::ui::click;
using velm::testing::ui::double_click;
using velm::testing::ui::press;
using velm::testing::ui::type;

// Creates real LISTBOX windows under the fixture's parent and checks them through LB_ messages,
// simulated input and the notices the parent receives. list() makes a filled control and items()
// reads it back as strings. Tests in which the parent must reply install a handler with
// answer_with and remove it with nullptr at the end. Input and painting go through the message
// queue, so pump() comes between such an action and the check of its result. Row positions are
// worked out from LB_GETITEMHEIGHT and not written as fixed pixels.
class ListBoxTest : public ControlsTest {
protected:
    // Adds the items with LB_ADDSTRING, so under LBS_SORT they end up in sorted order and not in
    // the order given. Creation and filling are pumped and the log is then cleared, so a test sees
    // only the notices it causes itself. The control's id is 20.
    HWND list(DWORD style = 0, std::initializer_list<const char*> items = {}) {
        HWND hwnd = control("LISTBOX", "", WS_BORDER | WS_VSCROLL | style, {10, 10, 210, 170}, 20);
        for (const char* item : items) SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        pump();
        clear_log();
        return hwnd;
    }
    static std::vector<std::string> items(HWND hwnd) {
        std::vector<std::string> result;
        const LRESULT count = SendMessage(hwnd, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXTLEN leaves out the terminating null, but LB_GETTEXT writes it. The string
            // is therefore made one longer and the null is dropped afterwards; without the extra
            // byte the copy would overrun the string, and without the pop_back the comparisons
            // would fail.
            std::string text(static_cast<std::size_t>(SendMessage(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
            SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
            text.pop_back();
            result.push_back(text);
        }
        return result;
    }
    static LPARAM text(const char* s) { return reinterpret_cast<LPARAM>(s); }
};

TEST_F(ListBoxTest, SortedListsOrderWithoutRegardToCaseAndOthersKeepTheOrderGiven) {
    HWND sorted = list(LBS_SORT, {"pear", "Apple", "banana", "apple", "Cherry"});
    // "Apple" and "apple" are equal when case is ignored, and they stay in the order they were
    // added.
    EXPECT_EQ(items(sorted), (std::vector<std::string>{"Apple", "apple", "banana", "Cherry", "pear"}));
    // "berry" goes behind "Apple", "apple" and "banana", hence index 3.
    EXPECT_EQ(SendMessage(sorted, LB_ADDSTRING, 0, text("berry")), 3) << "answers where it went";
    HWND plain = list(0, {"pear", "Apple"});
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, 1, text("middle")), 1);
    // As an index, 0xFFFF is -1 in 16 bits and means the end: three items are there, so the new
    // one gets index 3.
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, 0xFFFF, text("end")), 3);
    EXPECT_EQ(items(plain), (std::vector<std::string>{"pear", "middle", "Apple", "end"}));
}

TEST_F(ListBoxTest, FindStringSearchesPrefixesAfterTheStartAndWraps) {
    HWND hwnd = list(0, {"alpha", "beta", "Alphabet", "gamma", "ALP"});
    struct Case {
        // The item after which the search begins, not the first one looked at; 0xFFFF begins at
        // the top.
        WORD start;
        const char* text;
        LRESULT found;
    };
    // From start 0, "alp" passes "beta" and finds "Alphabet" at 2. From 4, the last item, it wraps
    // to 0. From 3, "gamma" goes all the way round and finds the start item itself, which is
    // looked at last.
    const Case cases[] = {
        {0xFFFF, "alp", 0}, {0, "alp", 2}, {2, "alp", 4}, {4, "alp", 0},   {0xFFFF, "GAM", 3},
        {3, "gamma", 3},    {0xFFFF, "delta", LB_ERR},   {0xFFFF, "", 0}, {1, "beta", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(hwnd, LB_FINDSTRING, c.start, text(c.text)), c.found) << c.start << " " << c.text;
    // The exact search compares whole strings, still without regard to case: "alpha" and
    // "Alphabet" only begin with "alp", so the answer is "ALP" at 4.
    EXPECT_EQ(SendMessage(hwnd, LB_FINDSTRINGEXACT, 0xFFFF, text("alp")), 4);
    EXPECT_EQ(SendMessage(hwnd, LB_FINDSTRINGEXACT, 0xFFFF, text("alphab")), LB_ERR);
    // Finds by prefix as LB_FINDSTRING does, and also makes the item found the selection.
    EXPECT_EQ(SendMessage(hwnd, LB_SELECTSTRING, 0xFFFF, text("Ga")), 3);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 3);
}

TEST_F(ListBoxTest, BadIndexesAnswerLbErr) {
    HWND hwnd = list(0, {"one", "two"});
    char buffer[16];
    RECT r;
    const std::pair<UINT, LPARAM> calls[] = {
        {LB_GETTEXT, reinterpret_cast<LPARAM>(buffer)}, {LB_GETTEXTLEN, 0}, {LB_DELETESTRING, 0},
        {LB_GETITEMDATA, 0}, {LB_SETITEMDATA, 5}, {LB_GETSEL, 0}, {LB_SETTOPINDEX, 0}, {LB_SETCARETINDEX, 0},
        {LB_GETITEMRECT, reinterpret_cast<LPARAM>(&r)},
    };
    // With two items, 2 is the first index past the end, 0xFFFF is -1 in 16 bits, and 500 is far
    // outside. Each message in the table takes its index in wParam, so one loop serves them all.
    for (WPARAM bad : {WPARAM{2}, WPARAM{0xFFFF}, WPARAM{500}})
        for (const auto& [message, lParam] : calls)
            EXPECT_EQ(SendMessage(hwnd, message, bad, lParam), LB_ERR) << std::hex << message << " at " << bad;
    EXPECT_EQ(SendMessage(hwnd, LB_INSERTSTRING, 3, text("x")), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_SETCURSEL, 7, 0), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR) << "nothing selected";
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), LB_ERR) << "single selection";
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, TRUE, 0), LB_ERR) << "single selection";
    // The count is still two, so none of the refused deletions and insertions changed the list.
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 2);
}

TEST_F(ListBoxTest, DeletingAndResettingFollowTheSelection) {
    HWND hwnd = list(0, {"a", "b", "c"});
    SendMessage(hwnd, LB_SETCURSEL, 2, 0);
    // LB_DELETESTRING answers how many items remain. The selected "c" moves from index 2 to 1 when
    // "a" goes, and the selection moves with it.
    EXPECT_EQ(SendMessage(hwnd, LB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    // This deletes the selected item itself. The selection does not pass to a neighbour:
    // LB_GETCURSEL answers LB_ERR.
    EXPECT_EQ(SendMessage(hwnd, LB_DELETESTRING, 1, 0), 1);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR);
    SendMessage(hwnd, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBoxTest, ItemDataStaysWithItsItemThroughSorting) {
    HWND hwnd = list(LBS_SORT);
    int first = 1, second = 2;
    const LRESULT at_b = SendMessage(hwnd, LB_ADDSTRING, 0, text("b"));
    // The index from LB_ADDSTRING must be used at once, since a later sorted insertion can move
    // the item. "b" goes in at 0 and is pushed to 1 when "a" arrives, so both data calls use index
    // 0 but reach different items.
    SendMessage(hwnd, LB_SETITEMDATA, static_cast<WPARAM>(at_b), reinterpret_cast<LPARAM>(&second));
    const LRESULT at_a = SendMessage(hwnd, LB_ADDSTRING, 0, text("a"));
    SendMessage(hwnd, LB_SETITEMDATA, static_cast<WPARAM>(at_a), reinterpret_cast<LPARAM>(&first));
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMDATA, 0, 0), reinterpret_cast<LPARAM>(&first));
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMDATA, 1, 0), reinterpret_cast<LPARAM>(&second));
}

TEST_F(ListBoxTest, MultipleSelectionCountsAndListsTheSelectedItems) {
    HWND hwnd = list(LBS_MULTIPLESEL, {"a", "b", "c", "d"});
    // LB_SETSEL takes the new state in wParam and the index in lParam, the reverse of most list
    // box messages with an index. Success answers 0.
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, TRUE, 1), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, TRUE, 3), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 2);
    int selected[4] = {-1, -1, -1, -1};
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[1], 3);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(selected)), 1) << "bounded by the room given";
    // An index of 0xFFFF in the low word stands for all the items, so the count goes from two to
    // four.
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, TRUE, MAKELPARAM(0xFFFF, 0)), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 4);
    // The point lies in the first row. Item 0 was selected just before, so the click turns it off
    // and leaves three.
    click(hwnd, {5, 2});
    EXPECT_EQ(SendMessage(hwnd, LB_GETSEL, 0, 0), 0) << "a click toggles";
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 3);
}

TEST_F(ListBoxTest, ClicksSelectAndNotifyOnlyWithLbsNotify) {
    HWND quiet = list(0, {"a", "b", "c"});
    const int height = static_cast<int>(SendMessage(quiet, LB_GETITEMHEIGHT, 0, 0));
    // Two pixels into the second row, so index 1 is expected.
    click(quiet, {5, height + 2});
    EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 1);
    // Without LBS_NOTIFY there must be no LBN_SELCHANGE. A notice of the focus alone is accepted
    // as well as none.
    EXPECT_TRUE(notices().empty() || notice_codes(quiet) == std::vector<WORD>{LBN_SETFOCUS});
    DestroyWindow(quiet);
    HWND notify = list(LBS_NOTIFY, {"a", "b", "c"});
    // The clock is moved past the double-click time so that the earlier click on the other list
    // cannot count as the first half of this one.
    advance(GetDoubleClickTime() + 1);
    clear_log();
    double_click(notify, {5, 2 * height + 2});
    // The first press gives the focus and then the selection, the second the double click. Entry 1
    // is thus LBN_SELCHANGE, whose id is checked next.
    EXPECT_EQ(notice_codes(notify), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(notices()[1].id, 20);
    EXPECT_EQ(SendMessage(notify, LB_GETCURSEL, 0, 0), 2);
}

// A parent may let the waiting messages run while it hears of the new
// selection; the button's release among them ends the list's tracking.
TEST_F(ListBoxTest, AParentThatLetsMessagesRunOnASelectionLeavesNoCapture) {
    HWND hwnd = list(LBS_NOTIFY, {"a", "b", "c"});
    answer_with([](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        // In this message layout lParam holds the notification code in its high word and the
        // control's handle in its low word; wParam holds the id.
        if (message == WM_COMMAND && HIWORD(static_cast<DWORD>(lParam)) == LBN_SELCHANGE) {
            // This loop runs inside the list's own notification, so the button's release is
            // handled before the list gets control back from its parent. A list that took or kept
            // the capture after that would hold the mouse with no release still to come.
            MSG msg;
            while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        }
        return false;
    });
    const int height = static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
    click(hwnd, {5, height + 2});
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(GetCapture(), 0) << "the list does not keep the mouse";
    answer_with(nullptr);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndALetterFindsTheNextItem) {
    HWND hwnd = list(LBS_NOTIFY, {"apple", "banana", "blueberry", "cherry", "date"});
    SetFocus(hwnd);
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    // Setting the focus can send a notice of its own. Clearing the log here lets the next check
    // demand exactly one LBN_SELCHANGE for the key.
    clear_log();
    press(VK_DOWN);
    pump();
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(notice_codes(hwnd), std::vector<WORD>{LBN_SELCHANGE});
    press(VK_END);
    pump();
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 4);
    press(VK_HOME);
    pump();
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0);
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    // The search starts after the current item: from "banana" at 1 it reaches "blueberry" at 2.
    // The next "b" passes "cherry", "date" and "apple" and comes back to 1.
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2);
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1) << "wraps round";
    // No item begins with "z", so the selection stays where it was.
    type("z");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(ListBoxTest, WantKeyboardInputAsksTheParentFirst) {
    // The handler reads this variable through a reference each time it is asked, so the test
    // changes the parent's reply between key presses without installing a new handler.
    LRESULT answer = -1;
    std::vector<LoggedMessage> asked;
    answer_with([&](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
        if (message != WM_VKEYTOITEM) return false;
        asked.push_back({0, message, wParam, lParam});
        *result = answer;
        return true;
    });
    HWND hwnd = list(LBS_WANTKEYBOARDINPUT, {"a", "b", "c", "d"});
    SendMessage(hwnd, LB_SETCURSEL, 1, 0);
    SetFocus(hwnd);
    press(VK_DOWN);
    pump();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].wParam, VK_DOWN);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(asked[0].lParam)), hwnd);
    // The question comes before the key takes effect, so the caret is still on item 1 although the
    // key then moves it to 2.
    EXPECT_EQ(HIWORD(static_cast<DWORD>(asked[0].lParam)), 1) << "the caret item";
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2) << "-1: the list does the rest";
    answer = -2;
    press(VK_DOWN);
    pump();
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2) << "-2: the parent did it all";
    answer = 0;
    press(VK_DOWN);
    pump();
    // Had the list handled the key itself, the selection would have gone from 2 to 3.
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0) << "an index: go there";
    // The handler refers to locals of this test, so it must be gone before they are.
    answer_with(nullptr);
}

TEST_F(ListBoxTest, TopIndexScrollsAndTheScrollBarFollows) {
    HWND hwnd = list();
    // The temporary string lives until SendMessage returns, which is long enough for the list to
    // take the text.
    for (int i = 0; i < 30; ++i) SendMessage(hwnd, LB_ADDSTRING, 0, text(("item " + std::to_string(i)).c_str()));
    const int height = static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(hwnd, &client);
    const int rows = client.bottom / height;
    int low, high;
    GetScrollRange(hwnd, SB_VERT, &low, &high);
    // The bar counts top indexes, not items: the highest useful one puts the last item in the last
    // row. With 10 rows that would be 20.
    EXPECT_EQ(high, 30 - rows);
    EXPECT_EQ(SendMessage(hwnd, LB_SETTOPINDEX, 5, 0), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 5);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 5);
    RECT item;
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMRECT, 6, reinterpret_cast<LPARAM>(&item)), 0);
    // Item rectangles are in client coordinates and follow the scrolling: with item 5 on top, item
    // 6 begins one row down.
    EXPECT_EQ(item.top, height);
    SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page is one row less than the window shows, so the old bottom row becomes the new top one.
    // With 10 rows the top would go from 5 to 14.
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 5 + rows - 1);
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 0) << "the selection is scrolled into view";
}

TEST_F(ListBoxTest, ASelectedItemIsHighlighted) {
    HWND hwnd = list(0, {"one", "two", "three"});
    const int height = static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
    // Far enough to the right to miss the short text, and halfway down the second row, so the
    // pixel shows the row's background. It is read once before the selection to prove that the
    // colour changes.
    const POINT in_second{150, height + height / 2};
    EXPECT_EQ(pixel(hwnd, in_second), rgb_of_sys_color(COLOR_WINDOW));
    SendMessage(hwnd, LB_SETCURSEL, 1, 0);
    pump();
    EXPECT_EQ(pixel(hwnd, in_second), rgb_of_sys_color(COLOR_HIGHLIGHT));
    EXPECT_EQ(pixel(hwnd, {150, height / 2}), rgb_of_sys_color(COLOR_WINDOW));
}

TEST_F(ListBoxTest, OwnerDrawnItemsAreMeasuredOnceAndDrawnByTheParent) {
    std::vector<MEASUREITEMSTRUCT> measured;
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<DELETEITEMSTRUCT> deleted;
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
        switch (message) {
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            // The structures are copied because the pointers are good only while the message is
            // being handled. This copy is taken before the height is filled in, so it holds what
            // the list box sent.
            measured.push_back(*m);
            m->itemHeight = 30;
            break;
        }
        case WM_DRAWITEM: drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); break;
        case WM_DELETEITEM: deleted.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)); break;
        default: return false;
        }
        *result = TRUE;
        return true;
    });
    HWND hwnd = control("LISTBOX", "", LBS_OWNERDRAWFIXED | WS_BORDER, {10, 10, 210, 190}, 33);
    // The height is asked for while the control is being created, before there are any items, and
    // once for the whole list.
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(measured[0].CtlID, 33);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0), 30);
    // An owner-drawn list without LBS_HASSTRINGS keeps lParam itself as the item's data, so a
    // plain number may stand where a string pointer would.
    SendMessage(hwnd, LB_ADDSTRING, 0, 1111);
    SendMessage(hwnd, LB_ADDSTRING, 0, 2222);
    SendMessage(hwnd, LB_SETCURSEL, 1, 0);
    // Drops the drawing caused by adding and selecting, so that the full repaint below yields
    // exactly one entry per item, in order.
    drawn.clear();
    InvalidateRect(hwnd, nullptr, TRUE);
    pump();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].itemID, 1u);
    EXPECT_EQ(drawn[1].itemData, 2222);
    EXPECT_EQ(drawn[1].rcItem.top, 30);
    EXPECT_TRUE(drawn[1].itemState & ODS_SELECTED);
    EXPECT_FALSE(drawn[0].itemState & ODS_SELECTED);
    // Without strings, searching compares the item data.
    EXPECT_EQ(SendMessage(hwnd, LB_FINDSTRING, 0xFFFF, 2222), 1);
    SendMessage(hwnd, LB_DELETESTRING, 0, 0);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].itemData, 1111);
    EXPECT_EQ(deleted[0].CtlID, 33);
    DestroyWindow(hwnd);
    // One notice came from LB_DELETESTRING and the second is for the item still in the list when
    // it is destroyed.
    EXPECT_EQ(deleted.size(), 2u) << "destroying tells of the items left";
    answer_with(nullptr);
}

TEST_F(ListBoxTest, OwnerSortsItemsWithoutStrings) {
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
        if (message != WM_COMPAREITEM) return false;
        const auto* c = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        *result = c->itemData1 < c->itemData2 ? -1 : (c->itemData1 > c->itemData2 ? 1 : 0);
        return true;
    });
    HWND hwnd = control("LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_SORT, {10, 10, 210, 190}, 1);
    // 30 goes in first, 10 is placed before it and 20 between the two, so insertion at the front
    // and in the middle are both decided by the parent's answers.
    for (LPARAM data : {30, 10, 20}) SendMessage(hwnd, LB_ADDSTRING, 0, data);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMDATA, 0, 0), 10);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMDATA, 1, 0), 20);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMDATA, 2, 0), 30);
    answer_with(nullptr);
}

TEST_F(ListBoxTest, DirListsFilesDirectoriesAndDrivesInTheWindowsForms) {
    // The same directory is reached in two ways: through this path for creating the files, and as
    // C:\LISTME by the attribute call and LB_DIR.
    const auto dir = drive_c("LISTME");
    std::filesystem::create_directories(dir / "SUBDIR");
    write_file(dir / "README.TXT", "x");
    write_file(dir / "NOTES.DOC", "y");
    write_file(dir / "LOCKED.TXT", "z");
    ASSERT_EQ(_dos_setfileattr("C:\\LISTME\\LOCKED.TXT", _A_RDONLY), 0u);
    struct Case {
        UINT attributes;
        std::vector<std::string> expected;
    };
    // The attributes add kinds of entry to the ordinary files, and DDL_EXCLUSIVE takes the
    // ordinary files away. The read-only file is listed even when only DDL_READWRITE is asked for,
    // while DDL_READONLY with DDL_EXCLUSIVE lists it alone. Names come out in lower case,
    // directories in brackets and drives as "[-c-]".
    const Case cases[] = {
        {DDL_READWRITE, {"locked.txt", "notes.doc", "readme.txt"}},
        // The character table sorts the brackets after the letters.
        {DDL_DIRECTORY, {"locked.txt", "notes.doc", "readme.txt", "[..]", "[subdir]"}},
        {DDL_DIRECTORY | DDL_EXCLUSIVE, {"[..]", "[subdir]"}},
        {DDL_READONLY | DDL_EXCLUSIVE, {"locked.txt"}},
        {DDL_DRIVES | DDL_EXCLUSIVE, {"[-a-]", "[-c-]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        HWND hwnd = list(LBS_SORT);
        const LRESULT last = SendMessage(hwnd, LB_DIR, c.attributes, text("C:\\LISTME\\*.*"));
        std::vector<std::string> got = items(hwnd);
        EXPECT_EQ(got, c.expected);
        EXPECT_GE(last, 0);
        DestroyWindow(hwnd);
    }
    HWND hwnd = list();
    // LB_DIR answers the index of the last item added: two files match, so 1. A directory that
    // does not exist and a null path both answer LB_ERR.
    EXPECT_EQ(SendMessage(hwnd, LB_DIR, DDL_READWRITE, text("C:\\LISTME\\*.TXT")), 1);
    EXPECT_EQ(SendMessage(hwnd, LB_DIR, DDL_READWRITE, text("C:\\NOWHERE\\*.*")), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_DIR, DDL_READWRITE, 0), LB_ERR);
}

TEST_F(ListBoxTest, IntegralHeightDropsAPartRowUnlessAskedNotTo) {
    // Neither window has a border, so the client height is the window's. If rows were 16 pixels
    // high, the 100 asked for would shrink to 96 here and stay 100 with LBS_NOINTEGRALHEIGHT.
    HWND trimmed = control("LISTBOX", "", 0, {10, 10, 110, 10 + 100}, 1);
    HWND kept = control("LISTBOX", "", LBS_NOINTEGRALHEIGHT, {120, 10, 220, 10 + 100}, 2);
    const int height = static_cast<int>(SendMessage(trimmed, LB_GETITEMHEIGHT, 0, 0));
    RECT r;
    GetClientRect(trimmed, &r);
    EXPECT_EQ(r.bottom % height, 0);
    GetClientRect(kept, &r);
    EXPECT_EQ(r.bottom, 100);
}

}  // namespace
}  // namespace velm::user_tests
