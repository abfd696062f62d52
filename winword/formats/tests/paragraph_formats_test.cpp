// Direct paragraph formatting in the files: read from a document made
// elsewhere, written and read back in Word 6.0 and RTF, and measures from
// outside kept within a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "formats/rtf_reader.h"
#include "formats/word_sprms.h"
#include "platform/dos_paths.h"
#include "testing/test_system.h"

namespace {

using namespace winword::formats;
using velm::testing::SystemTest;

using ParagraphFiles = SystemTest;

ParagraphChange change(std::optional<Alignment> alignment, std::optional<int> left, std::optional<int> right,
                       std::optional<int> first, std::optional<int> before, std::optional<int> after) {
    ParagraphChange result;
    result.alignment = alignment;
    result.left_indent = left;
    result.right_indent = right;
    result.first_line_indent = first;
    result.space_before = before;
    result.space_after = after;
    return result;
}

// Every field set over a style that sets none, over one that sets them
// all, and a paragraph without any.
DocumentContent content_with_direct_formats() {
    DocumentContent content;
    StyleDefinition normal{"Normal", StyleKind::Paragraph, CharacterChange::of({}), {}, ""};
    StyleDefinition quote{"Quote", StyleKind::Paragraph, CharacterChange::of({}),
                          {720, 360, -180, 120, 240, Alignment::Justify}, "Normal"};
    content.styles = {normal, quote};
    content.paragraphs = {{"Centred and indented", "Normal"}, {"Back to the margins", "Quote"}, {"Plain", "Quote"}};
    content.paragraphs[0].direct_format = change(Alignment::Centre, 1440, 720, 360, 240, 120);
    content.paragraphs[1].direct_format = change(Alignment::Right, 0, 0, -720, 0, 0);
    return content;
}

TEST_F(ParagraphFiles, Word6AndRtfKeepEveryFieldOfTheParagraphs) {
    const DocumentContent content = content_with_direct_formats();
    for (const auto& [path, format] : {std::pair{"C:\\PARAS.DOC", Format::Word6}, std::pair{"C:\\PARAS.RTF", Format::Rtf}}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(write_document(path, format, content).ok());
        ReadResult result = read_document(path);
        ASSERT_TRUE(result.ok()) << result.message;
        ASSERT_EQ(result.content.paragraphs.size(), content.paragraphs.size());
        for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
            EXPECT_EQ(result.content.paragraphs[i].style, content.paragraphs[i].style) << i;
            EXPECT_EQ(result.content.paragraphs[i].direct_format, content.paragraphs[i].direct_format) << i;
        }
    }
}

// A document saved by the word processor of the day: a centred title and
// justified points that hang by half an inch, all in Normal.
TEST_F(ParagraphFiles, ADocumentFromElsewhereOpensWithItsParagraphFormatting) {
    const std::filesystem::path documents = fixtures() / "documents";
    VELM_NEED_FIXTURE(documents);
    plat::dos::drives().set('F', documents, false);
    ReadResult result = read_document("F:\\WORD6_SECTIONS2.DOC");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_GT(result.content.paragraphs.size(), 8u);
    const Paragraph& title = result.content.paragraphs[1];
    EXPECT_EQ(title.text.rfind("STATEMENT", 0), 0u);
    EXPECT_EQ(title.direct_format, change(Alignment::Centre, {}, {}, {}, {}, {}));
    const Paragraph& point = result.content.paragraphs[8];
    EXPECT_EQ(point.text.rfind("1\tThis statement", 0), 0u);
    EXPECT_EQ(point.direct_format, change(Alignment::Justify, 720, {}, -720, {}, {}));
}

// Indents beyond the widest page either way and negative spacing come
// within what a page can hold; indents into the margins are kept.
TEST(ParagraphMeasures, MeasuresFromOutsideAreKeptWithinAPage) {
    constexpr int kMost = kLargestMeasure;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> sprms;
        std::string rtf;
        ParagraphChange expected;
    };
    const Case cases[] = {
        {"huge indents", {17, 0xFF, 0x7F, 16, 0x10, 0x7F, 19, 0xFF, 0x7F}, "\\li99999\\ri32528\\fi32767",
         change({}, kMost, kMost, kMost, {}, {})},
        {"indents into the margins", {17, 0x0C, 0xFE, 16, 0x01, 0x80, 19, 0x00, 0x80}, "\\li-500\\ri-99999\\fi-99999",
         change({}, -500, -kMost, -kMost, {}, {})},
        {"a hanging first line", {17, 0xD0, 0x02, 19, 0x30, 0xFD}, "\\li720\\fi-720", change({}, 720, {}, -720, {}, {})},
        {"huge spacing", {21, 0xFF, 0xFF, 22, 0x00, 0x80}, "\\sb99999\\sa65535", change({}, {}, {}, {}, kMost, kMost)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParagraphChange read;
        apply_paragraph_sprms(c.sprms, read);
        EXPECT_EQ(read, c.expected) << "Word 6.0";
        ReadResult rtf = parse_rtf("{\\rtf1\\pard" + c.rtf + " Text\\par}");
        ASSERT_TRUE(rtf.ok());
        ParagraphChange expected = c.expected;
        expected.drop_same_as({});  // RTF says no more than how the paragraph differs from its style
        EXPECT_EQ(rtf.content.paragraphs.at(0).direct_format, expected) << "RTF";
    }
    ReadResult negative_spacing = parse_rtf("{\\rtf1\\pard\\sb-20\\sa-1 Text\\par}");
    ASSERT_TRUE(negative_spacing.ok());
    EXPECT_TRUE(negative_spacing.content.paragraphs.at(0).direct_format.empty());
}

// Each \pard starts a paragraph's formatting afresh.
TEST(ParagraphMeasures, RtfParagraphFormattingEndsAtTheNextPard) {
    ReadResult result = parse_rtf("{\\rtf1\\pard\\qc\\li720 One\\par Two\\par\\pard Three\\par}");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.content.paragraphs.size(), 3u);
    EXPECT_EQ(result.content.paragraphs[0].direct_format, change(Alignment::Centre, 720, {}, {}, {}, {}));
    EXPECT_EQ(result.content.paragraphs[1].direct_format, result.content.paragraphs[0].direct_format);
    EXPECT_TRUE(result.content.paragraphs[2].direct_format.empty());
}

}  // namespace
