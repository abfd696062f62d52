/*
 * Compiles VERSIONINFO scripts and checks the resulting tree from two sides. The first test looks
 * values up by path through the platform's own reader, the second pins the exact byte offsets of a
 * small tree, and the third checks error messages. A change to the layout therefore shows in the
 * second test even if writer and reader still agree with each other.
 */
#include <cstring>

#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

// The L suffixes and the named constants must come out as plain numbers: the test expects 0x3F,
// 0x00010001 and 1 from them.
constexpr const char* kVersionScript =
    "1 VERSIONINFO\n"
    "FILEVERSION 6,0,0,2\n"
    "PRODUCTVERSION 6,0,0,2\n"
    "FILEFLAGSMASK 0x3fL\n"
    "FILEFLAGS 0x0L\n"
    "FILEOS VOS_DOS_WINDOWS16\n"
    "FILETYPE VFT_APP\n"
    "FILESUBTYPE VFT2_UNKNOWN\n"
    "BEGIN\n"
    "  BLOCK \"StringFileInfo\"\n"
    "  BEGIN\n"
    "    BLOCK \"040904E4\"\n"
    "    BEGIN\n"
    "      VALUE \"FileVersion\", \"6.0.2\\0\"\n"
    "      VALUE \"ProductVersion\", \"6.0.2\"\n"
    "    END\n"
    "  END\n"
    "  BLOCK \"VarFileInfo\"\n"
    "  BEGIN\n"
    "    VALUE \"Translation\", 0x409, 1252\n"
    "  END\n"
    "END\n";

class VersionTest : public ScriptTest {};

TEST_F(VersionTest, FixedInformationAndValuesAreFoundInTheTree) {
    auto result = compile(kVersionScript);
    const auto* entry = only(result, res::kTypeVersion);
    ASSERT_NE(entry, nullptr);
    const std::span<const BYTE> block = entry->data;
    // The size in the root's header must cover the whole resource, with no bytes left after it.
    ASSERT_EQ(res::version_block_size(block), block.size());

    // A lone backslash is the path of the root's own value, the fixed information.
    auto fixed = res::parse_fixed_file_info(*res::find_version_value(block, "\\"));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->signature, 0xFEEF04BDu);
    // Four version numbers are packed two to a 32-bit word, the first in the high half: 6,0,0,2
    // gives 6 << 16 | 0 and 0 << 16 | 2.
    EXPECT_EQ(fixed->file_version_ms, 0x00060000u);
    EXPECT_EQ(fixed->file_version_ls, 0x00000002u);
    EXPECT_EQ(fixed->product_version_ls, 0x00000002u);
    EXPECT_EQ(fixed->file_flags_mask, 0x3Fu);
    EXPECT_EQ(fixed->file_os, 0x00010001u);
    EXPECT_EQ(fixed->file_type, 1u);

    // One terminating zero, whether or not the script wrote it.
    for (const char* path : {"\\StringFileInfo\\040904E4\\FileVersion", "\\stringfileinfo\\040904e4\\PRODUCTVERSION"}) {
        // The second path differs in case from the script, so the lookup has to ignore case.
        auto value = res::find_version_value(block, path);
        ASSERT_TRUE(value) << path;
        // Five characters and one zero make 6; a second zero added to FileVersion would make 7.
        EXPECT_EQ(value->size(), 6u);
        EXPECT_EQ(std::memcmp(value->data(), "6.0.2", 6), 0);
    }
    auto translation = res::find_version_value(block, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    // Numbers are stored as 16-bit words, low byte first: 0x409 is 09 04, and 1252 is 0x4E4, so E4
    // 04.
    EXPECT_EQ(std::vector<BYTE>(translation->begin(), translation->end()), bytes({0x09, 0x04, 0xE4, 0x04}));
    EXPECT_FALSE(res::find_version_value(block, "\\StringFileInfo\\040904E4\\Comments"));
    // Translation is a value without children, so a path that goes on below it finds nothing.
    EXPECT_FALSE(res::find_version_value(block, "\\VarFileInfo\\Translation\\More"));
}

TEST_F(VersionTest, NodesAreLaidOutWithFourByteAlignment) {
    auto result = compile(
        "1 VERSIONINFO\nFILEVERSION 1\nBEGIN\n"
        "  BLOCK \"S\"\n  BEGIN\n    VALUE \"K\", \"abc\"\n  END\n"
        "END\n");
    const auto& data = only(result, res::kTypeVersion)->data;
    // root: 4 header + "VS_VERSION_INFO\0" (16) + 52 fixed = 72; child "S" at 72:
    // 4 + "S\0" -> 78, pad to 80; grandchild "K" at 80: 4 + "K\0" -> 86, pad 88, "abc\0" -> 92.
    ASSERT_EQ(data.size(), 92u);
    // Each node starts with its total length, children included, then the length of its value: the
    // root has 92, S has 92 - 72 = 20 and K has 92 - 80 = 12.
    EXPECT_EQ(res::read_u16(&data[0]), 92);
    EXPECT_EQ(res::read_u16(&data[2]), 52);
    // The fixed information starts at 4 + 16 = 20; its file version follows two 32-bit fields, at
    // 28.
    EXPECT_EQ(res::read_u32(&data[20]), 0xFEEF04BDu);
    EXPECT_EQ(res::read_u32(&data[28]), 0x00010000u);  // FILEVERSION 1 -> 1.0.0.0
    EXPECT_EQ(res::read_u16(&data[72]), 20);
    EXPECT_EQ(res::read_u16(&data[74]), 0);
    EXPECT_EQ(res::read_u16(&data[80]), 12);
    // The value length counts the three letters and the zero, but not the padding before them.
    EXPECT_EQ(res::read_u16(&data[82]), 4);
    EXPECT_EQ(std::memcmp(&data[88], "abc", 4), 0);
}

TEST_F(VersionTest, ErrorsNameTheLine) {
    const std::string x = (dir() / "x.rc").string();
    EXPECT_EQ(error_of("1 VERSIONINFO\nFILEVERSION 1\nFILECOLOUR 3\nBEGIN END"),
              x + ":3: unknown VERSIONINFO statement 'FILECOLOUR'");
    EXPECT_EQ(error_of("1 VERSIONINFO\nBEGIN\n  ITEM \"a\"\nEND"), x + ":3: expected BLOCK or VALUE but found 'ITEM'");
    // A string token is shown in its own double quotes, where a word is put in single ones.
    EXPECT_EQ(error_of("1 VERSIONINFO\nBEGIN\n  VALUE \"a\" \"b\"\nEND"),
              x + ":3: expected ',' in VALUE but found \"b\"");
}

}  // namespace
