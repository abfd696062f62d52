// What open popups show: a text changed by a hook while the popup opens,
// check-mark pictures, and where TrackPopupMenu puts its popup.
#include <cstring>

#include "menu_test_support.h"

namespace velm::menus_tests {
namespace {

// WM_MENUSELECT says that the menu has closed with these flags and a menu handle of 0; the hook
// below tests for both.
constexpr WORD kClosed = 0xFFFF;
constexpr const char* kPlaceholder = "PLACEHOLDER1";
constexpr const char* kSuggestion = "a much longer suggestion for the word";

class MenuDrawingTest : public MenuTest {
protected:
    // Turns a COLORREF into the 0xRRGGBB form of the screen pixels by swapping red and blue; green
    // stays in the middle byte.
    std::uint32_t rgb(int index) const {
        const COLORREF c = GetSysColor(index);
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    // The rightmost x of a pixel in menu text colour on the row band of
    // item `n` (all items of one height), -1 for none.
    int rightmost_text(HWND popup, int n, int count) const {
        RECT r;
        GetWindowRect(popup, &r);
        // The popup has a border of one pixel on each side, so the items share the height less 2.
        // With three items in 62 pixels each is 20 high, and item 1 covers the rows 21 to 40 below
        // the top.
        const int item_height = (r.bottom - r.top - 2) / count;
        int right = -1;
        for (int y = r.top + 1 + n * item_height; y < r.top + 1 + (n + 1) * item_height; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x)
                if (screen_pixel(x, y) == rgb(COLOR_MENUTEXT)) right = std::max(right, x);
        return right;
    }
    // Counts the pixels of exactly this colour. The right and bottom edges are left out, as usual
    // for a RECT, and each comparison adds 0 or 1.
    int count_in(RECT area, std::uint32_t color) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) n += screen_pixel(x, y) == color;
        return n;
    }
    // Makes a bitmap of the check-mark size in one colour. The caller owns it and has to delete
    // it.
    HBITMAP solid_picture(COLORREF color) {
        const DWORD size = GetMenuCheckMarkDimensions();
        HDC screen = GetDC(0);
        // Made to match the screen, because a new memory DC holds a monochrome bitmap and a
        // picture made to match that would lose its colour.
        HBITMAP picture = CreateCompatibleBitmap(screen, LOWORD(size), HIWORD(size));
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, picture);
        HBRUSH brush = CreateSolidBrush(color);
        RECT all{0, 0, LOWORD(size), HIWORD(size)};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        // The picture has to leave this DC before it is used elsewhere, since a bitmap can be
        // selected into only one DC at a time.
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(0, screen);
        return picture;
    }
};

TEST_F(MenuDrawingTest, ATextTheHookWritesWhileThePopupOpensIsDrawnAndRestoredOnClose) {
    HMENU bar = CreateMenu(), popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 41, kPlaceholder);
    AppendMenu(popup, MF_STRING, 42, "&Check");
    AppendMenu(bar, MF_POPUP, popup, "&Word");
    const HWND owner = make_owner(bar);
    bool drawn_before_rewrite = false;
    // The add-in's way: rewrite on the popup message, restore on the close.
    in_hook([&](const CWPSTRUCT& m) {
        if (m.hwnd != owner) return;
        // The check on the handle keeps other popups out, so the rewrite happens only when this
        // one opens.
        if (m.message == WM_INITMENUPOPUP && m.wParam == popup) {
            // No popup may be on the screen yet: one shown before the hook's rewrite would have
            // been measured with the placeholder.
            drawn_before_rewrite = open_popup() != 0;
            // Passing the item's own identifier back keeps it at 41, so only the text changes. The
            // restore on closing does the same.
            ModifyMenu(popup, 0, MF_BYPOSITION | MF_STRING, GetMenuItemID(popup, 0), kSuggestion);
        }
        if (m.message == WM_MENUSELECT && LOWORD(static_cast<DWORD>(m.lParam)) == kClosed &&
            HIWORD(static_cast<DWORD>(m.lParam)) == 0)
            ModifyMenu(popup, 0, MF_BYPOSITION | MF_STRING, GetMenuItemID(popup, 0), kPlaceholder);
    });
    int rewritten_right = -1, other_right = -1;
    then([&] {
        const HWND shown = open_popup();
        ASSERT_NE(shown, 0);
        rewritten_right = rightmost_text(shown, 0, 2);
        other_right = rightmost_text(shown, 1, 2);
    });
    velm::testing::ui::click_screen(first_bar_item_point(owner));
    // The steps and the hook only record what they see, and the checks come after the click has
    // run its course.
    EXPECT_FALSE(drawn_before_rewrite);
    // "&Check" is short; the long suggestion reaches far further right.
    EXPECT_GT(rewritten_right, other_right + 100);
    char text[64];
    GetMenuString(popup, 0, text, sizeof text, MF_BYPOSITION);
    // Shows that the close message arrived as well, since only the hook's second part puts the old
    // text back.
    EXPECT_STREQ(text, kPlaceholder);
    EXPECT_EQ(GetMenuItemID(popup, 0), 41u);
}

