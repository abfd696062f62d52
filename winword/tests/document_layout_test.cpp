#include <gtest/gtest.h>

#include "view/document_layout.h"

namespace {

using namespace winword;

// Every character 10 units wide in 10-point text, twice that in 20-point
// text; lines 16 units high for 10 points; 1 unit to 20 twips.
class FixedMeasurer : public TextMeasurer {
public:
    FontMetrics metrics(const CharacterFormat& format) override {
        const int scale = format.half_points / 20;
        return {12 * scale, 4 * scale};
    }
    int width(const CharacterFormat& format, std::string_view text) override {
        return static_cast<int>(text.size()) * 10 * (format.half_points / 20);
    }
    double units_per_twip() const override { return 1.0 / 20; }
};

std::string line_text(const Document& document, const LayoutLine& line) {
    return document.text_between(line.start, line.end);
}

TEST(DocumentLayout, WrapsAfterSpacesAndAtParagraphMarks) {
    Document document;
    document.type("one two three\rfour");
    FixedMeasurer measurer;
    DocumentLayout layout(document, 80, measurer);
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(line_text(document, layout.lines()[0]), "one two ");
    EXPECT_EQ(line_text(document, layout.lines()[1]), "three");
    EXPECT_EQ(line_text(document, layout.lines()[2]), "four");
    EXPECT_EQ(layout.lines()[2].top, 32);
}

TEST(DocumentLayout, BreaksAWordLongerThanTheLine) {
    Document document;
    document.type("abcdefghij");
    FixedMeasurer measurer;
    DocumentLayout layout(document, 45, measurer);
    ASSERT_EQ(layout.lines().size(), 3u);
    EXPECT_EQ(layout.lines()[0].end, 4u);
    EXPECT_EQ(layout.lines()[1].start, 4u);
}

TEST(DocumentLayout, PositionsAndPointsMapBothWays) {
    Document document;
    document.type("one two three\rfour");
    FixedMeasurer measurer;
    DocumentLayout layout(document, 80, measurer);
    EXPECT_EQ(layout.point_of(4), (std::pair<int, int>{40, 0}));
    EXPECT_EQ(layout.point_of(16), (std::pair<int, int>{20, 32}));
    EXPECT_EQ(layout.position_at(44, 3), 4u);
    EXPECT_EQ(layout.position_at(46, 3), 5u) << "nearer the next boundary";
    EXPECT_EQ(layout.position_at(500, 20), 13u) << "past the end of a line";
    EXPECT_EQ(layout.position_at(2, 900), 14u) << "below the last line";
    EXPECT_EQ(layout.line_of(13), 1u) << "the paragraph mark belongs to its line";
}

TEST(DocumentLayout, EmptyDocumentHasOneLine) {
    Document document;
    FixedMeasurer measurer;
    DocumentLayout layout(document, 100, measurer);
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_EQ(layout.position_at(50, 50), 0u);
}

// Indents, spacing, alignment and larger text move and size the lines.
TEST(DocumentLayout, ParagraphFormatsAndCharacterSizesPlaceTheLines) {
    Document document;
    document.type("Tit\rab cd\rright");
    StyleDefinition centred;
    centred.name = "Centred";
    centred.character.half_points = 40;
    centred.paragraph = {0, 0, 0, 200, 100, formats::Alignment::Centre};
    StyleDefinition indented;
    indented.name = "Indented";
    indented.paragraph = {400, 0, -200, 0, 0, formats::Alignment::Left};
    StyleDefinition right;
    right.name = "Right";
    right.paragraph.alignment = formats::Alignment::Right;
    for (const StyleDefinition& style : {centred, indented, right}) ASSERT_EQ(document.define_style(style), StyleError::None);
    document.select(0, 0);
    document.apply_style("Centred");
    document.select(4, 4);
    document.apply_style("Indented");
    document.select(10, 10);
    document.apply_style("Right");
    FixedMeasurer measurer;
    DocumentLayout layout(document, 100, measurer);
    ASSERT_EQ(layout.lines().size(), 3u);
    const LayoutLine& title = layout.lines()[0];
    EXPECT_EQ(title.top, 10) << "space before";
    EXPECT_EQ(title.height, 32) << "20-point text";
    EXPECT_EQ(title.x, 20) << "centred";
    EXPECT_EQ(layout.lines()[1].top, 10 + 32 + 5) << "space after";
    EXPECT_EQ(layout.lines()[1].x, 10) << "the first line hangs from the indent";
    EXPECT_EQ(line_text(document, layout.lines()[1]), "ab cd");
    EXPECT_EQ(layout.lines()[2].x, 50) << "right aligned";
    // Text of a larger size inside a line makes the line taller.
    document.select(5, 6);
    document.set_font_size(40);
    DocumentLayout taller(document, 100, measurer);
    EXPECT_EQ(taller.lines()[1].height, 32);
    EXPECT_EQ(taller.point_of(7).first, 10 + 10 + 20 + 10);
}

}  // namespace
