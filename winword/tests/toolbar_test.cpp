// The program's toolbars as the add-ins reach them through the command
// entry point, and as the user sees them on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "testing/ui.h"
#include "toolbar_fixture.h"

namespace winword_tests {
namespace {

namespace ui = velm::testing::ui;

// Numbers and positions start at 1 in the commands but at 0 in the vectors here, so `standard[3]`
// is position 4, the space that other tests refer to.
TEST_F(ToolbarTest, ToolbarsAreCountedAndNamedWithTheirPositionsAndSpaces) {
    const short count = number(33173);
    ASSERT_GE(count, 4);
    std::vector<std::string> names;
    for (short n = 1; n <= count; ++n) names.push_back(text(33174, {n}));
    EXPECT_EQ(names[0], "Standard");
    EXPECT_EQ(names[1], "Formatting");
    for (std::size_t i = 2; i < names.size(); ++i) {
        EXPECT_FALSE(names[i].empty());
        // A toolbar that is not shown is not found among the main window's children, so 0 stands
        // for hidden.
        EXPECT_EQ(toolbar_window(names[i]), 0) << names[i] << " is hidden at first";
    }
    EXPECT_NE(toolbar_window("Standard"), 0);
    EXPECT_NE(toolbar_window("Formatting"), 0);

    const std::vector<std::string> standard = commands_of("Standard");
    ASSERT_GT(standard.size(), 10u);
    EXPECT_EQ(standard.front(), "FileNew");
    EXPECT_EQ(standard[1], "FileOpen");
    EXPECT_EQ(standard[3], "") << "a space between the groups";
    EXPECT_EQ(number(33241, {"standard"}), static_cast<short>(standard.size())) << "names without regard to case";
    const std::vector<std::string> formatting = commands_of("Formatting");
    EXPECT_EQ(formatting[0], "Style") << "the style box";
    EXPECT_EQ(formatting[1], "Font") << "the font box";
    EXPECT_EQ(formatting[2], "FontSize") << "the size box";
}

// Command 33170 copies a button's picture to the clipboard and 33169 pastes the clipboard onto a
// button. The test goes round in a circle: what the screen shows must equal what is copied, and
// what is pasted must show on the screen.
TEST_F(ToolbarTest, AButtonsPictureCopiedOutAndPastedOntoAnotherIsShownThere) {
    const Picture new_button = on_screen("Standard", 1);
    const Picture open_button = on_screen("Standard", 2);
    // If the two pictures were alike to begin with, the paste below would prove nothing.
    ASSERT_NE(new_button, open_button);

    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    int width = 0, height = 0;
    const Picture copied = clipboard_picture(&width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(copied, new_button) << "the clipboard holds what the button shows";

    ASSERT_EQ(call(33169, {"Standard", 2}), 0);
    pump();
    EXPECT_EQ(on_screen("Standard", 2), new_button) << "the second button shows the first one's picture";

    put_picture(16, 15, RGB(255, 0, 0));
    ASSERT_EQ(call(33169, {"Standard", 2}), 0);
    pump();
    const Picture red = on_screen("Standard", 2);
    // Index 1 is the second pixel of the top row, beside the diagonal; index 16 + 1 is the second
    // pixel of the second row, on it.
    EXPECT_EQ(red[1], kRed);
    EXPECT_EQ(red[16 + 1], 0x000000u) << "the diagonal";
    ASSERT_EQ(call(33170, {"Standard", 2}), 0);
    EXPECT_EQ(clipboard_picture(), red) << "copied out again as it shows";
}

TEST_F(ToolbarTest, APictureOfAnotherSizeIsFittedToTheButton) {
    // Twice the button's size both ways, so each pixel of the button stands for a 2 by 2 block.
    // The block for pixel 1 covers columns 2 and 3 of rows 0 and 1, which miss the diagonal, so it
    // stays red.
    put_picture(32, 30, RGB(255, 0, 0));
    ASSERT_EQ(call(33169, {"Standard", 1}), 0);
    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    int width = 0, height = 0;
    const Picture copied = clipboard_picture(&width, &height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(copied[1], kRed);
}

TEST_F(ToolbarTest, ASpaceOrABoxPutsNoPictureOnTheClipboard) {
    for (auto [toolbar, position] : {std::pair{"Standard", 4}, std::pair{"Formatting", 1}}) {
        // Puts a real picture on the clipboard first in each round, so that finding it empty shows
        // the refused copy cleared it.
        ASSERT_EQ(call(33170, {"Standard", 1}), 0);
        EXPECT_NE(call(33170, {toolbar, position}), 0) << toolbar << " " << position;
        EXPECT_TRUE(clipboard_picture().empty()) << "no earlier picture passes for its own";
    }
}

TEST_F(ToolbarTest, ButtonsAreInsertedAndRemovedAtTheFirstAMiddleAndTheLastPosition) {
    const std::vector<std::string> before = commands_of("Standard");
    const short count = static_cast<short>(before.size());
    // One past the last item is allowed for an insertion and appends the button.
    for (short position : {short{1}, short{5}, static_cast<short>(count + 1)}) {
        ASSERT_EQ(call(33141, {"Standard", position, 1, "EditSelectAll", 1}), 0) << position;
        std::vector<std::string> expected = before;
        // The iterator counts from 0, so position 5 goes in before element 4.
        expected.insert(expected.begin() + (position - 1), "EditSelectAll");
        EXPECT_EQ(commands_of("Standard"), expected) << "inserted at " << position;
        ASSERT_EQ(call(33140, {"Standard", position}), 0) << position;
        // Each round must leave the toolbar as it found it, since the next one compares with the
        // same list.
        EXPECT_EQ(commands_of("Standard"), before) << "removed from " << position;
    }
    // Removing an original item at the end checks more than taking back what was just inserted.
    ASSERT_EQ(call(33140, {"Standard", count}), 0);
    EXPECT_EQ(number(33241, {"Standard"}), count - 1);
}

TEST_F(ToolbarTest, AnInsertedButtonRunsItsCommand) {
    ui::click(document_window, POINT{20, 20});
    ui::type("Some words");
    pump();
    ASSERT_EQ(call(33141, {"Standard", 1, 1, "EditSelectAll", 1}), 0);
    pump();
    ui::click(toolbar_window("Standard"), button_centre("Standard", 1));
    pump();
    // If the button had not selected everything, the "x" would join the words instead of replacing
    // them.
    ui::type("x");
    pump();
    char text[64] = "";
    GetWindowText(document_window, text, sizeof text);
    EXPECT_STREQ(text, "x\r") << "the whole text was selected and typed over";
}

// Sends each bad call to the entry point by itself and compares both shown toolbars after each
// one, so a call that fails but still changes something is caught at its own case.
TEST_F(ToolbarTest, BadArgumentsAreAnsweredWithAnErrorAndChangeNothing) {
    struct Case {
        const char* what;
        WORD command;
        std::vector<Argument> arguments;
    };
    // One character over the longest name allowed, the smallest length that must be refused.
    const std::string too_long(winword::kLongestCommandName + 1, 'x');
    // This place is out of range for copying, pasting and removing, but an insertion may use it to
    // append, so the insertion case goes one further.
    const int past = number(33241, {"Standard"}) + 1;  // the place after the last item
    const Case cases[] = {
        {"count with an argument", 33173, {1}},
        {"name of toolbar 0", 33174, {0}},
        {"name past the last", 33174, {99}},
        {"name by text", 33174, {"Standard"}},
        {"positions of no toolbar", 33241, {"No Such Bar"}},
        {"positions by number", 33241, {1}},
        {"command at 0", 33242, {"Standard", 0, 0}},
        {"command past the end", 33242, {"Standard", past, 0}},
        {"command of no toolbar", 33242, {"Nowhere", 1, 0}},
        {"command, a context of 7", 33242, {"Standard", 1, 7}},
        {"command without a position", 33242, {"Standard"}},
        {"copy at 0", 33170, {"Standard", 0}},
        {"copy of no toolbar", 33170, {"Nowhere", 1}},
        {"copy, position as text", 33170, {"Standard", "1"}},
        {"copy past the end", 33170, {"Standard", past}},
        {"paste past the end", 33169, {"Standard", past}},
        {"paste onto a space", 33169, {"Standard", 4}},
        {"paste onto a box", 33169, {"Formatting", 1}},
        {"insert, too few", 33141, {"Standard", 1, 1, "EditSelectAll"}},
        {"insert at 0", 33141, {"Standard", 0, 1, "EditSelectAll", 1}},
        {"insert two past the end", 33141, {"Standard", past + 1, 1, "EditSelectAll", 1}},
        {"insert, category 0", 33141, {"Standard", 1, 0, "EditSelectAll", 1}},
        {"insert, category 6", 33141, {"Standard", 1, 6, "EditSelectAll", 1}},
        {"insert, no command", 33141, {"Standard", 1, 1, "", 1}},
        {"insert, unknown built-in", 33141, {"Standard", 1, 1, "NoSuchCommand", 1}},
        {"insert, unknown add-in command", 33141, {"Standard", 1, 2, "NoSuchMacro", 1}},
        {"insert, unknown font", 33141, {"Standard", 1, 3, "No Such Font Family", 1}},
        {"insert, too long a name", 33141, {"Standard", 1, 1, too_long.c_str(), 1}},
        {"insert, command as number", 33141, {"Standard", 1, 1, 5, 1}},
        {"insert, no toolbar", 33141, {"Nowhere", 1, 1, "EditSelectAll", 1}},
        {"remove at 0", 33140, {"Standard", 0}},
        {"remove past the end", 33140, {"Standard", past}},
        {"remove from no toolbar", 33140, {"Nowhere", 1}},
        {"remove with too many", 33140, {"Standard", 1, 0, 0}},
    };
    const std::vector<std::string> standard = commands_of("Standard");
    const std::vector<std::string> formatting = commands_of("Formatting");
    // A known picture is put on the clipboard before the bad calls. Unlike the copy of a space or
    // a box, a copy with bad arguments must leave it there.
    ASSERT_EQ(call(33170, {"Standard", 1}), 0);
    const Picture on_clipboard = clipboard_picture();
    for (const Case& c : cases) {
        WordCommandBuffer buffer;
        // The two commands that answer with a name get a text result and the rest a number, so a
        // call is refused for its arguments and not for the kind of result.
        char answer[64] = "";
        InitWordCommand(&buffer, c.command == 33174 || c.command == 33242 ? kWordTypeString : kWordTypeShort, answer,
                        sizeof answer);
        for (const Argument& a : c.arguments) add_arguments(buffer, {a});
        EXPECT_NE(dispatch(buffer, c.command), 0) << c.what;
        EXPECT_EQ(commands_of("Standard"), standard) << c.what;
        EXPECT_EQ(commands_of("Formatting"), formatting) << c.what;
    }
    EXPECT_EQ(clipboard_picture(), on_clipboard) << "the clipboard kept its picture";
    WordCommandBuffer no_result;
    // The arguments are right this time, but the result has a null address and no length, and the
    // command must refuse rather than write.
    InitWordCommand(&no_result, kWordTypeShort, nullptr, 0);
    EXPECT_NE(dispatch(no_result, 33173, false), 0) << "a count with nowhere to put it";
}

// Changes a toolbar in three ways, by an added button, a pasted picture and a removed item, and
// expects all of them after a restart.
TEST_F(ToolbarTest, ButtonsCommandsAndPicturesStayFromOneRunToTheNext) {
    // Inserted first, so that the picture pasted at position 2 goes onto the new button and the
    // two have to be kept together.
    ASSERT_EQ(call(33141, {"Standard", 2, 1, "EditSelectAll", 1}), 0);
    put_picture(16, 15, RGB(255, 0, 0));
    ASSERT_EQ(call(33169, {"Standard", 2}), 0);
    ASSERT_EQ(call(33140, {"Formatting", 4}), 0);
    pump();
    const std::vector<std::string> standard = commands_of("Standard");
    const std::vector<std::string> formatting = commands_of("Formatting");
    // Read from the screen before closing, so the picture is compared as it is drawn and not
    // merely as it is stored.
    const Picture red = on_screen("Standard", 2);

    close_word();
    start_word();
    EXPECT_EQ(commands_of("Standard"), standard);
    EXPECT_EQ(commands_of("Formatting"), formatting);
    EXPECT_EQ(on_screen("Standard", 2), red);
}

// Lets saving fail in turn at opening, writing, flushing and renaming. The change itself succeeds
// in the running program, but after a restart the toolbars must be those of the last save that
// went through.
TEST_F(ToolbarTest, ASaveThatFailsAtAnyStepKeepsTheToolbarsOfTheLastOne) {
    ASSERT_EQ(call(33141, {"Standard", 1, 1, "EditSelectAll", 1}), 0);
    // The insertion above was saved without a fault, so this is the state each restart has to
    // return to.
    const std::vector<std::string> saved = commands_of("Standard");
    using Countdown = std::optional<int> plat::Faults::*;
    // Each entry points to a member of the fault settings that counts how many calls succeed
    // before one fails.
    for (Countdown step : {&plat::Faults::write_open_successes, &plat::Faults::write_successes,
                           &plat::Faults::flush_successes, &plat::Faults::rename_successes}) {
        // Zero lets no call succeed, so the very first one at this step fails; an empty value
        // switches the fault off again.
        plat::faults().*step = 0;
        EXPECT_EQ(call(33140, {"Standard", 1}), 0) << "the toolbar changes all the same";
        plat::faults().*step = std::nullopt;
        EXPECT_EQ(ui::control_text(main_window, 2), "The toolbars could not be saved.");
        // The fault is already off here, so closing must not save the changed toolbars after all,
        // or the restart would show the button gone.
        close_word();
        start_word();
        // The restart brings the removed button back, so the next round can remove the same one
        // again.
        EXPECT_EQ(commands_of("Standard"), saved) << "the last whole save";
    }
}

}  // namespace
}  // namespace winword_tests
