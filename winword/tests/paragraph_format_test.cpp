// Direct paragraph formatting in the document model: over the style, on
// Enter, on a join, when a style is applied, when reset, undone, and the
// measures the dialogs show and read.
#include <gtest/gtest.h>

#include <string>

#include "model/document.h"
#include "model/document_content.h"
#include "model/measures.h"

namespace {

using namespace winword;
using formats::Alignment;

// Only the alignment is set; fields left unset in a ParagraphChange leave the paragraph's own
// values alone.
ParagraphChange centred() {
    ParagraphChange change;
    change.alignment = Alignment::Centre;
    return change;
}

// The indent is in twips, 1440 to the inch.
ParagraphChange indented(int left) {
    ParagraphChange change;
    change.left_indent = left;
    return change;
}

// A document of three paragraphs, the middle one centred and indented by
// direct formatting.
Document three_paragraphs() {
    Document document;
    // Each \r is a paragraph mark and takes one position: "One" is 0 to 2 with its mark at 3,
    // "Two" 4 to 6 with its mark at 7, and "Three" starts at 8. The selections in the tests below
    // count on these positions.
    document.type("One\rTwo\rThree");
    // An empty selection inside "Two" is enough: the change reaches the whole paragraph that holds
    // it.
    document.select(5, 5);
    ParagraphChange change = centred();
    change.left_indent = 720;
    document.apply_paragraph_change(change);
    return document;
}

TEST(DirectParagraphFormat, LiesOverTheStyleAndMarksTheDocumentChanged) {
    Document document = three_paragraphs();
    document.select(0, 0);
    document.apply_style("Heading 1");  // space before 240, space after 60
    const ParagraphFormat heading = document.paragraph_format(0);
    // Building the document already made it dirty; without this the check of dirty() below would
    // pass whatever the change did.
    document.mark_saved();
    document.select(1, 1);
    ParagraphChange change;
    change.right_indent = 360;
    change.alignment = Alignment::Right;
    document.apply_paragraph_change(change);
    EXPECT_TRUE(document.dirty());
    const ParagraphFormat format = document.paragraph_format(0);
    EXPECT_EQ(format.right_indent, 360);
    EXPECT_EQ(format.alignment, Alignment::Right);
    EXPECT_EQ(format.space_before, heading.space_before) << "the style's own fields stay";
    EXPECT_EQ(format.space_after, heading.space_after);
    EXPECT_EQ(document.paragraph_format(1).alignment, Alignment::Centre);
    EXPECT_EQ(document.paragraph_format(2), ParagraphFormat{}) << "the other paragraphs keep Normal's format";
}

TEST(DirectParagraphFormat, ReachesEveryParagraphOfTheSelectionAndDropsWhatTheStyleSays) {
    Document document = three_paragraphs();
    // Position 2 lies in "One" and 10 in "Three", so paragraphs that are only partly selected are
    // changed whole.
    document.select(2, 10);  // from the first paragraph into the third
    document.apply_paragraph_change(indented(1440));
    for (std::size_t paragraph = 0; paragraph < 3; ++paragraph)
        EXPECT_EQ(document.paragraph_format(paragraph).left_indent, 1440) << paragraph;
    EXPECT_EQ(document.paragraph_format(1).alignment, Alignment::Centre) << "a field not set is kept";
    // Left on a Normal paragraph is no direct formatting: Normal is left aligned.
    document.select(5, 5);
    ParagraphChange left;
    left.alignment = Alignment::Left;
    document.apply_paragraph_change(left);
    // Setting the value the style already gives removes the direct field instead of storing a
    // copy, so the earlier Centre is gone and the optional is empty.
    EXPECT_FALSE(document.direct_paragraph_format(1).alignment);
    // Nothing to change is no change.
    document.mark_saved();
    // The same change again alters nothing, so it must not mark the saved document as changed.
    document.apply_paragraph_change(left);
    EXPECT_FALSE(document.dirty());
}

// Enter gives the new paragraph the formatting of the one it split, at
// its end too, where the style after it may be another.
TEST(DirectParagraphFormat, EnterCarriesItIntoTheNewParagraph) {
    struct Case {
        const char* what;
        std::size_t at;
        const char* style;
    };
    // Position 5 splits "Two" into "T" and "wo"; position 7 is just before its mark, so the new
    // paragraph is empty.
    const Case cases[] = {{"in the middle", 5, "Normal"}, {"at the end", 7, "Normal"}, {"at the end of a heading", 7, "Heading 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document document = three_paragraphs();
        document.select(5, 5);
        document.apply_style(c.style);
        // Read after the style is applied, so that the comparison covers only what Enter does.
        const ParagraphChange direct = document.direct_paragraph_format(1);
        document.select(c.at, c.at);
        document.type("\r");
        ASSERT_EQ(document.paragraph_count(), 4u);
        EXPECT_EQ(document.direct_paragraph_format(1), direct);
        EXPECT_EQ(document.direct_paragraph_format(2), direct);
        // "Three" has moved from index 2 to 3 and must not pick up the formatting.
        EXPECT_TRUE(document.direct_paragraph_format(3).empty());
    }
}

// Paragraphs joined keep the style and the formatting of the last one,
// whose mark stays.
TEST(DirectParagraphFormat, AJoinKeepsTheFormattingOfTheParagraphWhoseMarkStays) {
    Document document = three_paragraphs();
    // Deleting position 3 joins "One" to "Two". The mark left is the one that ended "Two", so the
    // joined paragraph is centred and indented by 720.
    document.select(3, 4);  // the first paragraph's mark
    document.delete_selection();
    ASSERT_EQ(document.text(), "OneTwo\rThree\r");
    EXPECT_EQ(document.paragraph_format(0).alignment, Alignment::Centre);
    EXPECT_EQ(document.paragraph_format(0).left_indent, 720);

    document = three_paragraphs();
    // The start of "Three": backspace removes the mark at 7, and the plain format of "Three" wins
    // over the centred one.
    document.select(8, 8);
    document.backspace();  // the formatted paragraph's mark
    ASSERT_EQ(document.text(), "One\rTwoThree\r");
    EXPECT_EQ(document.paragraph_format(1), ParagraphFormat{});
}

TEST(DirectParagraphFormat, AStyleAppliedKeepsItAndResetTakesItAway) {
    Document document = three_paragraphs();
    document.select(5, 5);
    document.apply_style("Heading 2");
    EXPECT_EQ(document.paragraph_style(1), "Heading 2");
    EXPECT_EQ(document.paragraph_format(1).alignment, Alignment::Centre);
    EXPECT_EQ(document.paragraph_format(1).left_indent, 720);
    document.clear_paragraph_formatting();
    EXPECT_TRUE(document.direct_paragraph_format(1).empty());
    // With no direct fields left, the effective format is exactly what the style defines.
    EXPECT_EQ(document.paragraph_format(1), document.styles().lookup("Heading 2")->paragraph);
    EXPECT_EQ(document.paragraph_style(1), "Heading 2") << "the style stays";
}

TEST(DirectParagraphFormat, UndoAndRedoTakeItBackAndAgain) {
    Document document = three_paragraphs();
    const ParagraphChange before = document.direct_paragraph_format(1);
    document.select(5, 5);
    document.clear_paragraph_formatting();
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.direct_paragraph_format(1), before);
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.direct_paragraph_format(1).empty());
    // Puts the direct formatting back before the join is tried; otherwise the last comparison with
    // `before` would meet a cleared paragraph.
    ASSERT_TRUE(document.undo());
    document.select(3, 4);
    document.delete_selection();
    // The join merged two paragraphs into one, so undo has to restore both formats: none for
    // "One", centred and indented for "Two".
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.direct_paragraph_format(0), ParagraphChange{}) << "the joined paragraph comes back as it was";
    EXPECT_EQ(document.direct_paragraph_format(1), before);
}

