// The refresh pass, the refill and the style window's commands against a
// Word of the test's own, on windows made as the style window's template
// makes them: what Word is asked, what the list is sent, what it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_word.h"
#include "library_state.h"
#include "stand_in_windows.h"
#include "style_list.h"
#include "style_window.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

using velmstyle_test::fake_word;
namespace ui = velm::testing::ui;

// The messages the list box was sent, in order.
std::vector<UINT> g_list_messages;
// The list box's own procedure, kept by SetUp, to which counting_list hands on what it has noted.
FARPROC g_list_procedure = 0;

// Notes the message before passing it on, so the order is that of arrival. The tests' own
// questions to the list are noted as well.
LRESULT CALLBACK counting_list(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    g_list_messages.push_back(message);
    return CallWindowProc(g_list_procedure, list, message, wparam, lparam);
}

// Picks out the messages that alter entries or selection. LB_SETCURSEL counts even when it names
// the entry already selected, so a needless reselection is caught too.
bool changes_the_list(UINT message) {
    return message == LB_RESETCONTENT || message == LB_ADDSTRING || message == LB_SELECTSTRING ||
           message == LB_SETCURSEL || message == LB_DELETESTRING || message == LB_INSERTSTRING;
}

// The tests call the pass, the refill and the dialog procedure directly, with no timer and no Word
// running, so what is logged comes from the call just made.
class StyleListLogicTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        velmstyle_test::reset_fake_word();
        // The state is global and would carry one test's choice of styles into the next.
        velmstyle::state() = velmstyle::LibraryState{};
        velmstyle::state().hourglass = LoadCursor(0, IDC_WAIT);
        const velmstyle_test::StandInWindows windows = velmstyle_test::make_stand_in_windows();
        // make_stand_in_windows gives a list of 0 when a window class could not be registered; the
        // lines below need a real one.
        ASSERT_NE(windows.list, 0);
        word = windows.word;
        typing = windows.typing;
        window = windows.window;
        list = windows.list;
        // The old procedure must be read before it is replaced. Read afterwards, it would be
        // counting_list itself, which would then call itself without end.
        g_list_procedure = static_cast<FARPROC>(GetWindowLong(list, GWL_WNDPROC));
        SetWindowLong(list, GWL_WNDPROC, static_cast<LONG>(MakeProcInstance(counting_list, 0)));
        pump();
    }

    // Fills the list and forgets what that took.
    void fill() {
        // The refill asks Word and sends list messages of its own, so both logs are emptied to
        // leave only what the test does next.
        velmstyle::refill(window);
        forget_calls();
    }
    void forget_calls() {
        fake_word().calls.clear();
        g_list_messages.clear();
    }
    std::string selected() const { return velmstyle_test::selected_entry(list); }
    bool list_changed() const { return std::ranges::any_of(g_list_messages, changes_the_list); }
    void command(WPARAM id, WORD notification = 0) {
        PALTRADLGPROC(window, WM_COMMAND, id, MAKELPARAM(GetDlgItem(window, static_cast<int>(id)), notification));
    }

    HWND word = 0;
    HWND typing = 0;
    HWND window = 0;
    HWND list = 0;
};

TEST_F(StyleListLogicTest, APassWithNothingChangedAsksWordThreeThingsAndChangesNothingInTheList) {
    fill();
    ASSERT_EQ(ui::list_items(list), fake_word().styles);
    ASSERT_EQ(selected(), "Normal");
    for (const char* current : {"Normal", "NORMAL"}) {
        SCOPED_TRACE(current);
        fake_word().current = current;
        forget_calls();
        velmstyle::refresh_pass();
        // The exact list fixes both number and order: after the first question come the count,
        // 32801, and the style at the insertion point, 32802. No name is asked for again while the
        // count is unchanged.
        EXPECT_EQ(fake_word().calls, (std::vector<WORD>{32950, 32801, 32802}));
        EXPECT_FALSE(list_changed()) << "the selected entry already matches, ignoring case";
        EXPECT_EQ(selected(), "Normal");
    }
}

TEST_F(StyleListLogicTest, ThePassFollowsTheInsertionPointAndRebuildsWhenTheCountChanges) {
    fill();
    fake_word().current = "heading 2";
    velmstyle::refresh_pass();
    EXPECT_EQ(selected(), "Heading 2");
    // A prefix is enough: the first entry that begins with it is taken.
    fake_word().current = "Heading";
    // The selected "Heading 2" begins with this name as well. Landing on "Heading 1" shows that
    // the search starts at the top of the list and not at the selection.
    velmstyle::refresh_pass();
    EXPECT_EQ(selected(), "Heading 1");

    fake_word().styles.push_back("List Bullet");
    fake_word().current = "List Bullet";
    forget_calls();
    velmstyle::refresh_pass();
    EXPECT_EQ(ui::list_items(list), fake_word().styles);
    EXPECT_EQ(selected(), "List Bullet");
    // One LB_RESETCONTENT means one rebuild: the pass does not fill the list a second time to
    // select the new style.
    EXPECT_EQ(std::ranges::count(g_list_messages, LB_RESETCONTENT), 1);

    // A style taken away rebuilds the list as well.
    fake_word().styles.pop_back();
    fake_word().current = "Normal";
    forget_calls();
    velmstyle::refresh_pass();
    EXPECT_EQ(ui::list_items(list), fake_word().styles);
    EXPECT_EQ(selected(), "Normal");
    EXPECT_EQ(std::ranges::count(g_list_messages, LB_RESETCONTENT), 1);
}

