/*
 * Compiles small STRINGTABLE scripts and checks the string blocks that come out, as raw bytes and
 * through the string_in_block lookup. An id decides both the block a string goes to and its place
 * there, so resource names are compared with block numbers and texts are fetched by index. The
 * last test feeds in scripts that must fail and checks the message and the line it names.
 */
#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

class StringTableTest : public ScriptTest {};

TEST_F(StringTableTest, StringsFallIntoBlocksOfSixteenWithLengthBytes) {
    // Id 17 stands before 3 and has no comma after it; both are accepted, and the blocks still
    // come out in ascending order.
    auto result = compile(
        "STRINGTABLE DISCARDABLE\n"
        "BEGIN\n"
        "  1, \"One\"\n"
        "  17 \"Seventeen\"\n"
        "  3, \"Three\"\n"
        "END\n");
    ASSERT_EQ(result.resources.size(), 2u);
    const auto& first = result.resources[0];
    EXPECT_EQ(first.type.number, res::kTypeString);
    // Block numbers start at 1: ids 0 to 15 make block 1, and 17 goes to block 2 at index 1.
    EXPECT_EQ(first.name.number, 1);
    // ids 0..15: 0 empty, 1 "One", 2 empty, 3 "Three", 4..15 empty
    std::vector<BYTE> expected = bytes({0, 3, 'O', 'n', 'e', 0, 5, 'T', 'h', 'r', 'e', 'e'});
    // An empty string is a lone zero length byte, so ids 4 to 15 add 12 zeros to the 12 bytes
    // above, 24 in all.
    expected.resize(expected.size() + 12, 0);
    EXPECT_EQ(first.data, expected);
    EXPECT_EQ(result.resources[1].name.number, 2);
    EXPECT_EQ(res::string_in_block(result.resources[1].data, 1), "Seventeen");
}

TEST_F(StringTableTest, EscapesAndIdsFromDefinesAcrossStatements) {
    auto result = compile(
        "#define IDS_FILTER 1000\n"
        "#define IDS_LAST (IDS_FILTER + 15)\n"
        "STRINGTABLE BEGIN IDS_FILTER, \"a\\tb\\nc \"\"q\"\" \\\\ \\101\\0z\" END\n"
        "STRINGTABLE { IDS_LAST, \"last\" }\n");
    const auto* block = &result.resources.at(0);
    // 1000 is 62 * 16 + 8, so it goes to block 63 at index 8; 1015 is 63 * 16 + 7.
    ASSERT_EQ(block->name.number, res::string_block_of(1000));
    // The explicit length keeps the embedded zero byte and the z after it, which a plain C string
    // would lose.
    const std::string expected("a\tb\nc \"q\" \\ A\0z", 15);
    EXPECT_EQ(res::string_in_block(block->data, res::string_index_of(1000)), expected);
    ASSERT_EQ(result.resources.size(), 2u);  // 1015 lies in the next block
    EXPECT_EQ(res::string_in_block(result.resources[1].data, res::string_index_of(1015)), "last");
}

TEST_F(StringTableTest, UnicodeTextBecomesTheWindowsCharacterSet) {
    auto result = compile(
        "STRINGTABLE BEGIN\n"
        "  1, \"Word for Windows\u00AE 6.0\"\n"   // UTF-8 in the script
        "  2, \"\u20AC \xE9t\xE9\"\n"           // the euro sign; 0xE9 bytes that are no UTF-8 stay
        "  3, \"\\256\"\n"                       // an octal escape is a byte already
        "END\n");
    const auto& block = result.resources.at(0).data;
    EXPECT_EQ(res::string_in_block(block, 1), "Word for Windows\xAE 6.0");
    EXPECT_EQ(res::string_in_block(block, 2), "\x80 \xE9t\xE9");
    EXPECT_EQ(res::string_in_block(block, 3), "\xAE");
    EXPECT_NE(error_of("STRINGTABLE BEGIN\n 1, \"\u2192\" END").find(":2: character '\u2192' has no place in the Windows"),
              std::string::npos);
}

TEST_F(StringTableTest, RefusesDuplicatesAndOverlongStrings) {
    // The line reported is that of the second 5, not the first.
    EXPECT_EQ(error_of("STRINGTABLE\nBEGIN\n 5, \"a\"\n 5, \"b\"\nEND\n"), (dir() / "x.rc").string() + ":4: string 5 is given twice");
    // 256 characters is one more than a single length byte can count.
    EXPECT_NE(error_of("STRINGTABLE BEGIN 1, \"" + std::string(256, 'x') + "\" END").find(":1: string 1 is longer than 255"),
              std::string::npos);
    EXPECT_NE(error_of("STRINGTABLE BEGIN 1, \"open\nEND").find(":1: unterminated string"), std::string::npos);
    EXPECT_NE(error_of("STRINGTABLE BEGIN 1, \"x\"\n").find(":2: unexpected end of file in STRINGTABLE"),
              std::string::npos);
}

}  // namespace
