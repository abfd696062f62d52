#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// A paragraph's direct formatting places its lines over what its style says.
TEST(DocumentLayout, DirectParagraphFormattingPlacesTheLines) {
    Document document;
    document.type("centred\rindented");
    document.select(0, 0);
    ParagraphChange centred;
    centred.alignment = formats::Alignment::Centre;
    centred.space_before = 100;
    document.apply_paragraph_change(centred);
    document.select(9, 9);
    ParagraphChange indented;
    indented.left_indent = 400;
    indented.first_line_indent = 200;
    document.apply_paragraph_change(indented);
    FixedMeasurer measurer;
    DocumentLayout layout(document, 120, measurer);
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(layout.lines()[0].x, 25) << "centred: 70 units of text in 120";
    EXPECT_EQ(layout.lines()[0].top, 5) << "space before";
    EXPECT_EQ(layout.lines()[1].x, 30) << "the left indent and the first line's";
}

// A justified line's spare room goes into the gaps between its words, a
// share for each gap, even where a word is in two formats; the paragraph's
// last line and a line of one word stay as they are.
TEST(DocumentLayout, JustifiedLinesReachTheRightEdgeAndTheLastLineDoesNot) {
    Document document;
    document.type("ab cd ef gh ij\rabcdefghijkl");
    StyleDefinition justified;
    justified.name = "Justified";
    justified.paragraph.alignment = formats::Alignment::Justify;
    ASSERT_EQ(document.define_style(justified), StyleError::None);
    document.select(0, 0);
    document.apply_style("Justified");
    document.select(16, 16);
    document.apply_style("Justified");
    document.select(6, 7);
    document.set_bold(true);
    FixedMeasurer measurer;
    DocumentLayout layout(document, 100, measurer);
    ASSERT_EQ(layout.lines().size(), 4u);
    const LayoutLine& first = layout.lines()[0];
    ASSERT_EQ(line_text(document, first), "ab cd ef ");
    std::vector<std::pair<std::size_t, int>> starts;
    for (const LayoutPiece& piece : first.pieces) starts.emplace_back(piece.start, piece.x);
    EXPECT_EQ(starts, (std::vector<std::pair<std::size_t, int>>{{0, 0}, {3, 40}, {6, 80}, {7, 90}}));
    EXPECT_EQ(first.pieces.back().x + 10, 100) << "the last word ends at the right edge";
    EXPECT_EQ(layout.point_of(4).first, 50) << "inside a moved word";
    EXPECT_EQ(layout.position_at(79, 3), 6u) << "a click finds the moved word";
    EXPECT_EQ(line_text(document, layout.lines()[1]), "gh ij");
    EXPECT_EQ(layout.lines()[1].pieces.size(), 1u) << "the last line of the paragraph keeps its spaces";
    EXPECT_EQ(layout.lines()[2].pieces.size(), 1u) << "a word broken across lines has no gap to fill";
    EXPECT_EQ(layout.lines()[2].pieces.front().x, 0);
}

// A tab reaches the next default stop, every 720 twips (36 units here)
// from the left edge whatever the indent, as a piece of its own that
// shows no character; text after it starts at the stop.
TEST(DocumentLayout, TabsReachTheNextDefaultStop) {
    const struct {
        const char* text;
        int left_indent;  // twips
        std::size_t position;
        int x;
    } kCases[] = {
        {"a\tb", 0, 2, 36},      // from inside the first stop to it
        {"\tb", 0, 1, 36},       // a tab at a stop goes on to the next
        {"abcd\tb", 0, 5, 72},   // text past the first stop: the second
        {"a\t\tb", 0, 3, 72},    // one stop each
        {"a\tb", 200, 2, 36},    // stops count from the edge, not the indent
        {"a\tb", 720, 2, 72},
    };
    FixedMeasurer measurer;
    for (const auto& c : kCases) {
        Document document;
        document.type(c.text);
        document.select(0, 0);
        ParagraphChange indent;
        indent.left_indent = c.left_indent;
        document.apply_paragraph_change(indent);
        DocumentLayout layout(document, 200, measurer);
        EXPECT_EQ(layout.point_of(c.position).first, c.x) << c.text << " indented " << c.left_indent;
        const std::size_t tab = std::string_view(c.text).find('\t');
        for (const LayoutPiece& piece : layout.lines()[0].pieces)
            EXPECT_EQ(piece.blank, piece.start == tab || (piece.start > tab && c.text[piece.start] == '\t'))
                << c.text << " piece at " << piece.start;
    }
}

