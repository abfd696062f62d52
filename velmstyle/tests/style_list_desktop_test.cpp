// The style list in the running stand-in, used as a person would: shown
// from Word's View menu, following the insertion point at each pass of its
// timer on the manual clock, applying styles, choosing what it lists.
#include "style_list_desktop.h"

#include <algorithm>

namespace {

using velmstyle_test::kPass;
using velmstyle_test::StyleListDesktop;
namespace ui = velmstyle_test::ui;

// The control ids in this block have to match the dialogs they belong to: GetDlgItem and
// ui::find_control look a control up by this number alone.
constexpr int kApply = 1001;
constexpr int kMacroCreate = 606;  // in Tools > Macro
constexpr int kMacroClose = 104;   // in a macro's window
// A zero-based position, not a command id, because view_item_state reads it with MF_BYPOSITION. An
// entry put in above it would make the tests read another item's state.
constexpr int kStyleItem = 6;  // "Style List" in Word's View menu

// Word is running and the style list is loaded but hidden when a test's body begins. A test that
// reads the list's entries calls show() first.
class StyleListTest : public StyleListDesktop {
protected:
    void SetUp() override {
        StyleListDesktop::SetUp();
        start_word();
        // The handle is 0 when Word's main window carries no dialog property. A fatal failure in
        // SetUp keeps the body from running, so the tests need not check the handles again.
        ASSERT_NE(list, 0) << "Word loaded the style list from its startup folder";
    }
    // Two paragraphs, the first a heading; the insertion point at the end.
    void type_heading_and_body() {
        // The \r ends the first paragraph. The style goes to the paragraph with the insertion
        // point, hence the way to the start before apply_style and back to the end afterwards.
        type_text("Title line\rBody text");
        go_to_start();
        apply_style("Heading 1");
        go_to_end();
    }
    // The menu item is a toggle, so calling this while the list is shown would hide it and fail
    // the assertion.
    void show() {
        choose_style_list_item();
        ASSERT_TRUE(IsWindowVisible(style_window));
    }
    // Reads the item while the View menu is really open, then leaves with two Escapes: the first
    // closes the popup, the second leaves the menu bar. With one alone, the next key would still
    // go to the menu.
    UINT view_item_state() {
        ui::press('V', false, false, /*alt=*/true);
        pump();
        const UINT state = GetMenuState(view_menu(), kStyleItem, MF_BYPOSITION);
        ui::press(VK_ESCAPE);
        ui::press(VK_ESCAPE);
        pump();
        return state;
    }
    // Opens the style window's "Show" menu with the keyboard, as its user would.
    HMENU open_show_menu() {
        // The click makes the style window the active one, so that Alt+S opens its menu and not
        // one of Word's.
        ui::click(style_window, POINT{20, -8});  // its caption
        ui::press('S', false, false, /*alt=*/true);
        pump();
        return GetSubMenu(GetMenu(style_window), 0);
    }
};

TEST_F(StyleListTest, TheWindowWaitsHiddenBesideWordWithItsMenuAndAWindowMenuForMovingAndSizing) {
    EXPECT_NE(GetModuleHandle("VELMSTYLE"), 0);
    EXPECT_FALSE(IsWindowVisible(style_window));
    EXPECT_EQ(GetWindow(style_window, GW_OWNER), main_window);
    EXPECT_EQ(static_cast<HWND>(GetProp(main_window, "VELMStyleListBox")), list);
    EXPECT_EQ(GetActiveWindow(), main_window) << "Word keeps the focus";
    char caption[32] = "";
    GetWindowText(style_window, caption, sizeof caption);
    EXPECT_STREQ(caption, "VELM Style");

    const HMENU system_menu = GetSystemMenu(style_window, FALSE);
    // GetMenuState answers -1 for an item that is not there, which tells commands taken out of the
    // menu from ones merely greyed.
    for (UINT gone : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE})
        EXPECT_EQ(GetMenuState(system_menu, gone, MF_BYCOMMAND), static_cast<UINT>(-1)) << gone;
    for (UINT kept : {SC_MOVE, SC_SIZE, SC_CLOSE})
        EXPECT_NE(GetMenuState(system_menu, kept, MF_BYCOMMAND), static_cast<UINT>(-1)) << kept;
    const HMENU show_menu = GetSubMenu(GetMenu(style_window), 0);
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(show_menu); ++i) {
        char text[32] = "";
        // A separator has no text, so it counts as the empty string in the third place of the
        // expected items.
        GetMenuString(show_menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.push_back(text);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"&Document", "&Template", "", "&All"}));

    // The list above the Apply button, in the whole client area; and again after sizing.
    for (int grow : {0, 60}) {
        // The first round moves the window to where it already is and checks the layout as made;
        // the second adds 60 to both width and height.
        SCOPED_TRACE(grow);
        const RECT outer = window_rect(style_window);
        MoveWindow(style_window, outer.left, outer.top, outer.right - outer.left + grow, outer.bottom - outer.top + grow,
                   TRUE);
        pump();
        RECT client{};
        GetClientRect(style_window, &client);
        const RECT list_rect = window_rect(list);
        const RECT apply_rect = window_rect(GetDlgItem(style_window, kApply));
        // window_rect gives screen coordinates, so the client area's corner is turned into screen
        // coordinates too before the two are compared.
        POINT origin{0, 0};
        ClientToScreen(style_window, &origin);
        EXPECT_EQ(list_rect.left - origin.x, 1);
        EXPECT_EQ(list_rect.top - origin.y, 1);
        EXPECT_EQ(list_rect.right - list_rect.left, client.right - 2);
        // One pixel stays free at the edges and between the controls. In a client area 300 high
        // the list runs from 1 to 279, which is 278 high, and the button from 280 to 299.
        EXPECT_EQ(list_rect.bottom - list_rect.top, client.bottom - 22);
        EXPECT_EQ(apply_rect.top - origin.y, client.bottom - 20);
        EXPECT_EQ(apply_rect.right - apply_rect.left, client.right - 2);
        EXPECT_EQ(apply_rect.bottom - apply_rect.top, 19);
    }
}

