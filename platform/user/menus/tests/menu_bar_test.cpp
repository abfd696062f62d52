// The menu bar in the frame: the room it takes, hit testing, painting,
// SetMenu and DrawMenuBar, and menus loaded from a module's resources.
#include <filesystem>

#include "menu_test_support.h"

namespace velm::menus_tests {
namespace {

class MenuBarTest : public MenuTest {
protected:
    static int client_height(HWND hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        return r.bottom;
    }
    // The items get the commands 100, 101 and so on. The bar belongs to the caller until a window
    // takes it.
    static HMENU bar_with(int items) {
        HMENU bar = CreateMenu();
        for (int i = 0; i < items; ++i) AppendMenu(bar, MF_STRING, 100 + i, "&Item");
        return bar;
    }
    // A COLORREF keeps red in its low byte, while the screen pixels are read as 0xRRGGBB, so red
    // and blue change places: 0x0000FF becomes 0xFF0000.
    std::uint32_t rgb(int index) const {
        const COLORREF c = GetSysColor(index);
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
};

// Three short items fit in one row, so the client area loses exactly SM_CYMENU and gets it back
// when the bar is taken off.
TEST_F(MenuBarTest, TheBarTakesOneRowOfTheFrameUntilItIsTakenAway) {
    const HWND plain = make_owner(0);
    const int without = client_height(plain);
    const HMENU bar = bar_with(3);
    ASSERT_TRUE(SetMenu(plain, bar));
    EXPECT_EQ(GetMenu(plain), bar);
    EXPECT_EQ(client_height(plain), without - GetSystemMetrics(SM_CYMENU));
    const POINT on_bar = first_bar_item_point(plain);
    // WM_NCHITTEST carries a screen point, so the point goes in without conversion to client
    // coordinates.
    EXPECT_EQ(SendMessage(plain, WM_NCHITTEST, 0, MAKELPARAM(on_bar.x, on_bar.y)), HTMENU);
    pump();
    // Painted in the menu colour, with the item text on it.
    EXPECT_EQ(screen_pixel(on_bar.x + 60, on_bar.y), rgb(COLOR_MENU));
    ASSERT_TRUE(SetMenu(plain, 0));
    EXPECT_EQ(client_height(plain), without);
    EXPECT_EQ(GetMenu(plain), 0);
    // A bar that was taken off no longer goes with its window, so the test destroys it itself.
    DestroyMenu(bar);
}

// Globals, because a window procedure gets no pointer to the test. HIWORD gives 0 to 65535, so -1
// can only mean that no WM_SIZE has arrived.
int g_sized_height = -1;
FARPROC g_previous_procedure = 0;

// WM_SIZE packs the client width in the low word and the height in the high word. Each message
// still goes on to the previous procedure, so the window behaves as before.
LRESULT CALLBACK record_size(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_SIZE) g_sized_height = HIWORD(static_cast<DWORD>(lparam));
    return CallWindowProc(g_previous_procedure, hwnd, message, wparam, lparam);
}

TEST_F(MenuBarTest, SettingTheBarTellsTheWindowItsNewClientSize) {
    const HWND plain = make_owner(0);
    g_previous_procedure = static_cast<FARPROC>(
        SetWindowLong(plain, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(record_size, 0))));
    // Reset after the subclassing, so that the value checked below comes from the SetMenu call and
    // not from an earlier message.
    g_sized_height = -1;
    const HMENU bar = bar_with(2);
    ASSERT_TRUE(SetMenu(plain, bar));
    EXPECT_EQ(g_sized_height, client_height(plain)) << "WM_SIZE follows the frame change";
    // The old procedure goes back before the bar comes off, so the size change of the cleanup is
    // not recorded.
    SetWindowLong(plain, GWL_WNDPROC, static_cast<LONG>(g_previous_procedure));
    SetMenu(plain, 0);
    DestroyMenu(bar);
}

// The bar grows from 2 to 22 items, too many for one row of a window 300 wide. Appending alone
// leaves the frame as it was; after DrawMenuBar the client area must have lost at least one more
// row.
TEST_F(MenuBarTest, DrawMenuBarTakesInNewItemsThatWrapToMoreRows) {
    const HMENU bar = bar_with(2);
    const HWND owner = make_owner(bar, WS_OVERLAPPEDWINDOW, {0, 0, 300, 300});
    const int one_row = client_height(owner);
    for (int i = 0; i < 20; ++i) AppendMenu(bar, MF_STRING, 200 + i, "&More");
    EXPECT_EQ(client_height(owner), one_row);  // not before DrawMenuBar
    DrawMenuBar(owner);
    EXPECT_LE(client_height(owner), one_row - GetSystemMetrics(SM_CYMENU));
}

TEST_F(MenuBarTest, AWindowTakesItsMenuAndItsSystemMenuAlongWhenItGoes) {
    HMENU bar = CreateMenu(), popup = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, popup, "&File");
    const HWND owner = make_owner(bar);
    // Asking with FALSE gives the window a copy of its own. Without this call it would open the
    // shared default, which must outlive it.
    const HMENU system_copy = GetSystemMenu(owner, FALSE);
    const HMENU kept = CreateMenu();
    const HWND keeper = make_owner(kept);
    ASSERT_TRUE(SetMenu(keeper, 0));  // taken off first, so it stays
    DestroyWindow(owner);
    DestroyWindow(keeper);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_FALSE(IsMenu(system_copy));
    EXPECT_TRUE(IsMenu(kept));
    DestroyMenu(kept);
}

