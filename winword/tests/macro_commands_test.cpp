// The commands add-ins send about macros: the command lists with the
// macros in them, a macro's text, and whether a macro window is in front.
#include <gtest/gtest.h>

#include "session.h"
#include "commands/command_call.h"
#include "session_dispatch.h"

namespace {

using namespace winword;
using tests::call_short;
using tests::call_string;

// The tests send numbered commands with argument lists and look at the answer's code and value.
// The fixture's session answers them, holding two global macros and one command registered by an
// add-in.
class MacroCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tests::answer_commands_with(&session);
        session.new_document();
        MacroStore& global = session.templates().normal().macros();
        // "Tidy" is stored before "Archive", so the listing test can tell sorting by name from
        // order of entry.
        ASSERT_TRUE(global.set_text("Tidy", "Sub MAIN\r\nEditSelectAll\r\nEnd Sub\r\n"));
        ASSERT_TRUE(global.set_text("Archive", "Sub MAIN\r\nFileSave\r\nEnd Sub\r\n"));
        addin = session.add_addin();
        ASSERT_TRUE(session.register_function(addin, "VELMSpeller"));
    }
    // The pointer to the session is withdrawn before the fixture destroys the session.
    void TearDown() override { tests::answer_commands_with(nullptr); }

    Session session;
    WORD addin = 0;
};

TEST_F(MacroCommandsTest, TheGlobalListHoldsTheMacrosByNameAndThenTheAddinsCommands) {
    // Two macros and one add-in command make 3. The last argument 1 chooses the global list;
    // without it the document's template is asked, which has none of its own here.
    EXPECT_EQ(call_short(32951, {0, 0, 1}).value, 3);
    std::vector<std::string> names;
    for (short i = 1; i <= 3; ++i) names.push_back(call_string(32952, {i, 0, 0, 1}).value);
    EXPECT_EQ(names, (std::vector<std::string>{"Archive", "Tidy", "VELMSpeller"}));
    EXPECT_EQ(call_short(32951, {}).value, 0) << "the document's template is NORMAL.DOT itself";
    EXPECT_EQ(call_short(32951, {0, 1}).value, 3) << "without a program, no built-in commands";
    // Positions run from 1 to the count, so 4 is refused as a value.
    EXPECT_EQ(call_short(32952, {4, 0, 0, 1}).code, kBadValue);
}

TEST_F(MacroCommandsTest, AMacrosTextIsGivenAndAnAddinCommandHasNone) {
    // The name is found whatever its case: "tidy" gives the text of "Tidy".
    const tests::StringAnswer tidy = call_string(33166, {"tidy"});
    EXPECT_EQ(tidy.code, kDone);
    EXPECT_EQ(tidy.value, "Sub MAIN\r\nEditSelectAll\r\nEnd Sub\r\n");
    const tests::StringAnswer command = call_string(33166, {"VELMSpeller"});
    // An add-in command is known but has no text, so it answers done with an empty string, unlike
    // an unknown name.
    EXPECT_EQ(command.code, kDone);
    EXPECT_EQ(command.value, "");
    EXPECT_EQ(call_string(33166, {"Nothing"}).code, kNotFound);
    // A buffer of 8 holds seven characters and the final NUL.
    EXPECT_EQ(call_string(33166, {"Tidy"}, 8).value, "Sub MAI") << "cut to the caller's buffer";
}

TEST_F(MacroCommandsTest, TheMacroWindowQuestionAnswersNoWithoutOneAndChecksItsArgument) {
    EXPECT_EQ(call_short(32950, {27}).code, kDone);
    EXPECT_EQ(call_short(32950, {27}).value, 0);
    EXPECT_EQ(call_short(32950, {}).code, kBadArgumentCount);
    EXPECT_EQ(call_short(32950, {26}).code, kBadValue);
    // The same number as a string fails on its type, while 26 above fails on its value.
    EXPECT_EQ(call_short(32950, {"27"}).code, kBadArgumentType);
}

}  // namespace
