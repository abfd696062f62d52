/*
 * Checks the binary Word parser and the table of associated strings against small files made in
 * memory. A helper lays down an identifier and the bounds of the text in a zeroed block; the tests
 * then patch single fields or copy text and tables into the room behind the header. Bad blocks are
 * judged by the kind of failure, good ones by their paragraphs and summary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/associated_strings.h"
#include "formats/word_binary.h"

namespace {

using namespace winword::formats;

// The bounds go in at offsets 24 and 28, low byte first, so size must be at least 32. The end is
// exclusive: 768 and 770 hold two characters.
std::vector<std::uint8_t> block(FibKind kind, std::uint32_t text_start, std::uint32_t text_end, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    const std::uint16_t identifier = kind == FibKind::Word6 ? kWord6Identifier : kWord2Identifier;
    bytes[0] = static_cast<std::uint8_t>(identifier);
    bytes[1] = static_cast<std::uint8_t>(identifier >> 8);
    for (int i = 0; i < 4; ++i) {
        bytes[24 + i] = static_cast<std::uint8_t>(text_start >> (8 * i));
        bytes[28 + i] = static_cast<std::uint8_t>(text_end >> (8 * i));
    }
    return bytes;
}

// Offsets come from the layout of the given kind, so one helper serves both formats; the position
// takes four bytes, the length two.
void set_table(std::vector<std::uint8_t>& bytes, FibKind kind, std::uint32_t at, std::uint16_t length) {
    const FibLayout& layout = layout_of(kind);
    for (int i = 0; i < 4; ++i) bytes[layout.associated_strings_at + i] = static_cast<std::uint8_t>(at >> (8 * i));
    bytes[layout.associated_strings_length] = static_cast<std::uint8_t>(length);
    bytes[layout.associated_strings_length + 1] = static_cast<std::uint8_t>(length >> 8);
}

TEST(BinaryParsing, BlocksThatDoNotFitTheirDataAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Failure failure;
    };
    // Works on a copy, so a change made for one case does not reach another.
    auto with = [](std::vector<std::uint8_t> bytes, auto change) {
        change(bytes);
        return bytes;
    };
    // The last case shows that the base block of 800 bytes is accepted, so the patched ones fail
    // for their patch. A table of 20 bytes at 790 would end at 810. One of 2 bytes at 0xFFFFFFFF
    // would end at 1 if the sum wrapped in 32 bits, and must still be refused.
    const Case cases[] = {
        {"empty", {}, Failure::NotThisFormat},
        {"other identifier", with(block(FibKind::Word6, 768, 770, 800), [](auto& b) { b[0] = 0xDB; }), Failure::NotThisFormat},
        {"short block", block(FibKind::Word6, 0, 0, 200), Failure::Damaged},
        {"text past the end", block(FibKind::Word6, 768, 900, 800), Failure::Damaged},
        {"text backwards", block(FibKind::Word6, 790, 780, 800), Failure::Damaged},
        {"text start far out", block(FibKind::Word6, 0xFFFFFFF0u, 0xFFFFFFFFu, 800), Failure::Damaged},
        {"table past the end", with(block(FibKind::Word6, 768, 770, 800), [](auto& b) { set_table(b, FibKind::Word6, 790, 20); }), Failure::Damaged},
        {"table far out", with(block(FibKind::Word6, 768, 770, 800), [](auto& b) { set_table(b, FibKind::Word6, 0xFFFFFFFFu, 2); }), Failure::Damaged},
        {"fast-saved without pieces", with(block(FibKind::Word6, 768, 770, 800), [](auto& b) { b[10] = 0x04; }), Failure::Damaged},
        {"encrypted", with(block(FibKind::Word6, 768, 770, 800), [](auto& b) { b[11] = 0x01; }), Failure::Unsupported},
        {"fine", block(FibKind::Word6, 768, 770, 800), Failure::None},
    };
    for (const Case& c : cases) {
        ReadResult result = parse_word_binary(c.bytes, FibKind::Word6);
        EXPECT_EQ(result.failure, c.failure) << c.what;
        EXPECT_EQ(result.message.empty(), c.failure == Failure::None) << c.what;
    }
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A fast-saved document: the piece table puts "world" (stored first) after
// "Hello " (stored later), after a block of formatting it passes over.
std::vector<std::uint8_t> fast_saved(std::uint32_t second_fc) {
    std::vector<std::uint8_t> bytes = block(FibKind::Word6, 768, 780, 900);
    bytes[10] = 0x04;
    const std::string stored = "world\rHello ";
    std::copy(stored.begin(), stored.end(), bytes.begin() + 768);
    put32(bytes, 52, 12);  // characters of text
    // A block of type 1 with a two-byte length and two bytes of filler, then type 2 with a
    // four-byte length, left zero until the pieces are in. That length sits at index 6 and its
    // data starts at 10.
    std::vector<std::uint8_t> clx = {1, 2, 0, 0xAA, 0xBB, 2, 0, 0, 0, 0};
    // Two pieces need three bounds: characters 0 to 6 and 6 to 12.
    const std::uint32_t cps[] = {0, 6, 12};
    for (std::uint32_t cp : cps)
        for (int i = 0; i < 4; ++i) clx.push_back(static_cast<std::uint8_t>(cp >> (8 * i)));
    // "world" and its paragraph mark fill 768 to 773, so "Hello " starts at 774. The caller
    // chooses where the second piece points.
    for (std::uint32_t fc : {774u, second_fc}) {
        const std::uint8_t descriptor[8] = {0, 0, static_cast<std::uint8_t>(fc), static_cast<std::uint8_t>(fc >> 8),
                                            static_cast<std::uint8_t>(fc >> 16), static_cast<std::uint8_t>(fc >> 24), 0, 0};
        clx.insert(clx.end(), descriptor, descriptor + 8);
    }
    put32(clx, 6, static_cast<std::uint32_t>(clx.size() - 10));
    std::copy(clx.begin(), clx.end(), bytes.begin() + 800);
    put32(bytes, 352, 800);
    put32(bytes, 356, static_cast<std::uint32_t>(clx.size()));
    return bytes;
}

TEST(BinaryParsing, FastSavedDocumentsAreReadPieceByPiece) {
    ReadResult result = parse_word_binary(fast_saved(768), FibKind::Word6);
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(result.content.paragraphs.size(), 1u);
    EXPECT_EQ(result.content.paragraphs[0].text, "Hello world");
    // Six characters from 0xFFFFFFFE would wrap round to 4, and from 895 they would end at 901,
    // one past the 900 bytes.
    EXPECT_EQ(parse_word_binary(fast_saved(0xFFFFFFFEu), FibKind::Word6).failure, Failure::Damaged);
    EXPECT_EQ(parse_word_binary(fast_saved(895), FibKind::Word6).failure, Failure::Damaged);
}

TEST(BinaryParsing, Word2BlocksKeepTheirTableAtTheirOwnOffsets) {
    std::vector<std::uint8_t> bytes = block(FibKind::Word2, 384, 390, 420);
    // The bounds cover six bytes, so the last line end lies outside the text and "yo" must count
    // as a paragraph without it.
    const std::string text = "Hi\r\nyo\r\n";
    std::copy(text.begin(), text.end(), bytes.begin() + 384);
    // The leading 0x10 counts the whole table, itself included. The size is given because the
    // bytes contain zeros; title and author are the third and seventh strings.
    const std::string table = std::string("\x10\x00\x00\x00\x05Title\x00\x00\x00\x02Me", 16);
    std::copy(table.begin(), table.end(), bytes.begin() + 400);
    set_table(bytes, FibKind::Word2, 400, static_cast<std::uint16_t>(table.size()));
    ReadResult result = parse_word_binary(bytes, FibKind::Word2);
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.format, Format::Word2);
    ASSERT_EQ(result.content.paragraphs.size(), 2u);
    EXPECT_EQ(result.content.paragraphs[1].text, "yo");
    EXPECT_EQ(result.content.summary.title, "Title");
    EXPECT_EQ(result.content.summary.author, "Me");

    bytes[10] = 0x04;  // fast-saved
    EXPECT_EQ(parse_word_binary(bytes, FibKind::Word2).failure, Failure::Unsupported);
}

TEST(BinaryParsing, StringsTablesStopAtTheirEndAndAtBrokenStrings) {
    struct Case {
        const char* what;
        std::string table;
        std::vector<std::string> strings;
    };
    // A length of 7 ends right after "Hi", so "X" is not read. A string that claims 9 bytes with 2
    // left is dropped, and those before it are kept.
    const Case cases[] = {
        {"whole", std::string("\x0A\x00\x00\x00\x02Hi\x01X", 9), {"", "", "Hi", "X"}},
        {"length says less", std::string("\x07\x00\x00\x00\x02Hi\x01X", 9), {"", "", "Hi"}},
        {"string past the end", std::string("\x20\x00\x00\x00\x09Hi", 7), {"", ""}},
        {"only the length", std::string("\x02\x00", 2), {}},
        {"nothing", std::string(), {}},
    };
    for (const Case& c : cases) {
        Bytes bytes(reinterpret_cast<const std::uint8_t*>(c.table.data()), c.table.size());
        EXPECT_EQ(parse_associated_strings(bytes), c.strings) << c.what;
    }
    // An overlong title is cut when built. The author after it must still come back, which shows
    // that the stored length matches the cut text.
    Summary summary_cut;
    summary_cut.title = std::string(300, 'T');
    summary_cut.author = "A";
    std::vector<std::uint8_t> built = build_associated_strings(summary_cut);
    Summary back = summary_of(parse_associated_strings(built));
    EXPECT_EQ(back.title, std::string(kMaxAssociatedString, 'T'));
    EXPECT_EQ(back.author, "A");
}

}  // namespace
