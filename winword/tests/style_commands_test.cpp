// The style and AutoText functions as the add-ins call them.
#include <gtest/gtest.h>

#include "commands/command_call.h"
#include "session.h"
#include "session_dispatch.h"

namespace {

using namespace winword;
using tests::call_short;
using tests::call_string;

class StyleCommands : public ::testing::Test {
protected:
    // The session must be named before the first call. "Title line" takes offsets 0 to 9 and its
    // paragraph mark 10, so the body text starts at 11.
    void SetUp() override {
        tests::answer_commands_with(&session);
        session.new_document().type("Title line\rBody text");
    }
    // Runs before the fixture's members are destroyed, so the dispatcher never keeps a pointer to
    // a dead session.
    void TearDown() override { tests::answer_commands_with(nullptr); }

    Document& document() { return *session.active_document(); }
    Template& normal() { return session.templates().normal(); }

    Session session;
};

TEST_F(StyleCommands, CountsAndNamesInBothContextsWithAndWithoutBuiltInStyles) {
    // Each context gets one style beyond the five standard ones: "Letterhead" in the NORMAL
    // template and "Title" in the document. That is why both counts without the unused built-in
    // styles are 6.
    StyleDefinition letter;
    letter.name = "Letterhead";
    ASSERT_EQ(normal().styles().define(letter), StyleError::None);
    ASSERT_TRUE(document().apply_style("Title"));  // a built-in style taken on demand
    const std::size_t builtin = builtin_styles().size();
    struct Case {
        short context;
        short all;
        std::size_t count;
        std::vector<std::string> first;
    };
    // Context 0 is the document and 1 the template. With all set, "Title" adds nothing because it
    // is built in already, whereas "Letterhead" is the user's own and makes the template's count
    // builtin + 1.
    const Case cases[] = {
        {0, 0, 6, {"Default Paragraph Font", "Heading 1", "Heading 2", "Heading 3", "Normal", "Title"}},
        {0, 1, builtin, {"Annotation Reference", "Annotation Text", "Body Text"}},
        {1, 0, 6, {"Default Paragraph Font", "Heading 1", "Heading 2", "Heading 3", "Letterhead", "Normal"}},
        {1, 1, builtin + 1, {"Annotation Reference"}},
    };
    for (const Case& c : cases) {
        const tests::ShortAnswer count = call_short(32801, {c.context, c.all});
        ASSERT_EQ(count.code, kDone);
        EXPECT_EQ(static_cast<std::size_t>(count.value), c.count) << c.context << c.all;
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            // Names are numbered from 1, hence i + 1; the checks after this loop confirm that 0
            // and count + 1 are both refused.
            const tests::StringAnswer name = call_string(32802, {static_cast<short>(i + 1), c.context, c.all}, 256, 0);
            EXPECT_EQ(name.code, kDone);
            EXPECT_EQ(name.value, c.first[i]) << c.context << c.all << " #" << i + 1;
        }
        EXPECT_EQ(call_string(32802, {static_cast<short>(c.count + 1), c.context, c.all}).code, kBadValue);
        EXPECT_EQ(call_string(32802, {0, c.context, c.all}).code, kBadValue);
    }
    // The add-ins' own count with only "all".
    EXPECT_EQ(call_short(32801, {0, 1}).value, static_cast<short>(builtin));
}