// The files' content carries it both ways; what lies beyond a page is
// brought within it.
TEST(DirectParagraphFormat, TravelsWithTheContentAndStaysWithinAPage) {
    const Document document = three_paragraphs();
    formats::DocumentContent content = content_of(document);
    ASSERT_EQ(content.paragraphs.size(), 3u);
    EXPECT_EQ(content.paragraphs[1].direct_format, document.direct_paragraph_format(1));
    // Written straight into the content, as a file could hold them; 99999 twips is about 69
    // inches. The limit applies in both directions, so negative indents stay negative and stop at
    // -kLargestMeasure.
    content.paragraphs[2].direct_format.left_indent = 99999;
    content.paragraphs[2].direct_format.right_indent = -99999;
    content.paragraphs[2].direct_format.first_line_indent = -99999;
    Document read;
    load_content(read, content);
    // Values within the limit pass through load_content unchanged.
    EXPECT_EQ(read.direct_paragraph_format(1), document.direct_paragraph_format(1));
    const ParagraphFormat clamped = read.paragraph_format(2);
    EXPECT_EQ(clamped.left_indent, formats::kLargestMeasure);
    EXPECT_EQ(clamped.right_indent, -formats::kLargestMeasure);
    EXPECT_EQ(clamped.first_line_indent, -formats::kLargestMeasure);
}

