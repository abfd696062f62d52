// Styles and character formatting in the document model.
#include <gtest/gtest.h>

#include "model/document.h"
#include "model/template.h"

#include <strings.h>

namespace {

using namespace winword;

TEST(StyleSheetModel, ANewSheetHoldsTheStandardStylesAndAllBuiltInOnesOnDemand) {
    StyleSheet sheet = StyleSheet::standard();
    EXPECT_EQ(sheet.names(false),
              (std::vector<std::string>{"Default Paragraph Font", "Heading 1", "Heading 2", "Heading 3", "Normal"}));
    const std::vector<std::string> all = sheet.names(true);
    // The five standard styles are built in themselves, so the full list is no longer than the
    // built-in one.
    EXPECT_EQ(all.size(), builtin_styles().size());
    // The comparison ignores case, as the sheet's order does; a plain string comparison would put
    // every capital before the lower-case letters.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }));
    // Using a built-in style defines it; a user's style joins both lists.
    ASSERT_NE(sheet.use("heading 9"), nullptr);
    // Five standard styles and the one just used. The lookup ignored case, and the failed one
    // below returns null.
    EXPECT_EQ(sheet.names(false).size(), 6u);
    EXPECT_EQ(sheet.use("No Such Style"), nullptr);
    StyleDefinition mine;
    mine.name = "Quote";
    mine.character.italic = true;
    ASSERT_EQ(sheet.define(mine), StyleError::None);
    // Only "Quote" adds to the full list; the heading used above was counted there from the start.
    EXPECT_EQ(sheet.names(true).size(), builtin_styles().size() + 1);
}

TEST(StyleSheetModel, NamesAreCheckedAndStandardStylesStay) {
    StyleSheet sheet = StyleSheet::standard();
    StyleDefinition style;
    // A name of blanks alone counts as empty, and the limit is inclusive: kMaxStyleName characters
    // pass and one more fails.
    const std::pair<std::string, StyleError> names[] = {
        {"", StyleError::EmptyName},
        {"   ", StyleError::EmptyName},
        {std::string(kMaxStyleName + 1, 'x'), StyleError::NameTooLong},
        {std::string(kMaxStyleName, 'x'), StyleError::None},
    };
    for (const auto& [name, error] : names) {
        style.name = name;
        EXPECT_EQ(sheet.define(style), error) << name.size();
    }
    EXPECT_EQ(sheet.remove("Normal"), StyleError::BuiltIn);
    EXPECT_EQ(sheet.remove("Heading 2"), StyleError::BuiltIn);
    EXPECT_EQ(sheet.remove("Nothing"), StyleError::Unknown);
    // "Title" is built in too, yet it can be removed once it is in use: the refusal above protects
    // the standard styles, not all built-in ones. The removal finds it in another case.
    ASSERT_NE(sheet.use("Title"), nullptr);
    EXPECT_EQ(sheet.remove("title"), StyleError::None);
}

TEST(DocumentStyles, ApplyingAStyleSetsEveryParagraphOfTheSelectionAndEnterTakesTheNextStyle) {
    Document document;
    document.type("One\rTwo\rThree");
    // The paragraphs start at 0, 4 and 8, so 1 to 5 touches the first two without covering either;
    // a style still goes to the whole of each, and "Three" keeps Normal.
    document.select(1, 5);  // from the first paragraph into the second
    ASSERT_TRUE(document.apply_style("Heading 1"));
    EXPECT_EQ(document.paragraph_style(0), "Heading 1");
    EXPECT_EQ(document.paragraph_style(1), "Heading 1");
    EXPECT_EQ(document.paragraph_style(2), "Normal");
    EXPECT_FALSE(document.apply_style("Nonesuch"));
    // Enter at the end of a heading starts a Normal paragraph; in its
    // middle, both halves stay headings.
    document.select(7, 7);
    document.type("\r");
    EXPECT_EQ(document.paragraph_style(1), "Heading 1");
    EXPECT_EQ(document.paragraph_style(2), "Normal");
    // Splits "One" into "O" and "ne". The insertion point moves on into the second half, which is
    // what current_style reports at the end.
    document.select(1, 1);
    document.type("\r");
    EXPECT_EQ(document.paragraph_style(0), "Heading 1");
    EXPECT_EQ(document.paragraph_style(1), "Heading 1");
    EXPECT_EQ(document.current_style(), "Heading 1");
}

TEST(DocumentStyles, RemovingAStyleGivesItsParagraphsNormal) {
    Document document;
    document.type("A\rB");
    StyleDefinition quote;
    quote.name = "Quote";
    ASSERT_EQ(document.define_style(quote), StyleError::None);
    document.select(0, 0);
    // The style is found in any case, but the paragraph reports the name as it was defined,
    // "Quote" and not "QUOTE".
    ASSERT_TRUE(document.apply_style("QUOTE"));
    EXPECT_EQ(document.paragraph_style(0), "Quote");
    // Removing through the document also has to restyle the paragraphs that use the style, or
    // paragraph 0 would go on naming one that no longer exists.
    ASSERT_EQ(document.remove_style("Quote"), StyleError::None);
    EXPECT_EQ(document.paragraph_style(0), "Normal");
}

TEST(DocumentCharacters, FormatsComeFromTheStyleWithDirectFormattingOverIt) {
    Document document;
    document.type("Plain bold");
    // Selects "bold", offsets 6 to 9, since the end is exclusive. The space at 5 must therefore
    // stay plain.
    document.select(6, 10);
    document.set_bold(true);
    document.set_font("Arial");
    EXPECT_TRUE(document.character_format_at(6).bold);
    EXPECT_EQ(document.character_format_at(9).font, "Arial");
    EXPECT_FALSE(document.character_format_at(5).bold);
    EXPECT_EQ(document.character_format_at(0).font, "Times New Roman");
    // A heading's own look shows through where the text sets nothing.
    document.select(0, 0);
    // With an empty selection the style goes to the whole paragraph. Offset 0 has no direct
    // formatting, so the heading's values appear there: Arial, bold, and 28 half-points, which is
    // 14 points.
    document.apply_style("Heading 1");
    EXPECT_EQ(document.character_format_at(0).font, "Arial");
    EXPECT_EQ(document.character_format_at(0).half_points, 28);
    EXPECT_TRUE(document.character_format_at(0).bold);
    // Default Paragraph Font takes the direct formatting away.
    document.select(0, 10);
    // A character style acts on the selected text and not on the paragraph. An empty
    // CharacterChange at offset 8 means that neither the bold nor the font set earlier is left.
    document.apply_style("Default Paragraph Font");
    EXPECT_EQ(document.direct_format_at(8), CharacterChange{});
}

TEST(DocumentCharacters, TypedTextTakesTheFormatBeforeItOrTheOneSetAtTheInsertionPoint) {
    Document document;
    document.type("ab");
    document.select(0, 1);
    document.set_italic(true);
    // Typing between the italic "a" and the plain "b" gives "axb"; the new character follows the
    // one before it, not the one after.
    document.select(1, 1);
    document.type("x");  // after the italic a
    EXPECT_TRUE(document.character_format_at(1).italic);
    // At the end of "axb" nothing is selected, so the size and underline wait at the insertion
    // point for the next typed text. They reach "y" at 3 and "z" at 4 but leave "b" at 2 alone.
    document.select(3, 3);
    document.set_font_size(36);
    document.set_underline(true);
    EXPECT_EQ(document.character_format().half_points, 36);
    document.type("yz");
    EXPECT_EQ(document.character_format_at(3).half_points, 36);
    EXPECT_TRUE(document.character_format_at(4).underline);
    EXPECT_FALSE(document.character_format_at(2).underline);
    // Moving the insertion point forgets formatting that nothing was typed with.
    document.select(0, 0);
    document.set_bold(true);
    // Selecting the very same place is enough to drop the waiting bold; the position does not have
    // to change.
    document.select(0, 0);
    EXPECT_FALSE(document.character_format().bold);
}

TEST(TemplateModel, AutoTextEntriesAreSortedCheckedAndReplacedByName) {
    Template model("C:\\T.DOT");
    EXPECT_EQ(model.define_autotext("sig", "Yours, Ann"), AutoTextError::None);
    EXPECT_EQ(model.define_autotext("Addr", "1 Lane"), AutoTextError::None);
    // "SIG" matches the existing "sig" and replaces its text, so with "Addr" there are two
    // entries. The three refused definitions that follow must not add any.
    EXPECT_EQ(model.define_autotext("SIG", "Ann"), AutoTextError::None);
    EXPECT_EQ(model.define_autotext(std::string(kMaxAutoTextName + 1, 'n'), "x"), AutoTextError::NameTooLong);
    EXPECT_EQ(model.define_autotext("", "x"), AutoTextError::EmptyName);
    EXPECT_EQ(model.define_autotext("empty", ""), AutoTextError::EmptyText);
    ASSERT_EQ(model.autotext().size(), 2u);
    // "Addr" was defined second but sorts first. The size is asserted beforehand because indexing
    // an empty list would be undefined.
    EXPECT_EQ(model.autotext()[0].name, "Addr");
    EXPECT_EQ(model.find_autotext("sig")->text, "Ann");
    EXPECT_EQ(model.remove_autotext("none"), AutoTextError::Unknown);
    EXPECT_EQ(model.remove_autotext("Sig"), AutoTextError::None);
    EXPECT_TRUE(model.dirty());
}

}  // namespace