// 0x7777 serves as a handle that names neither a menu nor a window, so each argument of SetMenu is
// refused in turn.
TEST_F(MenuBarTest, OnlyTopLevelWindowsTakeMenus) {
    const HWND owner = make_owner(0);
    // For a child window the menu argument of CreateWindow is its identifier, here 7, and not a
    // menu handle.
    const HWND child = CreateWindow(kOwnerClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, owner, 7, 0, nullptr);
    const HMENU bar = bar_with(1);
    EXPECT_FALSE(SetMenu(child, bar));
    EXPECT_EQ(GetMenu(child), 0);
    EXPECT_FALSE(SetMenu(owner, 0x7777));
    EXPECT_FALSE(SetMenu(0x7777, bar));
    EXPECT_EQ(GetMenu(0x7777), 0);
    DestroyMenu(bar);
}

// Marks item 0 by position and unmarks it by its command, 100, which is the same item. Each change
// is checked by a pixel beside the text as well, and position 9 fails because the bar has two
// items.
TEST_F(MenuBarTest, HiliteMenuItemMarksABarItem) {
    const HMENU bar = bar_with(2);
    const HWND owner = make_owner(bar);
    const POINT on_bar = first_bar_item_point(owner);
    EXPECT_TRUE(HiliteMenuItem(owner, bar, 0, MF_BYPOSITION | MF_HILITE));
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, MF_HILITE);
    EXPECT_EQ(screen_pixel(on_bar.x - 8, on_bar.y), rgb(COLOR_HIGHLIGHT));
    EXPECT_TRUE(HiliteMenuItem(owner, bar, 100, MF_BYCOMMAND | MF_UNHILITE));
    EXPECT_EQ(screen_pixel(on_bar.x - 8, on_bar.y), rgb(COLOR_MENU));
    EXPECT_FALSE(HiliteMenuItem(owner, bar, 9, MF_BYPOSITION | MF_HILITE));
}

// The item has no popup to open, so the click itself ends in WM_COMMAND with 100, the first
// identifier that bar_with gives.
TEST_F(MenuBarTest, AClickOnACommandOfTheBarChoosesIt) {
    const HMENU bar = bar_with(1);
    const HWND owner = make_owner(bar);
    velm::testing::ui::click_screen(first_bar_item_point(owner));
    const auto commands = recorded(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 100);
}

// The library the tests' CMake file builds beside the other test modules.
class LoadedMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        const std::filesystem::path file = VELM_MENU_TEST_MODULE;
        // A skip in SetUp keeps the test body from running, but TearDown still runs; that is why
        // library_ starts as 0.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "the menu test library is not built: " << file;
        std::filesystem::create_directories(drive_c("TEST"));
        // With no options copy_file reports an error when the target exists, so each test has to
        // start without this file on its drive.
        std::filesystem::copy_file(file, drive_c("TEST/MENUTEST.DLL"));
        library_ = LoadLibrary("C:\\TEST\\MENUTEST.DLL");
        ASSERT_GE(library_, 32);
    }
    void TearDown() override {
        // LoadLibrary answers an error code below 32 on failure, so only values from 32 up are
        // modules to free.
        if (library_ >= 32) FreeLibrary(library_);
        MenuTest::TearDown();
    }
    // The buffer starts as zeros, so an item without text gives an empty string.
    static std::string text_of(HMENU menu, int position) {
        char text[64] = {};
        GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
        return text;
    }
    HINSTANCE library_ = 0;
};