TEST_F(MenuDrawingTest, CheckMarkPicturesAreDrawnForCheckedAndUncheckedItems) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING | MF_CHECKED, 1, "Red when checked");
    AppendMenu(popup, MF_STRING, 2, "Blue when unchecked");
    AppendMenu(popup, MF_STRING | MF_CHECKED, 3, "The system's mark");
    AppendMenu(popup, MF_STRING, 4, "Nothing");
    const HBITMAP red = solid_picture(RGB(255, 0, 0)), blue = solid_picture(RGB(0, 0, 255));
    // The picture for the unchecked state comes first, then the one for checked. Both items get
    // the same pair, so the check state alone decides: the first must show red and the second
    // blue.
    SetMenuItemBitmaps(popup, 0, MF_BYPOSITION, blue, red);
    SetMenuItemBitmaps(popup, 1, MF_BYPOSITION, blue, red);
    const HWND owner = make_owner(0);
    const DWORD mark = GetMenuCheckMarkDimensions();
    int red_first = 0, blue_first = 0, red_second = 0, blue_second = 0, text_third = 0, text_fourth = 0;
    then([&] {
        const HWND shown = open_popup();
        ASSERT_NE(shown, 0);
        RECT r;
        GetWindowRect(shown, &r);
        const int item_height = (r.bottom - r.top - 2) / 4;
        auto check_area = [&](int n) {
            const int top = r.top + 1 + n * item_height;
            // The strip at the left of a row: it starts inside the border and is 4 pixels wider
            // than the mark. With a mark 12 wide and a popup at x 100 it runs from 101 up to, but
            // not including, 117.
            return RECT{r.left + 1, top, r.left + 1 + LOWORD(mark) + 4, top + item_height};
        };
        red_first = count_in(check_area(0), 0xFF0000);
        blue_first = count_in(check_area(0), 0x0000FF);
        red_second = count_in(check_area(1), 0xFF0000);
        blue_second = count_in(check_area(1), 0x0000FF);
        text_third = count_in(check_area(2), rgb(COLOR_MENUTEXT));
        text_fourth = count_in(check_area(3), rgb(COLOR_MENUTEXT));
        queue_key(VK_ESCAPE);
    });
    // Returns only after the popup has closed, so the step that measures is set up before this
    // call and the checks follow it.
    EXPECT_TRUE(TrackPopupMenu(popup, TPM_LEFTALIGN, 100, 100, 0, owner, nullptr));
    // The picture must show in full, so the count has to equal its area, and one pixel of the
    // other colour would mean that the wrong picture was taken.
    const int whole = LOWORD(mark) * HIWORD(mark);
    EXPECT_EQ(red_first, whole);
    EXPECT_EQ(blue_first, 0);
    EXPECT_EQ(blue_second, whole);
    EXPECT_EQ(red_second, 0);
    EXPECT_GT(text_third, 5);  // the tick
    // An unchecked item without pictures leaves the strip empty, which also shows that no item
    // text reaches into it.
    EXPECT_EQ(text_fourth, 0);
    DestroyMenu(popup);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(MenuDrawingTest, ARightClickTracksAShortcutMenuThatSendsItsCommandToTheOwner) {
    HMENU shortcut = CreatePopupMenu();
    AppendMenu(shortcut, MF_STRING, 31, "Cu&t");
    AppendMenu(shortcut, MF_STRING, 32, "&Copy");
    AppendMenu(shortcut, MF_STRING, 33, "&Paste");
    POINT at{0, 0};
    answer_with([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message != WM_RBUTTONUP) return false;
        // The coordinates are signed 16-bit values: 0xFFF6 is -10 and must not become 65526.
        at = {static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
              static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
        // The message gives a client point, while TrackPopupMenu and the later check of the
        // popup's place use screen coordinates.
        ClientToScreen(hwnd, &at);
        // TPM_RIGHTBUTTON lets the right button choose items too, which the right click queued
        // below relies on.
        TrackPopupMenu(shortcut, TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd, nullptr);
        return true;
    });
    const HWND owner = make_owner(0);
    RECT placed{};
    then([&] {
        const HWND shown = open_popup();
        ASSERT_NE(shown, 0);
        GetWindowRect(shown, &placed);
        // Aims at item 1 of 3, "&Copy", so the command that reaches the owner is 32.
        queue_click(popup_item_point(shown, 1, 3), plat::user::MouseButton::Right);
    });
    velm::testing::ui::right_click(owner, {60, 50});
    EXPECT_EQ(placed.left, at.x);
    EXPECT_EQ(placed.top, at.y);
    ASSERT_EQ(recorded(WM_INITMENU).size(), 1u);
    EXPECT_EQ(recorded(WM_INITMENU)[0].wParam, shortcut);
    ASSERT_EQ(recorded(WM_INITMENUPOPUP).size(), 1u);
    EXPECT_EQ(recorded(WM_INITMENUPOPUP)[0].wParam, shortcut);
    const auto commands = recorded(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 32);
    // Zero here marks a command from a menu; a control would send its window handle.
    EXPECT_EQ(commands[0].lParam, 0);
    EXPECT_EQ(open_popup(), 0);
    DestroyMenu(shortcut);
}