TEST_F(StyleListTest, WordsViewMenuShowsTheListFilledWithoutTakingTheFocusAndHidesItAgain) {
    EXPECT_EQ(view_item_state() & (MF_GRAYED | MF_CHECKED), 0u);
    show();
    // The "Show" property has to agree with what is on the screen, because the refresh pass goes
    // by it.
    EXPECT_EQ(GetProp(style_window, "Show"), 1);
    EXPECT_EQ(entries(), word_styles(0, 0)) << "the document's styles, filled at once";
    EXPECT_EQ(selected(), "Normal");
    EXPECT_EQ(GetActiveWindow(), main_window);
    EXPECT_EQ(GetFocus(), document_window);
    EXPECT_NE(view_item_state() & MF_CHECKED, 0u);
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "velmstyle_shown.png");

    choose_style_list_item();
    EXPECT_FALSE(IsWindowVisible(style_window));
    EXPECT_EQ(GetProp(style_window, "Show"), 0);
    EXPECT_EQ(view_item_state() & MF_CHECKED, 0u);

    // Closing the window from its window menu hides it too.
    show();
    // Alt+F4 goes to the active window. Without this click it would close Word instead of the
    // list.
    ui::click(style_window, POINT{20, -8});
    ui::press(VK_F4, false, false, /*alt=*/true);
    pump();
    // Closing only hides: the window must live on, since the handles kept in Word's properties
    // still name it and the menu item shows it again.
    EXPECT_TRUE(IsWindow(style_window));
    EXPECT_FALSE(IsWindowVisible(style_window));
}

