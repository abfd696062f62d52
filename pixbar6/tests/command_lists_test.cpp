// The command list of the macro assignment dialog, built from the
// stand-in's own command table: its order, its types, names cut to fit,
// and built once for a run of the editor.
#include <gtest/gtest.h>

#include <string>

#include "addin_state.h"
#include "command_lists.h"
#include "control_fixture.h"
#include "word_stand_in.h"

namespace pixbar6::testing {
namespace {

// Gives a test its own Word session, reached by the add-in through the plain pointer
// g_word_session while the fixture keeps the ownership. The lists outlive a single build, so
// TearDown frees them; otherwise the next test would find the list of this one. The pointer is
// cleared before the session it points to goes away.
class CommandListTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        session = std::make_unique<winword::Session>();
        g_word_session = session.get();
        g_word_commands.clear();
        session->new_document();
    }
    void TearDown() override {
        free_command_list();
        free_builtin_list();
        g_word_session = nullptr;
        session.reset();
        ControlTest::TearDown();
    }
    std::vector<CommandEntry> entries() {
        std::vector<CommandEntry> all;
        // The entries are copied, so the result does not depend on this local CommandList. An
        // entry of type 0 ends the list and is not copied; a list without entries gives an empty
        // vector.
        const CommandList list;
        if (list.entries() == nullptr) return all;
        for (const CommandEntry* e = list.entries(); e->type != 0; ++e) all.push_back(*e);
        return all;
    }
    std::unique_ptr<winword::Session> session;
};

TEST_F(CommandListTest, StylesAndAddinCommandsAreListedWithTheirTypesAndNamesCutTo79) {
    // Longer than a name field can hold: 79 characters and the closing zero make 80, so 21 letters
    // have to go.
    const std::string long_name(100, 'S');
    winword::StyleDefinition style;
    style.name = long_name;
    ASSERT_EQ(session->active_document()->styles().define(style), winword::StyleError::None);
    const WORD addin = session->add_addin();
    ASSERT_TRUE(session->register_function(addin, "MyCommand"));
    ASSERT_TRUE(build_builtin_list());
    ASSERT_TRUE(build_command_list());
    const std::vector<CommandEntry> list = entries();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().type, kAddinCommand) << "macros and add-in commands come first";
    EXPECT_STREQ(list.front().name, "MyCommand");
    bool long_style = false;
    WORD previous = 0;
    for (const CommandEntry& e : list) {
        EXPECT_GE(e.type, kFirstCommandType);
        EXPECT_LE(e.type, kLastCommandType);
        EXPECT_LT(std::string(e.name).size(), 80u);
        if (e.type == kStyleEntry && std::string(e.name) == long_name.substr(0, 79)) long_style = true;
        // The types come in groups, so comparing with the entry just before is enough to notice a
        // style after the AutoText group.
        if (e.type == kStyleEntry) {
            EXPECT_NE(previous, kAutoTextEntry) << "styles before AutoText entries";
        }
        previous = e.type;
    }
    EXPECT_TRUE(long_style) << "the long style name, cut to 79 characters";

    // A second opening in the same run builds nothing and asks Word nothing.
    g_word_commands.clear();
    EXPECT_TRUE(build_builtin_list());
    EXPECT_TRUE(build_command_list());
    EXPECT_TRUE(g_word_commands.empty());
}

// Six types go to five categories, because add-in commands and macros share the macro category.
TEST(CommandCategories, EachTypeGoesToWordInItsCategory) {
    struct Case {
        WORD type;
        WORD category;
    };
    const Case cases[] = {
        {kAddinCommand, kMacroCategory}, {kAutoTextEntry, kAutoTextCategory}, {kBuiltInCommand, kBuiltInCategory},
        {kFontEntry, kFontCategory},     {kMacro, kMacroCategory},            {kStyleEntry, kStyleCategory},
    };
    for (const Case& c : cases) EXPECT_EQ(category_of(c.type), c.category) << c.type;
}

}  // namespace
}  // namespace pixbar6::testing
