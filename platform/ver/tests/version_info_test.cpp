/*
 * The file version functions are run against two small libraries that the fixture copies to the
 * TEST directory of drive C. Tests either query the sound copy or first damage its bytes on disk,
 * and then go through the public calls alone. A program's usual path is followed: ask for the
 * size, fetch the block into a buffer, look values up inside it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/test_system.h"
#include "win16/ver.h"

namespace {

using velm::testing::SystemTest;

class VersionInfoTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        std::filesystem::create_directories(drive_c("TEST"));
        // Without an overwrite option copy_file throws when the target exists, so each test needs
        // a drive without these files.
        for (const char* file : {"VERTEST.DLL", "VERNONE.DLL"})
            std::filesystem::copy_file(std::filesystem::path(VELM_VER_TEST_MODULE_DIR) / file, drive_c("TEST") / file);
    }

    std::vector<BYTE> version_block(const char* file) {
        // Starts at a value other than 0 so that the check below proves the call cleared it.
        DWORD handle = 99;
        const DWORD size = GetFileVersionInfoSize(file, &handle);
        EXPECT_EQ(handle, 0u);
        std::vector<BYTE> block(size);
        if (size) {
            EXPECT_TRUE(GetFileVersionInfo(file, handle, size, block.data()));
        }
        return block;
    }

    static std::string string_value(const void* block, const char* path) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValue(block, path, &value, &length)) return "<none>";
        return std::string(static_cast<const char*>(value), length);
    }

    // Rewrites the 16 bits at `offset` of the test library's copy on disk.
    void poke_u16(std::size_t offset, WORD value) {
        std::string bytes = read_file(drive_c("TEST/VERTEST.DLL"));
        ASSERT_LT(offset + 1, bytes.size());
        // Low byte first: 0xFFF0 is stored as F0 FF.
        bytes[offset] = static_cast<char>(value);
        bytes[offset + 1] = static_cast<char>(value >> 8);
        write_file(drive_c("TEST/VERTEST.DLL"), bytes);
    }
    std::size_t offset_of_version_block() {
        const std::string bytes = read_file(drive_c("TEST/VERTEST.DLL"));
        const std::size_t key = bytes.find("VS_VERSION_INFO");
        EXPECT_NE(key, std::string::npos);
        // Two 16-bit fields, the block's length and its value's length, stand before the key, so
        // the block starts 4 bytes earlier. If the key is not found, the result is so large that
        // the bounds check in poke_u16 stops the write.
        return key - 4;
    }
};

TEST_F(VersionInfoTest, CompiledModuleVersionIsReadBackFromDisk) {
    const std::vector<BYTE> block = version_block("C:\\TEST\\VERTEST.DLL");
    ASSERT_FALSE(block.empty());

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    // Copied out because a value inside a byte vector need not be aligned for the structure.
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed.dwStrucVersion, VS_FFI_STRUCVERSION);
    // Each half packs two 16-bit numbers, the higher one first: 0x00060000 is 6.0 and 0x00000002
    // is 0.2, together 6.0.0.2.
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00060000u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00000002u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00060000u);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileFlags, VS_FF_PRERELEASE);
    EXPECT_EQ(fixed.dwFileOS, VOS_DOS_WINDOWS16);
    EXPECT_EQ(fixed.dwFileType, VFT_DLL);

    // The reported length counts the terminating zero, so "6.0.2" is 6 bytes; the explicit length
    // keeps that zero in the expected string.
    EXPECT_EQ(string_value(block.data(), "\\StringFileInfo\\040904E4\\FileVersion"), std::string("6.0.2\0", 6));
    EXPECT_EQ(string_value(block.data(), "\\StringFileInfo\\040904E4\\FileDescription"),
              std::string("Version test library\0", 21));
    // A string missing from an existing table and a table that does not exist fail alike.
    EXPECT_EQ(string_value(block.data(), "\\StringFileInfo\\040904E4\\Comments"), "<none>");
    EXPECT_EQ(string_value(block.data(), "\\StringFileInfo\\04070000\\FileVersion"), "<none>");

    ASSERT_TRUE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    WORD pair[2];
    std::memcpy(pair, value, sizeof pair);
    // Language first, then code page. They match the table name 040904E4 used above, as 1252 is
    // 0x04E4.
    EXPECT_EQ(pair[0], 0x409);
    EXPECT_EQ(pair[1], 1252);
}

TEST_F(VersionInfoTest, PathsResolveLikeDosPaths) {
    // Lower case, forward slashes and a ".." step must all lead to the same file.
    EXPECT_GT(GetFileVersionInfoSize("c:\\test\\vertest.dll", nullptr), 0u);
    EXPECT_GT(GetFileVersionInfoSize("C:/TEST/../TEST/VERTEST.DLL", nullptr), 0u);
}

TEST_F(VersionInfoTest, FilesWithoutAReadableVersionGiveNothing) {
    write_file(drive_c("TEST/NOTES.TXT"), "not a module at all");
    for (const char* file : {"C:\\TEST\\VERNONE.DLL", "C:\\TEST\\ABSENT.DLL", "C:\\TEST\\NOTES.TXT", "Q:\\VERTEST.DLL", ""}) {
        SCOPED_TRACE(file);
        DWORD handle = 7;
        EXPECT_EQ(GetFileVersionInfoSize(file, &handle), 0u);
        BYTE buffer[64] = {};
        // GetFileVersionInfo reads the file again by itself, so it has to refuse these names
        // without relying on the size call.
        EXPECT_FALSE(GetFileVersionInfo(file, 0, sizeof buffer, buffer));
    }
    EXPECT_EQ(GetFileVersionInfoSize(nullptr, nullptr), 0u);
}

TEST_F(VersionInfoTest, ProgramsOfOtherSystemsHaveNoVersionBlockHere) {
    const auto programs = fixtures() / "programs";
    VELM_NEED_FIXTURE(programs);
    for (const char* file : {"anim8.exe", "unzip.exe", "a.exe", "GCC.EXE"}) {
        SCOPED_TRACE(file);
        // With the program really on the drive, the 0 below comes from its contents and not from a
        // missing file.
        std::filesystem::copy_file(programs / file, drive_c("TEST") / file);
        EXPECT_EQ(GetFileVersionInfoSize((std::string("C:\\TEST\\") + file).c_str(), nullptr), 0u);
    }
}

TEST_F(VersionInfoTest, ShortCopyEndsEveryLookUpInsideIt) {
    const DWORD size = GetFileVersionInfoSize("C:\\TEST\\VERTEST.DLL", nullptr);
    // Makes sure that the 100 bytes asked for below really cut the block.
    ASSERT_GT(size, 100u);
    // Room for the fixed information and a little more, not for the strings.
    constexpr DWORD kShort = 100;
    std::vector<BYTE> block(kShort + 16, 0xEE);
    ASSERT_TRUE(GetFileVersionInfo("C:\\TEST\\VERTEST.DLL", 0, kShort, block.data()));
    EXPECT_EQ(block[kShort], 0xEE);  // nothing written past the length given
    void* value = nullptr;
    UINT length = 0;
    // The cut copy carries 100 as its length in its first two bytes, and VerQueryValue searches no
    // further than that. The fixed information lies at bytes 20 to 71 and is still whole; the
    // strings come after it and run past the end.
    EXPECT_TRUE(VerQueryValue(block.data(), "\\", &value, &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040904E4\\FileVersion", &value, &length));
    // The successful query above left both set, so this shows that a failed one clears them.
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(VerQueryValue(block.data(), "\\VarFileInfo\\Translation", &value, &length));
}

TEST_F(VersionInfoTest, DamagedVersionBlockOnDiskGivesNothing) {
    // The root claims more bytes than its resource holds.
    poke_u16(offset_of_version_block(), 0xFFF0);
    // The claimed 65520 bytes are checked against the resource's real size before any block is
    // handed out.
    EXPECT_EQ(GetFileVersionInfoSize("C:\\TEST\\VERTEST.DLL", nullptr), 0u);
}

TEST_F(VersionInfoTest, TruncatedResourceSectionGivesNothing) {
    // The version resource's size field (just before its bytes) claims more
    // than the image section holds.
    const std::size_t block = offset_of_version_block();
    // The block's own length stays right here, so the refusal has to come from reading the module
    // image.
    poke_u16(block - 2, 0x7FFF);
    EXPECT_EQ(GetFileVersionInfoSize("C:\\TEST\\VERTEST.DLL", nullptr), 0u);
    BYTE buffer[16];
    EXPECT_FALSE(GetFileVersionInfo("C:\\TEST\\VERTEST.DLL", 0, sizeof buffer, buffer));
}

TEST_F(VersionInfoTest, QueriesWithMissingArgumentsFail) {
    const std::vector<BYTE> block = version_block("C:\\TEST\\VERTEST.DLL");
    void* value = nullptr;
    UINT length = 0;
    EXPECT_FALSE(VerQueryValue(nullptr, "\\", &value, &length));
    EXPECT_FALSE(VerQueryValue(block.data(), nullptr, &value, &length));
    EXPECT_FALSE(VerQueryValue(block.data(), "\\", nullptr, &length));
    // The length is optional, while the block, the path and the place for the value are required.
    EXPECT_TRUE(VerQueryValue(block.data(), "\\", &value, nullptr));
    // After the query above value points into the block, so the zero length alone makes this call
    // fail.
    EXPECT_FALSE(GetFileVersionInfo("C:\\TEST\\VERTEST.DLL", 0, 0, block.empty() ? nullptr : value));
}

}  // namespace
