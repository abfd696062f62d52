// The style list's life in the running stand-in: its start with the
// "Timer" setting, its placement from "Position", what it saves, and
// what is left when Word closes or the add-in is taken out.
#include "style_list_desktop.h"

namespace {

using velmstyle_test::kPass;
using velmstyle_test::StyleListDesktop;
namespace ui = velmstyle_test::ui;

class StyleListLifeTest : public StyleListDesktop {
protected:
    static constexpr int kAddinList = 301;
    static constexpr int kAddButton = 302;
    static constexpr int kRemoveButton = 303;
    static constexpr int kFileName = 1152;

    // Takes the add-in out and puts it back in Word's Templates and
    // Add-ins dialog, with the settings `between` sets in between.
    template <class Between>
    void load_again(Between between) {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('I');
        pump();
        const HWND dialog = ui::find_by_caption("Templates and Add-ins");
        ASSERT_NE(dialog, 0);
        ui::click(ui::find_control(dialog, kAddinList), POINT{10, 5});
        ui::click(ui::find_control(dialog, kRemoveButton), POINT{10, 5});
        pump();
        ASSERT_EQ(GetModuleHandle("VELMSTYLE"), 0);
        between();
        ui::click(ui::find_control(dialog, kAddButton), POINT{10, 5});
        pump();
        const HWND open = ui::find_by_caption("Add Template");
        ASSERT_NE(open, 0);
        SetDlgItemText(open, kFileName, "C:\\WINWORD\\STARTUP\\VELMSTYLE.WLL");
        ui::press(VK_RETURN);
        pump();
        ui::press(VK_ESCAPE);
        pump();
        ASSERT_FALSE(IsWindow(dialog));
        find_style_window();
        ASSERT_NE(style_window, 0);
    }
    bool deadlines_left() { return system().clock().next_deadline().has_value(); }
};

TEST_F(StyleListLifeTest, SavedPositionsPlaceTheWindowFromWordsCornerAndKeepItOnTheScreen) {
    start_word();
    const RECT initial = window_rect(style_window);
    const SIZE made{initial.right - initial.left, initial.bottom - initial.top};
    MoveWindow(main_window, 30, 40, 560, 400, TRUE);
    pump();
    struct Case {
        const char* position;
        RECT expected;
    };
    // Word at 30, 40 on a screen of 640 by 480.
    const Case cases[] = {
        {"10 20", {40, 60, 40 + made.cx, 60 + made.cy}},                   // the size it was made with
        {"0 0 0 0", {30, 40, 30 + made.cx, 40 + made.cy}},
        {"5000 5000 150 200", {490, 280, 640, 480}},                      // ends at the screen's edges
        {"-5000 -5000 150 200", {0, 0, 150, 200}},
        {"5000 5000", {640 - made.cx, 480 - made.cy, 640, 480}},
        {"garbage", {30, 40, 30 + made.cx, 40 + made.cy}},
        {"99999 99999 99999 99999", {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        load_again([&] { set("Position", c.position); });
        const RECT r = window_rect(style_window);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        EXPECT_FALSE(IsWindowVisible(style_window));
    }
}

TEST_F(StyleListLifeTest, ClosingWordSavesThePlaceAndTheChoiceAndTheNextStartTakesThemUp) {
    set("Context", "0");
    start_word();
    MoveWindow(main_window, 20, 10, 560, 400, TRUE);
    MoveWindow(style_window, 100, 70, 160, 220, TRUE);
    choose_style_list_item();
    ui::click(style_window, POINT{20, -8});  // its caption
    ui::press('S', false, false, /*alt=*/true);
    ui::press('T');
    pump();
    close_word();
    EXPECT_FALSE(IsWindow(style_window));
    EXPECT_EQ(setting("Position"), "80 60 160 220");
    EXPECT_EQ(setting("Context"), "1");
    EXPECT_EQ(setting("All"), "0");

    start_word();
    choose_style_list_item();
    const RECT r = window_rect(style_window);
    EXPECT_EQ(r.left, 80) << "Word starts at the screen's corner";
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.right - r.left, 160);
    EXPECT_EQ(r.bottom - r.top, 220);
    EXPECT_EQ(entries(), word_styles(1, 0)) << "the template's styles, as chosen last time";
}

TEST_F(StyleListLifeTest, ATimerOfNothingStopsTheStartAndLeavesNoTimerBehind) {
    for (const char* timer : {"0", "none", "-100"}) {
        SCOPED_TRACE(timer);
        set("Timer", timer);
        start_word();
        EXPECT_EQ(GetModuleHandle("VELMSTYLE"), 0);
        EXPECT_EQ(style_window, 0);
        // A timer left behind by the module that went would call into nothing.
        advance(3 * kPass);
        EXPECT_TRUE(IsWindow(main_window));
        ui::press('V', false, false, /*alt=*/true);
        pump();
        EXPECT_NE(GetMenuState(view_menu(), 6, MF_BYPOSITION) & MF_GRAYED, 0u) << "Style List is greyed";
        ui::press(VK_ESCAPE);
        ui::press(VK_ESCAPE);
        pump();
        close_word();
        EXPECT_FALSE(deadlines_left());
    }
}

TEST_F(StyleListLifeTest, TheTimerSettingSetsThePacesOfThePasses) {
    set("Timer", "65535");
    start_word();
    type_text("Some text");
    choose_style_list_item();
    apply_style("Heading 3");
    advance(kPass);
    EXPECT_EQ(selected(), "Normal");
    advance(65535 - kPass - 1);
    EXPECT_EQ(selected(), "Normal");
    advance(1);
    EXPECT_EQ(selected(), "Heading 3");
}

TEST_F(StyleListLifeTest, WordClosingBetweenPassesOrWhileOneIsDueLeavesNoWindowTimerOrPropertyBehind) {
    for (bool due : {false, true}) {
        SCOPED_TRACE(due);
        start_word();
        choose_style_list_item();
        advance(kPass - 1);
        // The pass falls due, and Word is asked to close before it takes it.
        if (due) system().clock().set_ticks(system().clock().ticks() + 1);
        const HWND word = main_window;
        close_word();
        EXPECT_FALSE(IsWindow(word));
        EXPECT_FALSE(IsWindow(style_window));
        EXPECT_EQ(GetModuleHandle("VELMSTYLE"), 0);
        EXPECT_FALSE(deadlines_left()) << "no timer outlives the add-in";
        advance(2 * kPass);
    }
}

TEST_F(StyleListLifeTest, TakingTheAddinOutSavesItsPlaceAndTakesItsWindowAndPropertiesAway) {
    start_word();
    MoveWindow(style_window, 200, 100, 150, 250, TRUE);
    choose_style_list_item();
    const HWND taken = style_window;
    load_again([&] {
        EXPECT_FALSE(IsWindow(taken));
        EXPECT_EQ(GetProp(main_window, "VELMStyleDialog"), 0);
        EXPECT_EQ(GetProp(main_window, "VELMStyleListBox"), 0) << "no handle of a list that is gone";
        EXPECT_EQ(setting("Position"), "200 100 150 250");
        // Word runs on without the add-in: a timer of its left behind would call into nothing.
        advance(2 * kPass);
    });
    const RECT r = window_rect(style_window);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 100);
    EXPECT_FALSE(IsWindowVisible(style_window)) << "made hidden again";
    // Its timer runs again: shown, the list follows Word.
    choose_style_list_item();
    type_text("Text");
    apply_style("Heading 2");
    advance(kPass);
    EXPECT_EQ(selected(), "Heading 2");
}

}  // namespace