TEST_F(StyleListTest, TheSelectionFollowsTheInsertionPointAtTheNextPass) {
    type_heading_and_body();
    // Starting in the heading makes the first selection differ from the one awaited after the
    // pass.
    go_to_start();
    show();
    EXPECT_EQ(selected(), "Heading 1");
    go_to_end();
    // Word itself must already report the new style; otherwise the unchanged selection below would
    // prove nothing.
    ASSERT_EQ(style_at_insertion_point(), "Normal");
    // The manual clock moves only by these calls, so 4999 ticks stop just short of the pass and
    // one more makes it due.
    advance(kPass - 1);
    EXPECT_EQ(selected(), "Heading 1") << "not before the pass";
    advance(1);
    EXPECT_EQ(selected(), "Normal");
    go_to_start();
    advance(kPass);
    EXPECT_EQ(selected(), "Heading 1");

    // A hidden list is left alone.
    choose_style_list_item();
    go_to_end();
    advance(kPass);
    EXPECT_EQ(selected(), "Heading 1");
    // Shown again, it catches up at once.
    show();
    EXPECT_EQ(selected(), "Normal");
}

TEST_F(StyleListTest, AMacroWindowInFrontShowsMacroTextAloneUntilTheDocumentIsBack) {
    type_heading_and_body();
    show();
    const std::vector<std::string> styles = entries();
    ui::press('T', false, false, /*alt=*/true);
    ui::press('M');
    pump();
    const HWND dialog = ui::find_by_caption("Macro");
    ASSERT_NE(dialog, 0);
    ui::type("Greet");
    ui::click(GetDlgItem(dialog, kMacroCreate), POINT{4, 4});
    pump();
    const HWND macro_window = ui::find_by_class("OpusMacro");
    ASSERT_NE(macro_window, 0);
    EXPECT_EQ(entries(), styles) << "not before the pass";
    advance(kPass);
    EXPECT_EQ(entries(), std::vector<std::string>{"Macro Text"});
    EXPECT_EQ(selected(), "Macro Text");
    // A second pass with the macro window still in front must not add the entry again.
    advance(kPass);
    EXPECT_EQ(entries(), std::vector<std::string>{"Macro Text"});

    ui::click(ui::find_control(macro_window, kMacroClose), POINT{4, 4});
    pump();
    ASSERT_EQ(ui::find_by_class("OpusMacro"), 0);
    advance(kPass);
    EXPECT_EQ(entries(), styles);
    EXPECT_EQ(selected(), "Normal");
}

TEST_F(StyleListTest, ANewStyleInTheDocumentRebuildsTheListAtTheNextPass) {
    type_text("Some text");
    show();
    const std::vector<std::string> before = entries();
    apply_style("List Bullet");
    const std::vector<std::string> after = word_styles(0, 0);
    // The pass rebuilds when the number of styles changes, so the test first makes sure that
    // applying the style really added one.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(entries(), before);
    advance(kPass);
    EXPECT_EQ(entries(), after);
    EXPECT_EQ(selected(), "List Bullet");
}

TEST_F(StyleListTest, WhileTheUserWorksInTheListPassesDoNotOverwriteTheSelection) {
    type_heading_and_body();
    show();
    const std::vector<std::string> shown = entries();
    const auto at = std::find(shown.begin(), shown.end(), "Heading 2");
    ASSERT_NE(at, shown.end());
    // entry_point counts rows from the top of the list, so the click lands on the right entry only
    // while the list is not scrolled.
    ui::click(list, entry_point(static_cast<int>(at - shown.begin())));
    ASSERT_EQ(GetFocus(), list);
    EXPECT_EQ(selected(), "Heading 2");
    EXPECT_EQ(style_at_insertion_point(), "Normal") << "a click only chooses";
    // The selection now differs from the style in the document, so a pass that did not stop for
    // the focus in the list would show here.
    advance(2 * kPass);
    EXPECT_EQ(selected(), "Heading 2");

    ui::click(document_window, POINT{400, 5});  // clear of the style window
    ASSERT_EQ(GetFocus(), document_window);
    advance(kPass);
    // The click may have moved the insertion point to another paragraph, so the expected name
    // comes from Word and is not written out.
    EXPECT_EQ(selected(), style_at_insertion_point());
}

