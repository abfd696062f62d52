// The speller's lookup, replacement and menu items against the
// word-processor stand-in's own command table.
#include <gtest/gtest.h>

#include "commands/dispatcher.h"
#include "lookup.h"
#include "menu_items.h"
#include "session.h"
#include "speller_state.h"
#include "testing/test_system.h"
#include "word_calls.h"

namespace {
// The dispatch function below has C linkage and receives no context of its own, so the session
// under test reaches it through this pointer.
winword::Session* g_session = nullptr;
}

extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    return winword::dispatch(*g_session, command, options, count, arguments, result);
}

namespace {

using namespace orthix;

TEST(TrimSpaces, CountsLeadingAndTrailingBlanks) {
    struct Case {
        const char* text;
        const char* word;
        int leading, trailing;
    };
    // Text made up of blanks alone counts them all as trailing: three spaces give 0 leading and 3
    // trailing. A tab is not a blank and stays in the word.
    const Case cases[] = {
        {"word  ", "word", 0, 2}, {"  word", "word", 2, 0}, {" a ", "a", 1, 1},
        {"   ", "", 0, 3},        {"", "", 0, 0},           {"\tword", "\tword", 0, 0},
    };
    for (const Case& c : cases) {
        TrimmedText trimmed = trim_spaces(c.text);
        EXPECT_EQ(trimmed.word, c.word) << '"' << c.text << '"';
        EXPECT_EQ(trimmed.leading_spaces, c.leading) << '"' << c.text << '"';
        EXPECT_EQ(trimmed.trailing_spaces, c.trailing) << '"' << c.text << '"';
    }
}

class SpellerLogicTest : public velm::testing::SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        session = std::make_unique<winword::Session>();
        // Set before any command can run, since the dispatch function dereferences it.
        g_session = session.get();
        session->new_document();
        // The state outlives a single test, so slots and counts left by an earlier one are cleared
        // here.
        state() = SpellerState{};
    }
    void TearDown() override {
        // Cleared before the session is destroyed, so the pointer never refers to a dead session.
        g_session = nullptr;
        session.reset();
        SystemTest::TearDown();
    }
    winword::Document& document() { return *session->active_document(); }
    bool have_dictionary() const { return session->speller().usable(); }

    std::unique_ptr<winword::Session> session;
};

TEST_F(SpellerLogicTest, MisspelledWordFillsSlotsAndIsReplacedKeepingItsSpaces) {
    if (!have_dictionary()) GTEST_SKIP() << "no en_US dictionary installed";
    document().type("A speling  error");
    // The word covers positions 2 to 9, so an empty selection at 4 lies inside it and the lookup
    // has to find both ends itself.
    document().select(4, 4);
    look_up_word_at_insertion_point();
    EXPECT_EQ(state().looked_up_word, "speling");
    EXPECT_EQ(state().trailing_spaces, 2);
    EXPECT_FALSE(state().word_is_correct);
    int slot_of_spelling = -1;
    // The rank of a suggestion depends on the installed dictionary, so the slot is searched for
    // rather than assumed.
    for (int i = 0; i < kSlots; ++i)
        if (state().slots[static_cast<std::size_t>(i)] == "spelling") slot_of_spelling = i;
    ASSERT_GE(slot_of_spelling, 0);

    // Switched on beforehand so that the later check can tell whether the replacement put the
    // option back.
    session->set_word_selection(true);
    apply_suggestion(slot_of_spelling);
    EXPECT_EQ(document().text(), "A spelling  error\r");
    EXPECT_TRUE(session->word_selection()) << "editing option 657 is set again";
    EXPECT_TRUE(session->autocorrect().entries().empty()) << "no AutoCorrect entry without Ctrl";
}

TEST_F(SpellerLogicTest, CorrectWordShowsTheFiveLinesAndChangesNothing) {
    if (!have_dictionary()) GTEST_SKIP() << "no en_US dictionary installed";
    document().type("the cat");
    document().select(5, 5);
    look_up_word_at_insertion_point();
    EXPECT_TRUE(state().word_is_correct);
    EXPECT_EQ(state().slots[0], "*** The");
    EXPECT_EQ(state().slots[4], "*** correctly :-)");
    // With a correct word the slots hold message lines, and choosing one must not put it into the
    // document.
    apply_suggestion(2);
    EXPECT_EQ(document().text(), "the cat\r");
}

TEST_F(SpellerLogicTest, SpacesAheadOfTheWordComeBack) {
    if (!have_dictionary()) GTEST_SKIP() << "no en_US dictionary installed";
    document().type("x  speling");
    // The selection as the word processor would hold it with its leading blanks.
    state().looked_up_word = "speling";
    state().leading_spaces = 2;
    state().slots = {"spelling", "", "", "", ""};
    // Positions 1 to 10 take in both blanks and the word, so the replacement must put two blanks
    // back ahead of the new text.
    document().select(1, 10);
    session->set_word_selection(false);
    apply_suggestion(0);
    EXPECT_EQ(document().text(), "x  spelling\r");
    EXPECT_FALSE(session->word_selection()) << "an option of 0 is left alone";
}

TEST_F(SpellerLogicTest, MenuItemsAreAddedOnceAndRemovedAgain) {
    state().separator = "(Separator)";
    const short before = menu_item_count("Text", kShortcutMenus);
    reinstall_items();
    // The repeated call is the point of the test: the count may still grow by only 8.
    reinstall_items();
    const short after = menu_item_count("Text", kShortcutMenus);
    EXPECT_EQ(after, before + 8) << "a separator, five placeholders and two tools, once";
    // Items count from 1, so the separator is at before + 1, the placeholders at before + 2 to
    // before + 6, and the tools at before + 7 and before + 8, which is after.
    EXPECT_EQ(menu_item_text("Text", kShortcutMenus, before + 1, 64), "(Separator)");
    EXPECT_EQ(menu_item_text("Text", kShortcutMenus, before + 2, 64), "VELM6WAYCOOL1");
    EXPECT_EQ(menu_item_command("Text", kShortcutMenus, before + 6, 64), "VELM_Private7");
    EXPECT_EQ(menu_item_text("Text", kShortcutMenus, after, 64), "Thesaurus...");
    remove_all_items();
    EXPECT_EQ(menu_item_count("Text", kShortcutMenus), before);
    for (int code : kMenuCodes) {
        const std::string menu = menu_name(static_cast<WORD>(code), 64);
        EXPECT_FALSE(menu.empty()) << code;
    }
}

}  // namespace