TEST_F(StyleListLogicTest, AStyleTheListDoesNotHoldLeavesNoEntrySelected) {
    fill();
    fake_word().current = "Heading 2";
    velmstyle::refresh_pass();
    ASSERT_EQ(selected(), "Heading 2");
    // The insertion point moves into a style of the document while the list
    // shows another choice of styles.
    fake_word().current = "List Bullet";
    // The number of styles is unchanged, so the list is not rebuilt and the old selection has to
    // be cleared by the pass itself.
    velmstyle::refresh_pass();
    EXPECT_EQ(selected(), "(none)") << "the style of the last place is not shown as the current one";
    // Were "Heading 2" still selected, Apply would now give it to a paragraph the user had not
    // chosen it for.
    command(velmstyle::kApplyButton);
    EXPECT_TRUE(fake_word().applied.empty());
    fake_word().current = "Normal";
    velmstyle::refresh_pass();
    EXPECT_EQ(selected(), "Normal");
}

TEST_F(StyleListLogicTest, ThePassLeavesTheListAloneUnlessWordIsActiveAndTheListShownAndNotInUse) {
    fill();
    // Differs from the selected "Normal", so a pass that got through would change the selection.
    fake_word().current = "Heading 1";
    const HWND other =
        CreateWindow("StyleWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
    // Each value breaks one of the conditions for a pass and leaves the others met.
    enum class Hold { OtherProgramActive, NoStyleWindow, ListHidden, NoFocus, FocusInTheList };
    for (Hold hold : {Hold::OtherProgramActive, Hold::NoStyleWindow, Hold::ListHidden, Hold::NoFocus,
                      Hold::FocusInTheList}) {
        SCOPED_TRACE(static_cast<int>(hold));
        // Both properties are set anew in every round, which undoes what the round before had
        // broken.
        SetProp(word, velmstyle::kDialogProperty, hold == Hold::NoStyleWindow ? 0 : window);
        SetProp(window, velmstyle::kShowProperty, hold == Hold::ListHidden ? 0 : 1);
        SetActiveWindow(word);
        SetFocus(hold == Hold::OtherProgramActive ? other : hold == Hold::FocusInTheList ? list : typing);
        // Done after the line above, so that Word's window stays active and only the focus is
        // missing.
        if (hold == Hold::NoFocus) SetFocus(0);
        forget_calls();
        velmstyle::refresh_pass();
        // The pass gives up before its first question, so Word is not disturbed while there is
        // nothing to refresh.
        EXPECT_TRUE(fake_word().calls.empty());
        EXPECT_EQ(selected(), "Normal");
    }
}

TEST_F(StyleListLogicTest, FailedCallsLeaveTheListAsItWas) {
    fill();
    // Word now has five styles and the list four, but with the count failing neither the pass nor
    // the refill may touch the entries.
    fake_word().styles.push_back("List Bullet");
    fake_word().count_fails = true;
    velmstyle::refresh_pass();
    velmstyle::refill(window);
    EXPECT_EQ(ui::list_items(list).size(), 4u);
    EXPECT_EQ(GetCapture(), 0) << "the refill let the mouse go";
    // The cursor belongs to the window class, so an hourglass left behind would show over other
    // list boxes of that class too.
    EXPECT_EQ(static_cast<HCURSOR>(GetClassWord(list, GCW_HCURSOR)), LoadCursor(0, IDC_ARROW));

    fake_word().count_fails = false;
    fake_word().current_fails = true;
    velmstyle::refresh_pass();
    // The count is known again and differs, four against five, so the list is rebuilt although the
    // current style cannot be asked.
    EXPECT_EQ(ui::list_items(list).size(), 5u);
    EXPECT_EQ(selected(), "(none)") << "no style at the insertion point, no selection";
    SendMessage(list, LB_SETCURSEL, 1, 0);
    // This time the counts agree, so nothing is rebuilt and, with no name to go by, the selection
    // set by hand stays.
    velmstyle::refresh_pass();
    EXPECT_EQ(selected(), "Heading 1");

    // A name Word does not give still takes its place, so that the count
    // matches and the next pass does not rebuild again.
    fake_word().current_fails = false;
    fake_word().names_fail = true;
    fake_word().styles.push_back("Title");
    velmstyle::refresh_pass();
    // The sixth style brings a rebuild in which no name is given, hence six empty entries.
    EXPECT_EQ(ui::list_items(list), std::vector<std::string>(6, ""));
    forget_calls();
    velmstyle::refresh_pass();
    EXPECT_EQ(std::ranges::count(g_list_messages, LB_RESETCONTENT), 0);
}

TEST_F(StyleListLogicTest, AMacroWindowShowsMacroTextAloneUntilItIsLeft) {
    fill();
    fake_word().macro_window = true;
    velmstyle::refresh_pass();
    EXPECT_EQ(ui::list_items(list), std::vector<std::string>{"Macro Text"});
    EXPECT_EQ(selected(), "Macro Text");
    forget_calls();
    velmstyle::refresh_pass();
    EXPECT_FALSE(list_changed()) << "the entry in place is not made again";
    // Neither the count nor a style name is asked for while the macro window is in front.
    EXPECT_EQ(fake_word().calls, (std::vector<WORD>{32950, 32950}));

    fake_word().macro_window = false;
    velmstyle::refresh_pass();
    EXPECT_EQ(ui::list_items(list), fake_word().styles);
    EXPECT_EQ(selected(), "Normal");
}

TEST_F(StyleListLogicTest, ANameLongerThanTheCurrentStylesRoomStillMatchesItsEntry) {
    const std::string long_name = "Letter " + std::string(200, 'x');
    // The long name has 207 characters. The third entry shares its first 127 and parts from it at
    // the 128th, so a name cut after 127 fits both, and the earlier entry must win.
    fake_word().styles = {"Normal", long_name, long_name.substr(0, 127) + "y"};
    fake_word().current = long_name;
    fill();
    EXPECT_EQ(selected(), long_name);
    velmstyle::refresh_pass();
    // Comparing the cut name with the full entry must still count as a match, or each pass would
    // select it again.
    EXPECT_FALSE(list_changed());
    EXPECT_EQ(selected(), long_name);
}

TEST_F(StyleListLogicTest, ApplyAndADoubleClickSendTheSelectedStyleAndNothingWithoutOne) {
    fill();
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    command(velmstyle::kApplyButton);
    command(velmstyle::kStyleList, LBN_DBLCLK);
    EXPECT_TRUE(fake_word().applied.empty());
    // Checks the command itself, so that an apply sent with an empty name would be noticed too.
    EXPECT_EQ(std::ranges::count(fake_word().calls, 33043), 0);

    SendMessage(list, LB_SETCURSEL, 1, 0);
    command(velmstyle::kStyleList, LBN_SELCHANGE);
    EXPECT_TRUE(fake_word().applied.empty()) << "choosing an entry alone applies nothing";
    command(velmstyle::kApplyButton);
    SendMessage(list, LB_SETCURSEL, 2, 0);
    command(velmstyle::kStyleList, LBN_DBLCLK);
    EXPECT_EQ(fake_word().applied, (std::vector<std::string>{"Heading 1", "Heading 2"}));
    EXPECT_EQ(GetFocus(), word) << "the focus went back to Word's window";
}

TEST_F(StyleListLogicTest, TheShowMenuChoosesWhichStylesAndChecksTheChoice) {
    fill();
    const HMENU menu = CreatePopupMenu();
    for (UINT id : {velmstyle::kShowDocument, velmstyle::kShowTemplate, velmstyle::kShowAll})
        AppendMenu(menu, MF_STRING, id, "item");
    // Plays the opening of the menu, which sets the marks, then reads them in the order document,
    // template, all: "-xx" is the template with all.
    auto checked = [&] {
        PALTRADLGPROC(window, WM_INITMENUPOPUP, menu, MAKELPARAM(0, FALSE));
        std::string marks;
        for (UINT id : {velmstyle::kShowDocument, velmstyle::kShowTemplate, velmstyle::kShowAll})
            marks += (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) ? 'x' : '-';
        return marks;
    };
    struct Step {
        UINT command;
        short context;
        short all;
        const char* checks;
    };
    // Each step starts from the state the one before left, so the second kShowAll turns off what
    // the first turned on.
    const Step steps[] = {
        {velmstyle::kShowTemplate, 1, 0, "-x-"},
        {velmstyle::kShowAll, 1, 1, "-xx"},
        {velmstyle::kShowDocument, 0, 1, "x-x"},
        {velmstyle::kShowAll, 0, 0, "x--"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.checks);
        // The added style makes the list out of date, so the comparison below fails unless the
        // command refills it.
        fake_word().styles.push_back("Style " + std::to_string(step.command));
        forget_calls();
        command(step.command);
        EXPECT_EQ(velmstyle::state().context, step.context);
        EXPECT_EQ(velmstyle::state().all, step.all);
        EXPECT_EQ(ui::list_items(list), fake_word().styles) << "the choice refills the list";
        EXPECT_EQ(checked(), step.checks);
    }
    // The system menu's opening checks nothing.
    CheckMenuItem(menu, velmstyle::kShowAll, MF_BYCOMMAND | MF_CHECKED);
    // The state says that all is off by now, so if this opening were handled like the Show menu's,
    // the mark just set would be cleared.
    PALTRADLGPROC(window, WM_INITMENUPOPUP, menu, MAKELPARAM(0, TRUE));
    EXPECT_TRUE(GetMenuState(menu, velmstyle::kShowAll, MF_BYCOMMAND) & MF_CHECKED);
    // The menu was never attached to a window, so no window destroys it with itself.
    DestroyMenu(menu);
}

}  // namespace