TEST_F(MenuDrawingTest, TrackPopupMenuAlignsThePopupOnX) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "Somewhat wide item");
    const HWND owner = make_owner(0);
    struct Case {
        UINT flags;
        // Counted in half widths so that centring stays a whole number. For a popup 120 wide at x
        // 300 the left edge is 300 for left, 240 for centre and 180 for right.
        int expected_left_offset_in_widths_times_two;  // 0 left, -1 centre, -2 right
    };
    for (const Case c : {Case{TPM_LEFTALIGN, 0}, Case{TPM_CENTERALIGN, -1}, Case{TPM_RIGHTALIGN, -2}}) {
        SCOPED_TRACE(c.flags);
        RECT placed{};
        then([&] {
            GetWindowRect(open_popup(), &placed);
            queue_key(VK_ESCAPE);
        });
        EXPECT_TRUE(TrackPopupMenu(popup, c.flags, 300, 200, 0, owner, nullptr));
        const int w = placed.right - placed.left;
        EXPECT_GT(w, 0);
        // Half of an odd width is cut, so the edge may be off by one pixel.
        EXPECT_NEAR(placed.left, 300 + c.expected_left_offset_in_widths_times_two * w / 2, 1);
        EXPECT_EQ(placed.top, 200);
    }
    EXPECT_TRUE(recorded(WM_COMMAND).empty());
    DestroyMenu(popup);
}

TEST_F(MenuDrawingTest, HighlightedAndGreyItemsUseTheirSystemColours) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "&First");
    AppendMenu(popup, MF_STRING | MF_GRAYED, 2, "&Grey");
    const HWND owner = make_owner(0);
    int highlight = 0, grey_text = 0;
    // The two steps run in this order: the key moves the highlight to the first item, and only the
    // next step looks at the pixels.
    then([] { queue_key(VK_DOWN); });
    then([&] {
        const HWND shown = open_popup();
        RECT r;
        GetWindowRect(shown, &r);
        const int h = (r.bottom - r.top - 2) / 2;
        // Row 0 is searched for the highlight colour and row 1 for grey text, both inside the
        // border, so neither count can come from the other item.
        highlight = count_in({r.left + 1, r.top + 1, r.right - 1, r.top + 1 + h}, rgb(COLOR_HIGHLIGHT));
        grey_text = count_in({r.left + 1, r.top + 1 + h, r.right - 1, r.top + 1 + 2 * h}, rgb(COLOR_GRAYTEXT));
        queue_key(VK_ESCAPE);
    });
    TrackPopupMenu(popup, 0, 50, 50, 0, owner, nullptr);
    EXPECT_GT(highlight, 100);
    EXPECT_GT(grey_text, 5);
    DestroyMenu(popup);
}

// The first two items pair a short label with a long accelerator and the reverse. Their right ends
// can only agree if the part after the tab is aligned to the right, and 2 pixels are allowed for
// the different shapes of the last letters.
TEST_F(MenuDrawingTest, AcceleratorsAreRightAlignedAndMnemonicsUnderlined) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "A\tCtrl+Shift+O");
    AppendMenu(popup, MF_STRING, 2, "Longer label\tX");
    AppendMenu(popup, MF_STRING, 3, "&W");
    AppendMenu(popup, MF_STRING, 4, "W");
    const HWND owner = make_owner(0);
    int right_first = 0, right_second = 0, underlined = 0, plain = 0;
    then([&] {
        const HWND shown = open_popup();
        right_first = rightmost_text(shown, 0, 4);
        right_second = rightmost_text(shown, 1, 4);
        RECT r;
        GetWindowRect(shown, &r);
        const int h = (r.bottom - r.top - 2) / 4;
        // Rows 2 and 3 draw the same letter, with and without the mnemonic, so the extra pixels in
        // row 2 are the underline.
        underlined = count_in({r.left + 1, r.top + 1 + 2 * h, r.right - 1, r.top + 1 + 3 * h}, rgb(COLOR_MENUTEXT));
        plain = count_in({r.left + 1, r.top + 1 + 3 * h, r.right - 1, r.top + 1 + 4 * h}, rgb(COLOR_MENUTEXT));
    });
    TrackPopupMenu(popup, 0, 20, 20, 0, owner, nullptr);
    EXPECT_GT(right_first, 0);
    EXPECT_NEAR(right_first, right_second, 2);
    EXPECT_GT(underlined, plain);
    DestroyMenu(popup);
}