TEST_F(StyleListTest, ADoubleClickOrApplyGivesWordTheStyleAndWithNothingSelectedNothingHappens) {
    type_heading_and_body();
    show();
    const std::vector<std::string> shown = entries();
    const int heading_2 = static_cast<int>(std::find(shown.begin(), shown.end(), "Heading 2") - shown.begin());
    ui::double_click(list, entry_point(heading_2));
    EXPECT_EQ(style_at_insertion_point(), "Heading 2");
    EXPECT_EQ(GetFocus(), document_window) << "the focus is back in Word";

    const int normal = static_cast<int>(std::find(shown.begin(), shown.end(), "Normal") - shown.begin());
    ui::click(list, entry_point(normal));
    ui::click(GetDlgItem(style_window, kApply), POINT{10, 5});
    EXPECT_EQ(style_at_insertion_point(), "Normal");

    // An index of -1 clears the selection, which Apply must then take as nothing to do.
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ui::click(GetDlgItem(style_window, kApply), POINT{10, 5});
    advance(1000);  // no second click within the double-click time
    // Rows count from 0, so with four entries this is row 5, below the last one: a double click on
    // the empty part of the list.
    ui::double_click(list, entry_point(static_cast<int>(shown.size()) + 1));
    EXPECT_EQ(selected(), "(none)");
    EXPECT_EQ(style_at_insertion_point(), "Normal");
}

TEST_F(StyleListTest, TheKeysMoveRoundTheListAndEnterApplies) {
    type_heading_and_body();
    show();
    SetActiveWindow(style_window);
    SetFocus(list);
    pump();
    ui::press(VK_TAB);
    pump();
    EXPECT_EQ(GetFocus(), GetDlgItem(style_window, kApply)) << "Tab moves to Apply";
    ui::press(VK_TAB);
    pump();
    EXPECT_EQ(GetFocus(), list);
    const std::vector<std::string> shown = entries();
    const int heading_2 = static_cast<int>(std::find(shown.begin(), shown.end(), "Heading 2") - shown.begin());
    // LB_SETCURSEL sends the dialog no notification, so the style can change only through the
    // Enter that follows.
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(heading_2), 0);
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(style_at_insertion_point(), "Heading 2") << "Enter presses the default button";
}

TEST_F(StyleListTest, TheShowMenuChoosesTheDocumentsOrTheTemplatesStylesWithOrWithoutAll) {
    type_text("Some text");
    apply_style("List Bullet");  // in the document, not in its template
    show();
    struct Choice {
        char key;
        short context;
        short all;
        bool document_checked, template_checked, all_checked;
    };
    // The rows build on each other and must keep their order: T turns to the template, A adds all,
    // D goes back to the document with all still on, and the second A turns all off.
    const Choice choices[] = {
        {'T', 1, 0, false, true, false},
        {'A', 1, 1, false, true, true},
        {'D', 0, 1, true, false, true},
        {'A', 0, 0, true, false, false},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.key);
        open_show_menu();
        ui::press(static_cast<BYTE>(choice.key));
        pump();
        EXPECT_EQ(entries(), word_styles(choice.context, choice.all));
        // The menu is opened a second time because its check marks are set as it opens.
        const HMENU menu = open_show_menu();
        EXPECT_EQ((GetMenuState(menu, 40001, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.document_checked);
        EXPECT_EQ((GetMenuState(menu, 40002, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.template_checked);
        EXPECT_EQ((GetMenuState(menu, 40003, MF_BYCOMMAND) & MF_CHECKED) != 0, choice.all_checked);
        ui::press(VK_ESCAPE);
        ui::press(VK_ESCAPE);
        pump();
    }
    // If the two lists were alike, the comparisons above would pass even with the choice of
    // context ignored.
    EXPECT_NE(word_styles(1, 0), word_styles(0, 0));
}

}  // namespace
