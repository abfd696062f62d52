#include <filesystem>
#include <string>
#include <vector>

#include "formats/document_files.h"
#include "formats/file_information_block.h"
#include "formats/associated_strings.h"
#include "platform/faults.h"
#include "testing/test_system.h"
#include "win16/kernel.h"
#include "win16/ole.h"

namespace {

using namespace winword::formats;
using velm::testing::SystemTest;

using WrittenDocuments = SystemTest;

DocumentContent sample_content() {
    DocumentContent content;
    content.paragraphs = {{"Caf\xE9 au lait {braces} and \\backslash\\", "Heading 1"},
                          {"", "Normal"},
                          {"Tab\there, \x93quoted\x94 \x80 5", "Body Text"},
                          {"Last line", "Normal"}};
    content.summary = {"Report", "Quarterly figures", "Smith", "money; plans", "Draft \xE0 revoir"};
    return content;
}

std::string stream_of(const char* path) {
    IStorage* storage = nullptr;
    EXPECT_EQ(StgOpenStorage(path, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &storage), S_OK);
    if (!storage) return {};
    IStream* stream = nullptr;
    EXPECT_EQ(storage->OpenStream("WordDocument", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
    std::string bytes(1 << 16, '\0');
    ULONG got = 0;
    if (stream) {
        stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got);
        stream->Release();
    }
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

TEST_F(WrittenDocuments, StyleNamesThatNoLongerMatchTheTextAreLeftUnused) {
    ASSERT_TRUE(write_document("C:\\REPORT.DOC", Format::Word6, sample_content()).ok());
    {
        // Another program rewrote the text and left the style list behind.
        IStorage* storage = nullptr;
        ASSERT_EQ(StgOpenStorage("C:\\REPORT.DOC", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, &storage),
                  S_OK);
        IStream* stream = nullptr;
        ASSERT_EQ(storage->OpenStream("VelmStyles", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &stream), S_OK);
        stream->SetSize(make_ularge(0));
        stream->Write("Heading 1\r\n", 11, nullptr);
        stream->Release();
        storage->Release();
    }
    ReadResult result = read_document("C:\\REPORT.DOC");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.content.paragraphs.size(), 4u);
    for (const Paragraph& paragraph : result.content.paragraphs) EXPECT_EQ(paragraph.style, "Normal");
}

// The fields a reader takes from the block, and the strings table read the
// way the file manager reads it: from two bytes past its start.
TEST_F(WrittenDocuments, Word6BlockCarriesTheFieldsReadersRelyOn) {
    ASSERT_TRUE(write_document("C:\\REPORT.DOC", Format::Word6, sample_content()).ok());
    const std::string stream = stream_of("C:\\REPORT.DOC");
    Bytes bytes(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(read_u16(bytes, 0), 0xA5DC);
    EXPECT_EQ(read_u16(bytes, 2), 101);
    const std::uint32_t text_start = *read_u32(bytes, 24);
    const std::uint32_t text_end = *read_u32(bytes, 28);
    EXPECT_EQ(stream.substr(text_start, 15), "Caf\xE9 au lait {b");
    EXPECT_EQ(stream[text_end - 1], '\r');
    const std::uint32_t table_at = *read_u32(bytes, 344);
    const std::uint16_t table_length = *read_u16(bytes, 348);
    ASSERT_LE(table_at + table_length, stream.size());
    EXPECT_EQ(read_u16(bytes, table_at), table_length);
    std::vector<std::string> strings;
    for (std::size_t at = table_at + 2; at < table_at + table_length;) {
        const std::size_t length = static_cast<unsigned char>(stream[at]);
        strings.push_back(stream.substr(at + 1, length));
        at += 1 + length;
    }
    ASSERT_GE(strings.size(), 7u);
    EXPECT_EQ(strings[2], "Report");
    EXPECT_EQ(strings[3], "Quarterly figures");
    EXPECT_EQ(strings[6], "Smith");
}

TEST_F(WrittenDocuments, RtfAndTextReadBack) {
    const DocumentContent content = sample_content();
    ASSERT_TRUE(write_document("C:\\REPORT.RTF", Format::Rtf, content).ok());
    ReadResult rtf = read_document("C:\\REPORT.RTF");
    ASSERT_TRUE(rtf.ok()) << rtf.message;
    EXPECT_EQ(rtf.format, Format::Rtf);
    EXPECT_EQ(rtf.content, content);  // styles too

    ASSERT_TRUE(write_document("C:\\REPORT.TXT", Format::Text, content).ok());
    EXPECT_EQ(read_file(drive_c("REPORT.TXT")).substr(0, 6), "Caf\xE9 a");
    ReadResult text = read_document("C:\\REPORT.TXT");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.format, Format::Text);
    ASSERT_EQ(text.content.paragraphs.size(), content.paragraphs.size());
    EXPECT_EQ(text.content.paragraphs[2].text, content.paragraphs[2].text);
}

TEST_F(WrittenDocuments, SavingOverADocumentReplacesItOnlyWhenItCan) {
    ASSERT_TRUE(write_document("C:\\KEEP.DOC", Format::Word6, sample_content()).ok());
    DocumentContent other;
    other.paragraphs = {{"Second version", "Normal"}};
    ASSERT_TRUE(write_document("C:\\KEEP.DOC", Format::Word6, other).ok());
    EXPECT_EQ(read_document("C:\\KEEP.DOC").content.paragraphs, other.paragraphs);

    ASSERT_EQ(_dos_setfileattr("C:\\KEEP.DOC", _A_RDONLY), 0u);
    WriteResult refused = write_document("C:\\KEEP.DOC", Format::Rtf, sample_content());
    EXPECT_EQ(refused.failure, Failure::CannotWrite);
    EXPECT_EQ(read_document("C:\\KEEP.DOC").content.paragraphs, other.paragraphs);
    UINT attributes = 0;
    EXPECT_NE(_dos_getfileattr("C:\\~WWSAVE.TMP", &attributes), 0u);  // no save file left behind
    EXPECT_EQ(write_document("C:\\NODIR\\NEW.DOC", Format::Word6, other).failure, Failure::CannotWrite);
}

// Each step of a save fails in turn (the first write, the second, ...)
// until the save gets through.
TEST_F(WrittenDocuments, ASaveThatFailsAtAnyStepLeavesTheOldDocumentWhole) {
    DocumentContent first;
    first.paragraphs = {{"First version", "Normal"}};
    struct Step {
        const char* name;
        void (*fail_after)(plat::Faults&, int);
    };
    const Step steps[] = {
        {"the disk fills up", [](plat::Faults& f, int n) { f.disk_bytes_left = 64u * n; }},
        {"a file cannot be made", [](plat::Faults& f, int n) { f.write_open_successes = n; }},
        {"a write fails", [](plat::Faults& f, int n) { f.write_successes = n; }},
        {"a flush fails", [](plat::Faults& f, int n) { f.flush_successes = n; }},
        {"a rename fails", [](plat::Faults& f, int n) { f.rename_successes = n; }},
    };
    constexpr int kMostSteps = 200;
    std::filesystem::create_directories(drive_c("DOCS"));
    for (const Format format : {Format::Word6, Format::Rtf, Format::Text}) {
        for (const Step& step : steps) {
            int successes = 0;
            for (; successes < kMostSteps; ++successes) {
                ASSERT_TRUE(write_document("C:\\DOCS\\KEEP.DOC", format, first).ok());
                const std::string before = read_file(drive_c("DOCS/KEEP.DOC"));
                step.fail_after(plat::faults(), successes);
                const WriteResult result = write_document("C:\\DOCS\\KEEP.DOC", format, sample_content());
                plat::faults() = plat::Faults{};
                std::vector<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(drive_c("DOCS")))
                    names.push_back(entry.path().filename().string());
                EXPECT_EQ(names, (std::vector<std::string>{"KEEP.DOC"})) << step.name << " after " << successes;
                if (result.ok()) break;
                EXPECT_EQ(result.failure, Failure::CannotWrite) << step.name << " after " << successes;
                EXPECT_FALSE(result.message.empty());
                EXPECT_EQ(read_file(drive_c("DOCS/KEEP.DOC")), before) << step.name << " after " << successes;
            }
            EXPECT_LT(successes, kMostSteps) << step.name;
            EXPECT_EQ(read_document("C:\\DOCS\\KEEP.DOC").content.paragraphs.back().text, "Last line") << step.name;
        }
    }
}

TEST_F(WrittenDocuments, OpeningFailuresAreNamed) {
    write_file(drive_c("DAMAGED.DOC"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(700, 'x'));
    EXPECT_EQ(read_document("C:\\MISSING.DOC").failure, Failure::CannotOpen);
    EXPECT_EQ(read_document("C:\\DAMAGED.DOC").failure, Failure::Damaged);
    {
        IStorage* storage = nullptr;
        ASSERT_EQ(StgCreateDocfile("C:\\NOWORD.DOC", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage),
                  S_OK);
        storage->Release();
    }
    EXPECT_EQ(read_document("C:\\NOWORD.DOC").failure, Failure::NotThisFormat);
}

}  // namespace