TEST_F(LoadedMenuTest, AMenuResourceBecomesABarWithItsPopupsAndStates) {
    const HMENU bar = LoadMenu(library_, "MainMenu");
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(text_of(bar, 0), "&File");
    EXPECT_EQ(GetMenuItemID(bar, 2), 300u);
    EXPECT_EQ(GetMenuState(bar, 2, MF_BYPOSITION), MF_HELP);
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(text_of(file, 0), "&Open...\tCtrl+O");
    EXPECT_EQ(GetMenuItemID(file, 0), 100u);
    EXPECT_EQ(GetMenuState(file, 101, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(file, 2), 0u);
    const HMENU recent = GetSubMenu(file, 3);
    ASSERT_NE(recent, 0);
    // For a popup item the high byte holds the number of items inside, here 2, and the low byte
    // the flags.
    EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(recent, 110, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuState(recent, 111, MF_BYCOMMAND), MF_DISABLED);
    EXPECT_EQ(GetMenuState(GetSubMenu(bar, 1), 201, MF_BYCOMMAND), MF_MENUBARBREAK);
    EXPECT_TRUE(DestroyMenu(bar));
    // The recent popup sits two levels below the bar, so this shows that destroying reaches
    // through every level.
    EXPECT_FALSE(IsMenu(recent));
}

TEST_F(LoadedMenuTest, NumberedAndMissingMenus) {
    // An integer name and the string "#7" mean the same resource, so both must load the same
    // one-item menu.
    for (LPCSTR name : {MAKEINTRESOURCE(7), static_cast<LPCSTR>("#7")}) {
        const HMENU menu = LoadMenu(library_, name);
        ASSERT_NE(menu, 0);
        EXPECT_EQ(GetMenuItemCount(menu), 1);
        EXPECT_EQ(GetMenuItemID(menu, 0), 1u);
        DestroyMenu(menu);
    }
    EXPECT_EQ(LoadMenu(library_, "NoSuchMenu"), 0);
    EXPECT_EQ(LoadMenu(library_, MAKEINTRESOURCE(8)), 0);
    EXPECT_EQ(LoadMenu(0x7777, "MainMenu"), 0);
}

// The class only names the resource; each window created without a menu of its own gets a bar
// loaded from the class's module.
TEST_F(LoadedMenuTest, AWindowOfAClassWithAMenuNameStartsWithThatMenu) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = library_;
    wc.lpszMenuName = "MainMenu";
    wc.lpszClassName = "WithMenu";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND window = CreateWindow("WithMenu", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, 0, library_, nullptr);
    const HMENU bar = GetMenu(window);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    // A menu given to CreateWindow wins over the class's.
    const HMENU own = CreateMenu();
    const HWND second = CreateWindow("WithMenu", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, 0, own, library_, nullptr);
    EXPECT_EQ(GetMenu(second), own);
    // The windows go before the class, because UnregisterClass fails while a window of the class
    // exists. Their bars go with them.
    DestroyWindow(window);
    DestroyWindow(second);
    UnregisterClass("WithMenu", library_);
}

TEST_F(LoadedMenuTest, ALoadedBarIsTrackedLikeABuiltOne) {
    const HMENU bar = LoadMenu(library_, "MainMenu");
    make_owner(bar);
    // Set up before the key press that opens the menu. Return then chooses the item the popup
    // opens on, whose command is 100.
    then([] { queue_key(VK_RETURN); });
    velm::testing::ui::press('F', false, false, true);  // File opens on Open...
    const auto commands = recorded(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 100);
}

TEST_F(MenuBarTest, LoadMenuIndirectReadsATemplateInMemoryAndRefusesABadOne) {
    // A popup "A" holding "one" (5) and, last, a separator.
    const BYTE good[] = {0, 0, 0, 0, 0x90, 0x00, 'A', 0, 0x00, 0x00, 5, 0, 'o', 'n', 'e', 0, 0x80, 0x00, 0, 0, 0};
    const HMENU menu = LoadMenuIndirect(good);
    ASSERT_NE(menu, 0);
    const HMENU popup = GetSubMenu(menu, 0);
    ASSERT_EQ(GetMenuItemCount(popup), 2);
    EXPECT_EQ(GetMenuItemID(popup, 0), 5u);
    EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), MF_SEPARATOR);
    DestroyMenu(menu);
    const BYTE unknown_version[] = {1, 0, 0, 0, 0x80, 0x00, 1, 0, 'x', 0};
    // A refused template answers 0, as a null pointer does, so there is no menu to destroy
    // afterwards.
    EXPECT_EQ(LoadMenuIndirect(unknown_version), 0);
    EXPECT_EQ(LoadMenuIndirect(nullptr), 0);
}

}  // namespace
}  // namespace velm::menus_tests
