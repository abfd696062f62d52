/*
 * Saves documents with write_document to the test system's drive C and loads them again with
 * read_document, in Word 6, RTF and plain text. The sample documents built here are both the input
 * and the expected result. Where a round trip could hide an error shared by writer and reader, the
 * raw WordDocument stream is taken out of the compound file and checked or altered byte by byte,
 * or an outside program reads the file. Further tests make saves fail and look for an unchanged
 * old file, or open files that are missing, damaged or of another kind.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "formats/file_information_block.h"
#include "formats/associated_strings.h"
#include "formats/file_information_block.h"
#include "platform/faults.h"
#include "testing/failing_writes.h"
#include "testing/shared_sector_file.h"
#include "testing/test_system.h"
#include "win16/kernel.h"
#include "win16/ole.h"

namespace {

using namespace winword::formats;
using velm::testing::SystemTest;

using WrittenDocuments = SystemTest;

// The text is picked to strain the writers: braces and backslashes have a meaning of their own in
// RTF, the bytes above 0x7F must survive unchanged, and the empty paragraph must not vanish
// between its neighbours.
DocumentContent sample_content() {
    DocumentContent content;
    content.paragraphs = {{"Caf\xE9 au lait {braces} and \\backslash\\", "Heading 1"},
                          {"", "Normal"},
                          {"Tab\there, \x93quoted\x94 \x80 5", "Body Text"},
                          {"Last line", "Normal"}};
    content.summary = {"Report", "Quarterly figures", "Smith", "money; plans", "Draft \xE0 revoir"};
    return content;
}

// A field passed as std::nullopt stays unset and leaves the style's value in force, which differs
// from passing false: that switches the property off over the style.
CharacterChange change(std::optional<std::string> font, std::optional<int> half_points, std::optional<bool> bold,
                       std::optional<bool> italic, std::optional<bool> underline) {
    CharacterChange result;
    result.font = font;
    result.half_points = half_points;
    result.bold = bold;
    result.italic = italic;
    result.underline = underline;
    return result;
}

// Styles of every kind and text with direct formatting of every kind.
DocumentContent formatted_content() {
    DocumentContent content;
    // The paragraph styles set all five character fields. The character style Loud leaves font and
    // italic unset, and those must come back unset rather than filled with defaults.
    StyleDefinition normal{"Normal", StyleKind::Paragraph, change("Times New Roman", 24, false, false, false), {}, ""};
    StyleDefinition heading{"Heading 1", StyleKind::Paragraph, change("Arial", 32, true, false, false),
                            {0, 0, 0, 240, 60, Alignment::Centre}, "Normal"};
    StyleDefinition quote{"Quote", StyleKind::Paragraph, change("Courier New", 20, false, true, false),
                          {720, 360, -180, 0, 120, Alignment::Justify}, "Normal"};
    StyleDefinition loud{"Loud", StyleKind::Character, change(std::nullopt, 28, true, std::nullopt, true), {}, ""};
    content.styles = {normal, heading, quote, loud};
    // Each run is a length in characters and the change over that stretch. In the second paragraph
    // 7 covers "Plain, ", 4 "bold", 2 the comma and space, 6 "italic", 5 " and " and 10
    // "underlined"; the closing " words" has no run and keeps the style's format. In the third,
    // italic is set to false to undo what the Quote style turns on.
    content.paragraphs = {
        {"A heading", "Heading 1"},
        {"Plain, bold, italic and underlined words", "Normal",
         {{7, {}}, {4, change(std::nullopt, std::nullopt, true, std::nullopt, std::nullopt)},
          {2, {}}, {6, change(std::nullopt, std::nullopt, std::nullopt, true, std::nullopt)},
          {5, {}}, {10, change("Arial", 36, std::nullopt, std::nullopt, true)}}},
        {"Quoted text in its style", "Quote", {{6, change(std::nullopt, std::nullopt, true, false, std::nullopt)}}},
    };
    // These values differ from those of Normal, which is left-aligned without indents, so they are
    // real direct formatting and not a repetition of the style.
    content.paragraphs[1].direct_format.alignment = Alignment::Centre;
    content.paragraphs[1].direct_format.left_indent = 720;
    content.paragraphs[1].direct_format.first_line_indent = -360;
    content.template_path = "C:\\WINWORD\\TEMPLATE\\LETTER.DOT";
    content.summary = {"Formats", "", "Ann", "", ""};
    return content;
}

// The styles of `read` that `written` names, compared by name.
void expect_same_styles(const std::vector<StyleDefinition>& written, const std::vector<StyleDefinition>& read) {
    // Styles that were read but not written are passed over, so a reader or writer may add its
    // own. The ASSERT leaves this helper at the first missing style, but the calling test goes on.
    for (const StyleDefinition& style : written) {
        auto it = std::find_if(read.begin(), read.end(), [&](const StyleDefinition& s) { return s.name == style.name; });
        ASSERT_NE(it, read.end()) << style.name;
        EXPECT_EQ(*it, style) << style.name;
    }
}

// Returns the raw bytes of the WordDocument stream, at most 65536 of them, or an empty string if
// the storage or the stream does not open. The checks are EXPECT because ASSERT needs a function
// that returns void, hence the separate tests for null pointers.
std::string stream_of(const char* path) {
    IStorage* storage = nullptr;
    EXPECT_EQ(StgOpenStorage(path, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &storage), S_OK);
    if (!storage) return {};
    IStream* stream = nullptr;
    EXPECT_EQ(storage->OpenStream("WordDocument", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
    std::string bytes(1 << 16, '\0');
    // Stays 0 when there is no stream, so the resize at the end then empties the buffer.
    ULONG got = 0;
    if (stream) {
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got);
        stream->Release();
    }
    // Both objects have to be released before the caller opens the file again, since a later
    // exclusive open would clash with this one.
    storage->Release();
    bytes.resize(got);
    return bytes;
}

TEST_F(WrittenDocuments, Word6DocumentsReadBackWithTheirTextAndSummary) {
    const DocumentContent content = sample_content();
    WriteResult written = write_document("C:\\REPORT.DOC", Format::Word6, content);
    ASSERT_TRUE(written.ok()) << written.message;
    ReadResult result = read_document("C:\\REPORT.DOC");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.format, Format::Word6);
    EXPECT_EQ(result.content.summary, content.summary);
    EXPECT_EQ(result.content.paragraphs, content.paragraphs);  // texts and style names
}

// A paragraph whose style index the style sheet does not hold (the sheet
// was changed elsewhere) is read in Normal.
TEST_F(WrittenDocuments, StyleIndexesThatTheSheetDoesNotHoldGiveNormal) {
    ASSERT_TRUE(write_document("C:\\REPORT.DOC", Format::Word6, sample_content()).ok());
    std::string stream = stream_of("C:\\REPORT.DOC");
    Bytes bytes(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size());
    // The block stores a page number, not a byte offset, so it is multiplied by the page size of
    // 512.
    const std::size_t page = *read_u16(bytes, kWord6FirstCharacterPageAt + 2) * 512u;  // pnPapFirst
    // The last byte of the page holds its paragraph count, and the page opens with one more 4-byte
    // text position than that. With a count of 4 the positions fill 4 * 5 = 20 bytes, so the first
    // paragraph's entry is at offset 20. Its first byte gives the place of the properties in
    // 2-byte units, hence the doubling.
    const std::size_t first_papx = 2u * static_cast<unsigned char>(stream[page + 4 * (stream[page + 511] + 1)]);
    // Byte 0 of the properties is their length and the style index follows, low byte first.
    // Changing the low byte is enough as long as the high byte is zero.
    stream[page + first_papx + 1] = '\x77';  // style index 0x0077
    {
        IStorage* storage = nullptr;
        ASSERT_EQ(StgOpenStorage("C:\\REPORT.DOC", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, &storage),
                  S_OK);
        IStream* word = nullptr;
        ASSERT_EQ(storage->OpenStream("WordDocument", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &word), S_OK);
        // A freshly opened stream is positioned at its start, so this overwrites the old bytes in
        // place with the same number of bytes.
        word->Write(stream.data(), static_cast<ULONG>(stream.size()), nullptr);
        word->Release();
        // The commit and both releases come before read_document, which could not open the file
        // while it is held exclusively.
        storage->Commit(STGC_DEFAULT);
        storage->Release();
    }
    ReadResult result = read_document("C:\\REPORT.DOC");
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(result.content.paragraphs.size(), 4u);
    EXPECT_EQ(result.content.paragraphs[0].style, "Normal");
    // The neighbour with a valid index keeps its style, so the fallback must act on the one
    // paragraph and not on the whole document.
    EXPECT_EQ(result.content.paragraphs[2].style, "Body Text");
}

// The fields a reader takes from the block, and the strings table read the
// way the file manager reads it: from two bytes past its start.
TEST_F(WrittenDocuments, Word6BlockCarriesTheFieldsReadersRelyOn) {
    ASSERT_TRUE(write_document("C:\\REPORT.DOC", Format::Word6, sample_content()).ok());
    const std::string stream = stream_of("C:\\REPORT.DOC");
    Bytes bytes(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(read_u16(bytes, 0), 0xA5DC);
    EXPECT_EQ(read_u16(bytes, 2), 101);
    // The text positions are byte offsets into the stream. The end is exclusive, so the byte
    // before it must be the mark that closes the last paragraph.
    const std::uint32_t text_start = *read_u32(bytes, 24);
    const std::uint32_t text_end = *read_u32(bytes, 28);
    EXPECT_EQ(stream.substr(text_start, 15), "Caf\xE9 au lait {b");
    EXPECT_EQ(stream[text_end - 1], '\r');
    const std::uint32_t table_at = *read_u32(bytes, 344);
    // The writer stores this length in four bytes; reading the lower two is enough for a table
    // shorter than 64 KB.
    const std::uint16_t table_length = *read_u16(bytes, 348);
    ASSERT_LE(table_at + table_length, stream.size());
    // The table opens with its own length, and that length counts these two bytes as well.
    EXPECT_EQ(read_u16(bytes, table_at), table_length);
    std::vector<std::string> strings;
    // Each string is a length byte followed by that many characters, so "Report" takes 7 bytes and
    // an empty string takes 1. The walk starts past the 2-byte length.
    for (std::size_t at = table_at + 2; at < table_at + table_length;) {
        const std::size_t length = static_cast<unsigned char>(stream[at]);
        strings.push_back(stream.substr(at + 1, length));
        at += 1 + length;
    }
    ASSERT_GE(strings.size(), 7u);
    // The positions are fixed: title at 2, subject at 3 and author at 6. Empty strings between
    // them must still be written, or the later ones would move up.
    EXPECT_EQ(strings[2], "Report");
    EXPECT_EQ(strings[3], "Quarterly figures");
    EXPECT_EQ(strings[6], "Smith");
}

TEST_F(WrittenDocuments, StylesAndCharacterFormattingSurviveWord6AndRtf) {
    const DocumentContent content = formatted_content();
    // Both formats must give the same result from the same content; the trace adds the path to a
    // failure message so that the two passes can be told apart.
    for (const auto& [path, format] : {std::pair{"C:\\FORMATS.DOC", Format::Word6}, std::pair{"C:\\FORMATS.RTF", Format::Rtf}}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(write_document(path, format, content).ok());
        ReadResult result = read_document(path);
        ASSERT_TRUE(result.ok()) << result.message;
        EXPECT_EQ(result.format, format);
        // Has to be an ASSERT, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(result.content.paragraphs.size(), content.paragraphs.size());
        for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
            EXPECT_EQ(result.content.paragraphs[i].text, content.paragraphs[i].text);
            EXPECT_EQ(result.content.paragraphs[i].style, content.paragraphs[i].style);
            EXPECT_EQ(result.content.paragraphs[i].runs, content.paragraphs[i].runs) << "paragraph " << i;
            EXPECT_EQ(result.content.paragraphs[i].direct_format, content.paragraphs[i].direct_format) << "paragraph " << i;
        }
        expect_same_styles(content.styles, result.content.styles);
        EXPECT_EQ(result.content.summary, content.summary);
        // The template path is compared for Word 6 alone, where it travels in the associated
        // strings table.
        if (format == Format::Word6) {
            EXPECT_EQ(result.content.template_path, content.template_path);
        }
    }
}

// Another program that reads Word 6.0 documents takes the files written.
TEST_F(WrittenDocuments, AnotherReaderTakesTheWrittenDocuments) {
    // An optional tool of the host: without it the test is skipped and does not fail.
    const char* reader = "/usr/bin/antiword";
    if (!std::filesystem::exists(reader)) GTEST_SKIP() << "no " << reader << " to read with";
    ASSERT_TRUE(write_document("C:\\FORMATS.DOC", Format::Word6, formatted_content()).ok());
    // Width 0 makes antiword put a whole paragraph on one line, so the searches below cannot miss
    // a text that was wrapped. Its error output is joined in so that a failure message shows it.
    const std::string command = std::string(reader) + " -w 0 '" + drive_c("FORMATS.DOC").string() + "' 2>&1";
    std::string output;
    // If the pipe cannot be opened, output stays empty and the searches below fail, so the test
    // does not pass unnoticed.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
        EXPECT_EQ(pclose(pipe), 0) << output;
    }
    EXPECT_NE(output.find("A heading"), std::string::npos) << output;
    EXPECT_NE(output.find("Plain, bold, italic and underlined words"), std::string::npos) << output;
    EXPECT_NE(output.find("Quoted text in its style"), std::string::npos) << output;
}

TEST_F(WrittenDocuments, TemplatesKeepTheirFlagAndAutoText) {
    DocumentContent content = formatted_content();
    content.is_template = true;
    // One entry has a paragraph mark inside it, and the other is longer than 65535 characters, so
    // its length does not fit in 16 bits.
    content.autotext = {{"addr", "1 Lane\rTown"}, {"sig", std::string(70000, 's')}};
    ASSERT_TRUE(write_document("C:\\LETTER.DOT", Format::Word6, content).ok());
    ReadResult result = read_document("C:\\LETTER.DOT");
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.content.is_template);
    EXPECT_EQ(result.content.autotext, content.autotext);
    // A document is no template and carries no entries.
    content.is_template = false;
    // The entries are still in content here; clearing is_template alone must keep them out of the
    // file.
    ASSERT_TRUE(write_document("C:\\LETTER.DOC", Format::Word6, content).ok());
    result = read_document("C:\\LETTER.DOC");
    EXPECT_FALSE(result.content.is_template);
    EXPECT_TRUE(result.content.autotext.empty());
}

TEST_F(WrittenDocuments, RtfAndTextReadBack) {
    const DocumentContent content = sample_content();
    ASSERT_TRUE(write_document("C:\\REPORT.RTF", Format::Rtf, content).ok());
    ReadResult rtf = read_document("C:\\REPORT.RTF");
    ASSERT_TRUE(rtf.ok()) << rtf.message;
    EXPECT_EQ(rtf.format, Format::Rtf);
    EXPECT_EQ(rtf.content.paragraphs, content.paragraphs);
    EXPECT_EQ(rtf.content.summary, content.summary);

    ASSERT_TRUE(write_document("C:\\REPORT.TXT", Format::Text, content).ok());
    // Checks the file itself: the accented letter must be the single byte 0xE9, with nothing put
    // in front of the text.
    EXPECT_EQ(read_file(drive_c("REPORT.TXT")).substr(0, 6), "Caf\xE9 a");
    ReadResult text = read_document("C:\\REPORT.TXT");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.format, Format::Text);
    ASSERT_EQ(text.content.paragraphs.size(), content.paragraphs.size());
    // Plain text has no place for styles, so texts are compared here and not whole paragraphs.
    EXPECT_EQ(text.content.paragraphs[2].text, content.paragraphs[2].text);
}

TEST_F(WrittenDocuments, SavingOverADocumentReplacesItOnlyWhenItCan) {
    ASSERT_TRUE(write_document("C:\\KEEP.DOC", Format::Word6, sample_content()).ok());
    DocumentContent other;
    other.paragraphs = {{"Second version", "Normal"}};
    ASSERT_TRUE(write_document("C:\\KEEP.DOC", Format::Word6, other).ok());
    EXPECT_EQ(read_document("C:\\KEEP.DOC").content.paragraphs, other.paragraphs);

    // With the read-only attribute set the save must be refused, and the second version must still
    // be what the file holds.
    ASSERT_EQ(_dos_setfileattr("C:\\KEEP.DOC", _A_RDONLY), 0u);
    WriteResult refused = write_document("C:\\KEEP.DOC", Format::Rtf, sample_content());
    EXPECT_EQ(refused.failure, Failure::CannotWrite);
    EXPECT_EQ(read_document("C:\\KEEP.DOC").content.paragraphs, other.paragraphs);
    UINT attributes = 0;
    // A nonzero result means that the attributes could not be read, which is the expected answer
    // for a file that does not exist.
    EXPECT_NE(_dos_getfileattr("C:\\~WWSAVE.TMP", &attributes), 0u);  // no save file left behind
    EXPECT_EQ(write_document("C:\\NODIR\\NEW.DOC", Format::Word6, other).failure, Failure::CannotWrite);
}

// Each step of a save fails in turn (the first write, the second, ...)
// until the save gets through.
TEST_F(WrittenDocuments, ASaveThatFailsAtAnyStepLeavesTheOldDocumentWhole) {
    DocumentContent first;
    first.paragraphs = {{"First version", "Normal"}};
    // Bounds the search for the number of steps, so a save that never gets through ends in a
    // failed check and not in an endless loop.
    constexpr int kMostSteps = 200;
    // A directory of its own, so that a listing shows exactly what a save leaves behind.
    std::filesystem::create_directories(drive_c("DOCS"));
    for (const Format format : {Format::Word6, Format::Rtf, Format::Text}) {
        for (const velm::testing::FailingWrite& step : velm::testing::failing_writes()) {
            int successes = 0;
            for (; successes < kMostSteps; ++successes) {
                // Puts the first version back on each round while no fault is set; its bytes are
                // then the measure for the save that fails.
                ASSERT_TRUE(write_document("C:\\DOCS\\KEEP.DOC", format, first).ok());
                const std::string before = read_file(drive_c("DOCS/KEEP.DOC"));
                // With 0 the first operation of this kind fails, with 1 the second, and so on, so
                // each round gets one step further into the save.
                step.fail_after(plat::faults(), successes);
                const WriteResult result = write_document("C:\\DOCS\\KEEP.DOC", format, sample_content());
                // The faults must be cleared before the directory is listed and the file read, or
                // those checks could fail on the injected fault.
                plat::faults() = plat::Faults{};
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(drive_c("DOCS")))
                    names.push_back(entry.path().filename().string());
                // Holds for failed and successful saves alike: no temporary file may remain next
                // to the document.
                EXPECT_EQ(names, (std::vector<std::string>{"KEEP.DOC"})) << step.name << " after " << successes;
                if (result.ok()) break;
                EXPECT_EQ(result.failure, Failure::CannotWrite) << step.name << " after " << successes;
                EXPECT_FALSE(result.message.empty());
                // A comparison of bytes, so a file that still opens but was partly rewritten is
                // caught too.
                EXPECT_EQ(read_file(drive_c("DOCS/KEEP.DOC")), before) << step.name << " after " << successes;
            }
            EXPECT_LT(successes, kMostSteps) << step.name;
            // The loop ended with a save that got through, so the file must now hold the new
            // content, whose last paragraph is "Last line".
            EXPECT_EQ(read_document("C:\\DOCS\\KEEP.DOC").content.paragraphs.back().text, "Last line") << step.name;
        }
    }
}

TEST_F(WrittenDocuments, OpeningFailuresAreNamed) {
    // The eight bytes are the signature of a compound file, so the file is taken for one, and the
    // filler after it must then be reported as damage.
    write_file(drive_c("DAMAGED.DOC"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(700, 'x'));
    EXPECT_EQ(read_document("C:\\MISSING.DOC").failure, Failure::CannotOpen);
    EXPECT_EQ(read_document("C:\\DAMAGED.DOC").failure, Failure::Damaged);
    // Streams that all claim the same sectors: more than the file holds.
    write_file(drive_c("CRAFTED.DOC"), velm::testing::shared_sector_file(300, 40));
    EXPECT_EQ(read_document("C:\\CRAFTED.DOC").failure, Failure::Damaged);
    {
        IStorage* storage = nullptr;
        // A sound compound file without a WordDocument stream is of another kind, not damaged. It
        // is released before the read because it was created for exclusive use.
        ASSERT_EQ(StgCreateDocfile("C:\\NOWORD.DOC", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage),
                  S_OK);
        storage->Release();
    }
    EXPECT_EQ(read_document("C:\\NOWORD.DOC").failure, Failure::NotThisFormat);
}

}  // namespace