TEST(Measures, AreShownInInchesOrPoints) {
    struct Case {
        int twips;
        MeasureUnit unit;
        const char* text;
    };
    // An inch is 1440 twips and a point 20. Inches are shown to two decimals without trailing
    // zeros: 567 / 1440 = 0.39375 gives 0.39, and 720 gives 0.5 rather than 0.50. Points follow
    // the same pattern, 30 / 20 = 1.5.
    const Case cases[] = {{0, MeasureUnit::Inches, "0\""},      {720, MeasureUnit::Inches, "0.5\""},
                          {1800, MeasureUnit::Inches, "1.25\""}, {-720, MeasureUnit::Inches, "-0.5\""},
                          {567, MeasureUnit::Inches, "0.39\""},  {120, MeasureUnit::Points, "6 pt"},
                          {30, MeasureUnit::Points, "1.5 pt"},   {0, MeasureUnit::Points, "0 pt"}};
    for (const Case& c : cases) EXPECT_EQ(measure_text(c.twips, c.unit), c.text) << c.twips;
}

TEST(Measures, AreReadLeniently) {
    struct Case {
        const char* text;
        MeasureUnit unit;
        std::optional<int> twips;
    };
    // The unit passed in counts only for a bare number: "6" in points is 6 * 20 = 120, but "0.5\""
    // is 720 even there. Results round to whole twips, so 1 cm, 1440 / 2.54 = 566.9, becomes 567.
    // Text that is not a plain number with a known unit gives no value, and that includes "0x10",
    // "nan" and "inf", which strtod would accept. "1e300" is refused too; its twips could not fit
    // an int.
    const Case cases[] = {
        {"0.5", MeasureUnit::Inches, 720},   {"0.5\"", MeasureUnit::Inches, 720}, {" 0.5 \" ", MeasureUnit::Inches, 720},
        {"1 in", MeasureUnit::Inches, 1440}, {"1 cm", MeasureUnit::Inches, 567},  {"10mm", MeasureUnit::Inches, 567},
        {"12 pt", MeasureUnit::Inches, 240}, {"1 pi", MeasureUnit::Points, 240},  {"6", MeasureUnit::Points, 120},
        {"6 PT", MeasureUnit::Points, 120},  {"0.5\"", MeasureUnit::Points, 720}, {".25", MeasureUnit::Inches, 360},
        {"-1", MeasureUnit::Inches, -1440},  {"", MeasureUnit::Inches, {}},       {"abc", MeasureUnit::Inches, {}},
        {"1 furlong", MeasureUnit::Inches, {}}, {"1..2", MeasureUnit::Inches, {}}, {"0x10", MeasureUnit::Inches, {}},
        {"nan", MeasureUnit::Inches, {}},    {"inf", MeasureUnit::Points, {}},    {"1e300", MeasureUnit::Points, {}},
        {"1 2", MeasureUnit::Inches, {}},    {"\"", MeasureUnit::Inches, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(twips_of(c.text, c.unit), c.twips) << '"' << c.text << '"';
}

}  // namespace