// A line break or a page break ends its line within the paragraph and
// takes no room; the text after it starts the next line.
TEST(DocumentLayout, ALineOrPageBreakEndsItsLine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } kCases[] = {
        {"ab\vcd", {"ab\v", "cd"}},
        {"ab\fcd", {"ab\f", "cd"}},
        {"\fcd", {"\f", "cd"}},
        {"ab\v\vcd", {"ab\v", "\v", "cd"}},
        {"ab cd ef\vgh", {"ab cd ", "ef\v", "gh"}},  // wrapping still comes first
        {"ab\f", {"ab\f", ""}},  // the paragraph mark goes on after the break
    };
    FixedMeasurer measurer;
    for (const auto& c : kCases) {
        Document document;
        document.type(c.text);
        DocumentLayout layout(document, 60, measurer);
        std::vector<std::string> shown;
        for (const LayoutLine& line : layout.lines()) shown.push_back(line_text(document, line));
        EXPECT_EQ(shown, c.lines) << c.text;
        const std::size_t after = std::string_view(c.text).find_last_of("\v\f") + 1;
        EXPECT_EQ(layout.point_of(after).first, 0) << c.text << ": what follows the break starts at the left";
        for (const LayoutLine& line : layout.lines()) {
            if (line.end > line.start && (c.text[line.end - 1] == '\v' || c.text[line.end - 1] == '\f')) {
                EXPECT_EQ(layout.position_at(500, line.top + 3), line.end - 1)
                    << c.text << ": a click past a break stands before it";
            }
        }
    }
}

TEST(DocumentLayout, ALineBreaksAfterATabAndAClickFindsIt) {
    Document document;
    document.type("aaaa\tbbbb");
    FixedMeasurer measurer;
    DocumentLayout layout(document, 80, measurer);
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(line_text(document, layout.lines()[0]), "aaaa\t");
    EXPECT_EQ(line_text(document, layout.lines()[1]), "bbbb");
    EXPECT_EQ(layout.position_at(50, 3), 4u) << "the left half of the tab's room";
    EXPECT_EQ(layout.position_at(60, 3), 5u) << "its right half";
}

}  // namespace

namespace {

using namespace winword;

// Everything a line shows, for comparing two layouts.
std::string lines_of(const DocumentLayout& layout) {
    std::string all;
    for (const LayoutLine& line : layout.lines()) {
        all += std::to_string(line.start) + "-" + std::to_string(line.end) + "-" + std::to_string(line.next) + " at " +
               std::to_string(line.x) + "," + std::to_string(line.top) + " h" + std::to_string(line.height) + ":";
        for (const LayoutPiece& piece : line.pieces)
            all += " [" + std::to_string(piece.start) + "," + std::to_string(piece.end) + " x" + std::to_string(piece.x) +
                   (piece.format.bold ? " bold" : "") + " " + std::to_string(piece.format.half_points) + "]";
        all += "\n";
    }
    return all;
}

TEST(DocumentLayout, ALayoutFromThePreviousOneEqualsOneMadeAfresh) {
    Document document;
    document.type("First paragraph of the text.\rSecond one.\rThird one, long enough to wrap.\rSecond one.\rLast.");
    FixedMeasurer measurer;
    std::unique_ptr<DocumentLayout> previous = std::make_unique<DocumentLayout>(document, 120, measurer);
    // Each change, then a layout from the last one and one made anew.
    const std::function<void()> changes[] = {
        [&] { document.select(35, 35), document.type("x"); },                         // inside a paragraph
        [&] { document.select(5, 5), document.type("\r"); },                           // a new paragraph
        [&] { document.select(0, 12), document.delete_selection(); },                 // across paragraphs
        [&] { document.select(20, 30), document.set_bold(true); },                    // formatting
        [&] { document.select(0, 0), document.apply_style("Heading 1"); },           // a paragraph's style
        [&] {
            ParagraphChange centred;                                                   // its direct formatting
            centred.alignment = formats::Alignment::Centre;
            document.select(40, 40), document.apply_paragraph_change(centred);
        },
        [&] {
            StyleDefinition normal = *std::as_const(document).styles().lookup("Normal");
            normal.character.half_points = 40;                                          // the styles themselves
            document.define_style(normal);
        },
        [&] { document.undo(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        auto reused = std::make_unique<DocumentLayout>(document, 120, measurer, previous.get());
        EXPECT_EQ(lines_of(*reused), lines_of(DocumentLayout(document, 120, measurer))) << "change " << i;
        EXPECT_EQ(reused->height(), DocumentLayout(document, 120, measurer).height()) << "change " << i;
        previous = std::move(reused);
    }
}

}  // namespace