TEST_F(MenuDrawingTest, TheOwnerMeasuresAndDrawsOwnerDrawnItems) {
    constexpr UINT kDrawn = 7;
    constexpr LPARAM kData = 0x1234;
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "&Text");
    // For an owner-drawn item the text argument is a plain value, not a string. It comes back to
    // the owner as itemData.
    AppendMenu(popup, MF_OWNERDRAW, kDrawn, reinterpret_cast<LPCSTR>(kData));
    MEASUREITEMSTRUCT measured{};
    DRAWITEMSTRUCT drawn{};
    answer_with([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT*) {
        if (message == WM_MEASUREITEM) {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            // Copied before the size is filled in, so it holds what the owner was sent.
            measured = *m;
            m->itemWidth = 80;
            m->itemHeight = 30;
            return true;
        }
        if (message == WM_DRAWITEM) {
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            drawn = *d;
            HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
            FillRect(d->hDC, &d->rcItem, green);
            DeleteObject(green);
            return true;
        }
        return false;
    });
    const HWND owner = make_owner(0);
    RECT shown{};
    int green = 0;
    then([&] {
        GetWindowRect(open_popup(), &shown);
        // The drawn item is the last one: its 30 rows end just above the border row at the bottom.
        green = count_in({shown.left, shown.bottom - 31, shown.right, shown.bottom - 1}, 0x00FF00);
    });
    TrackPopupMenu(popup, 0, 50, 50, 0, owner, nullptr);
    EXPECT_EQ(measured.CtlType, ODT_MENU);
    EXPECT_EQ(measured.itemID, kDrawn);
    EXPECT_EQ(measured.itemData, kData);
    EXPECT_EQ(drawn.CtlType, ODT_MENU);
    EXPECT_EQ(drawn.itemID, kDrawn);
    EXPECT_EQ(drawn.itemAction, ODA_DRAWENTIRE);
    // For a menu this field holds the menu's handle and not a window's.
    EXPECT_EQ(drawn.hwndItem, popup);
    EXPECT_EQ(drawn.rcItem.bottom - drawn.rcItem.top, 30);
    EXPECT_GE(shown.right - shown.left, 80);
    // The measured width is a lower limit, since a popup may be wider than 80; the height is
    // exact, so at least 80 * 30 = 2400 pixels are green.
    EXPECT_GE(green, 80 * 30);
    DestroyMenu(popup);
}

TEST_F(MenuDrawingTest, AMenuBreakStartsASecondColumn) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "One");
    AppendMenu(popup, MF_STRING, 2, "Two");
    AppendMenu(popup, MF_STRING | MF_MENUBARBREAK, 3, "Three");
    AppendMenu(popup, MF_STRING, 4, "Four");
    // A popup with one column of two items gives the height to compare with. The break before
    // "Three" makes two columns of two, so the height must be the same and only the width may
    // grow.
    HMENU single = CreatePopupMenu();
    AppendMenu(single, MF_STRING, 1, "One");
    AppendMenu(single, MF_STRING, 2, "Two");
    const HWND owner = make_owner(0);
    RECT columns{}, one{};
    then([&] {
        GetWindowRect(open_popup(), &one);
        queue_key(VK_ESCAPE);
    });
    TrackPopupMenu(single, 0, 50, 50, 0, owner, nullptr);
    then([&] {
        const HWND shown = open_popup();
        GetWindowRect(shown, &columns);
        // The lower item of the right column is "Four".
        queue_click({columns.right - 10, columns.bottom - 4});
    });
    TrackPopupMenu(popup, 0, 50, 50, 0, owner, nullptr);
    pump();  // the command is posted
    EXPECT_EQ(columns.bottom - columns.top, one.bottom - one.top);
    EXPECT_GT(columns.right - columns.left, one.right - one.left);
    const auto commands = recorded(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 4);
    DestroyMenu(popup);
    DestroyMenu(single);
}

}  // namespace
}  // namespace velm::menus_tests
