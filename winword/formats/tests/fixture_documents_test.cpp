/*
 * Reads real documents through the public readers and compares the result with known contents. The
 * test class maps drive F to the documents directory before a test runs, and the paths rely on
 * that. A table drives the check of format, text, style name and summary; separate tests look at
 * style looks and bold runs, and at the Word 6 reader turning down a Word 2 file.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "platform/dos_paths.h"
#include "testing/test_system.h"

namespace {

using namespace winword::formats;
using velm::testing::SystemTest;

// The fixture documents are read in place, through a drive of their own.
class FixtureDocuments : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        const std::filesystem::path documents = fixtures() / "documents";
        VELM_NEED_FIXTURE(documents);
        plat::dos::drives().set('F', documents, false);
    }
};

// A paragraph count of 0 means the count is not checked. The index starts from 0, and an empty
// summary is itself an expectation: the document must give none.
struct FixtureCase {
    const char* path;
    Format format;
    std::size_t paragraphs;
    std::size_t index;  // of the paragraph checked
    std::string paragraph;
    Summary summary;
    std::string style;  // of the paragraph checked
};

// Text is compared as the stored bytes, hence the escapes above 0x7F, and a form feed stays at the
// head of its paragraph. The WORD95 files are expected to report Word6.
const FixtureCase kFixtures[] = {
    {"F:\\WORD6.DOC", Format::Word6, 1, 0, "The quick brown fox jumps over the lazy dog", {}, "Default"},
    {"F:\\WORD6_SECTIONS.DOC", Format::Word6, 4, 2, "\fThis is a new section.", {}, "Default"},
    {"F:\\WORD6_SECTIONS2.DOC", Format::Word6, 0, 1, "STATEMENT  OF  INSOLVENCY  PRACTICE  10  (SCOTLAND)",
     {"DRAFT  STATEMENT  OF  INSOLVENCY  PRACTICE", "", "JQRSP", "", ""}, "Normal"},
    {"F:\\WORD95.DOC", Format::Word6, 7, 6, "Last (4th) paragraph.", {}, "Default"},
    {"F:\\WORD95ERR.DOC", Format::Word6, 0, 0, "\xCA\xEE\xEC\xEF\xE0\xED\xE8\xFF \xC0\xF1\xEA\xE0\xF2 \xCC",
     {"\xC2\xE8\xED\xE0 \xCC\xEE\xEB\xE4\xEE\xE2\xFB \xE4\xEB\xFF \xC2\xE0\xF1!!!", "\xEF\xF0\xE0\xE9\xF1-\xEB\xE8\xF1\xF2",
      "A\xED\xE4\xF0\xE5\xE9", "", ""}, "Normal"},
    {"F:\\WORD2.DOC", Format::Word2, 0, 0, "\tMember of 3GPP (ARIB)", {}, "Normal"},
};

TEST_F(FixtureDocuments, EveryDocumentGivesItsTextAndSummary) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.path);
        ReadResult result = read_document(c.path);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(result.format, c.format);
        if (c.paragraphs != 0) {
            EXPECT_EQ(result.content.paragraphs.size(), c.paragraphs);
        }
        // Stops the test before the index below could run past a short result.
        ASSERT_GT(result.content.paragraphs.size(), c.index);
        EXPECT_EQ(result.content.paragraphs[c.index].text, c.paragraph);
        EXPECT_EQ(result.content.paragraphs[c.index].style, c.style);
        EXPECT_EQ(result.content.summary, c.summary);
    }
}

// A document from elsewhere keeps its style names, the looks of its
// styles and the direct formatting of its text.
TEST_F(FixtureDocuments, Word6DocumentsKeepTheirStylesAndCharacterFormatting) {
    ReadResult result = read_document("F:\\WORD95.DOC");
    ASSERT_TRUE(result.ok()) << result.message;
    std::vector<std::string> names;
    for (const StyleDefinition& style : result.content.styles) names.push_back(style.name);
    for (const char* name : {"Default", "Default Paragraph Font", "Heading", "Text body", "List", "Caption", "Index"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    auto heading = std::find_if(result.content.styles.begin(), result.content.styles.end(),
                                [](const StyleDefinition& s) { return s.name == "Heading"; });
    // Must stop here when the style is absent, since the iterator is dereferenced next.
    ASSERT_NE(heading, result.content.styles.end());
    EXPECT_EQ(heading->character_format().font, "Arial");
    // 28 half points make 14 points; the spacing below is in twentieths of a point, so 240 is 12
    // points.
    EXPECT_EQ(heading->character_format().half_points, 28);
    EXPECT_EQ(heading->paragraph.space_before, 240);
    EXPECT_EQ(heading->paragraph.space_after, 120);
    EXPECT_EQ(heading->next, "Text body");
    // The third paragraph has two words in bold.
    const Paragraph& third = result.content.paragraphs.at(4);
    // Runs hold lengths, not positions, so the second starts where the first one's length ends.
    ASSERT_EQ(third.runs.size(), 3u);
    EXPECT_EQ(third.text.substr(third.runs[0].length, third.runs[1].length), "BLUE BOLD");
    EXPECT_EQ(third.runs[1].change.bold, true);
    // Unset and false both count as not bold.
    EXPECT_FALSE(third.runs[0].change.bold.value_or(false));
}

// Calls the Word 6 reader directly; through read_document the same file opens as Word2.
TEST_F(FixtureDocuments, Word2DocumentsAreNotTakenForWord6) {
    ReadResult result = read_word6_document("F:\\WORD2.DOC");
    EXPECT_EQ(result.failure, Failure::NotThisFormat);
    EXPECT_FALSE(result.message.empty());
}

}  // namespace