TEST_F(StyleCommands, TheStyleAtTheInsertionPointFollowsItAndApplyingByNameChangesTheSelection) {
    document().select(0, 0);
    ASSERT_EQ(call_short(33043, {"Heading 2"}).code, kDone);
    // Called without arguments, 32802 answers the style at the insertion point instead of a
    // numbered name.
    EXPECT_EQ(call_string(32802, {}, 128, 0).value, "Heading 2");
    // Offset 13 lies in the second paragraph, which the style applied at offset 0 must not have
    // reached.
    document().select(13, 13);
    EXPECT_EQ(call_string(32802, {}, 128).value, "Normal");
    // Names are taken without regard to case; the count grows by the one used.
    const short before = call_short(32801, {0, 0}).value;
    // "List Bullet" is built in but not yet in use, so applying it defines it in the document.
    // "Heading 2" would not have raised the count, being a standard style.
    ASSERT_EQ(call_short(33043, {"list bullet"}).code, kDone);
    EXPECT_EQ(call_string(32802, {}).value, "List Bullet");
    EXPECT_EQ(call_short(32801, {0, 0}).value, before + 1);
    // A short buffer is filled only as far as it goes.
    EXPECT_EQ(call_string(32802, {}, 5).value, "List");
}

TEST_F(StyleCommands, BadStyleCallsAnswerErrorsAndChangeNothing) {
    // One character over the limit, the shortest name that must be refused for its length.
    const std::string too_long(kMaxStyleName + 1, 'h');
    EXPECT_EQ(call_short(33043, {"No Such Style"}).code, kNotFound);
    EXPECT_EQ(call_short(33043, {too_long.c_str()}).code, kBadValue);
    EXPECT_EQ(call_short(33043, {""}).code, kBadValue);
    EXPECT_EQ(call_short(33043, {}).code, kBadArgumentCount);
    EXPECT_EQ(call_short(33043, {3}).code, kBadArgumentType);
    // A context other than 0 or 1 is reported as a wrong argument type, unlike a style number out
    // of range, which is a bad value.
    EXPECT_EQ(call_short(32801, {2, 0}).code, kBadArgumentType);
    EXPECT_EQ(call_short(32801, {0, 0, 0}).code, kBadArgumentCount);
    EXPECT_EQ(call_short(32801, {"0", 0}).code, kBadArgumentType);
    EXPECT_EQ(call_string(32802, {1, 0, 0, 0}).code, kBadArgumentCount);
    EXPECT_EQ(call_string(32802, {"1", 0, 0}).code, kBadArgumentType);
    // After all the refused calls the paragraph still has its style and the document still holds
    // just the five standard ones.
    EXPECT_EQ(document().paragraph_style(0), "Normal");
    EXPECT_EQ(document().styles().names(false).size(), 5u);
    // A string asked into a number's result record is refused.
    EXPECT_EQ(call_short(32802, {}).code, kBadResultRecord);
    // Closing comes last because the checks above need a document. The two calls below are
    // otherwise valid, so the missing document is the sole reason for their error.
    session.close_document();
    EXPECT_EQ(call_short(32801, {0, 0}).code, kNoDocument);
    EXPECT_EQ(call_short(33043, {"Normal"}).code, kNoDocument);
}

TEST_F(StyleCommands, AutoTextEntriesOfNormalAndOfTheDocumentsTemplate) {
    // Defined in reverse alphabetical order, so that entry 1 being "addr" below shows that the
    // numbering follows the sorted names and not the order of definition.
    ASSERT_EQ(normal().define_autotext("sig", "Yours"), AutoTextError::None);
    ASSERT_EQ(normal().define_autotext("addr", "1 Lane"), AutoTextError::None);
    EXPECT_EQ(call_short(32808, {}).value, 2);
    EXPECT_EQ(call_short(32808, {1}).value, 2);  // the document is attached to NORMAL.DOT
    EXPECT_EQ(call_string(32809, {1}).value, "addr");
    EXPECT_EQ(call_string(32809, {2, 0}).value, "sig");
    EXPECT_EQ(call_string(32809, {3}).code, kBadValue);
    EXPECT_EQ(call_string(32809, {0}).code, kBadValue);
    EXPECT_EQ(call_string(32809, {}).code, kBadArgumentCount);
    // As with styles, an unknown context is a type error, while the entry numbers 0 and 3 above
    // are bad values.
    EXPECT_EQ(call_short(32808, {5}).code, kBadArgumentType);
}

}  // namespace
