/*
 * Checks the drive side of the DOS and Windows file calls: drive types, a removable drive with and
 * without its disk, free space, the Windows directories and temporary file names. The fixture ties
 * B: to a host directory that does not exist at first, so a test puts the disk in by creating that
 * directory and takes it out by renaming it. Some calls hand back their error as the result,
 * others return a failure value and leave the code in plat::dos::last_error(). The free-space test
 * also sets switches in plat::faults() and clears them again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/dos_paths.h"
#include "platform/faults.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class FilesDrivesTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        // A second removable drive besides A:.
        plat::dos::drives().set('B', root() / "drive_b", true);
    }
    // Gives the path without creating it. While the directory is missing, B: answers
    // ERROR_NOT_READY.
    fs::path drive_b() const { return root() / "drive_b"; }
};

// GetDriveType counts from 0 for A:, so 2 is C: and 3 is D:, which is not set up. _dos_getdiskfree
// counts from 1 for A: instead, so B: is 1 here and 2 there.
TEST_F(FilesDrivesTest, DriveTypes) {
    EXPECT_EQ(GetDriveType(0), DRIVE_REMOVABLE);
    EXPECT_EQ(GetDriveType(1), DRIVE_REMOVABLE);
    EXPECT_EQ(GetDriveType(2), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(3), 0u);
    EXPECT_EQ(GetDriveType(-1), 0u);
    EXPECT_EQ(GetDriveType(26), 0u);
}

TEST_F(FilesDrivesTest, ARemovableDriveWithoutItsDisk) {
    EXPECT_EQ(_lcreat("B:\\LETTER.TXT", 0), HFILE_ERROR);
    EXPECT_EQ(plat::dos::last_error(), ERROR_NOT_READY);
    diskfree_t space{};
    EXPECT_EQ(_dos_getdiskfree(2, &space), ERROR_NOT_READY);
    find_t found{};
    EXPECT_EQ(_dos_findfirst("B:\\*.*", _A_NORMAL, &found), ERROR_NOT_READY);

    // The disk goes in: the drive works; it comes out: it is not ready again.
    fs::create_directories(drive_b());
    HFILE file = _lcreat("B:\\LETTER.TXT", 0);
    ASSERT_NE(file, HFILE_ERROR);
    _lwrite(file, "on disk", 7);
    _lclose(file);
    EXPECT_EQ(_dos_getdiskfree(2, &space), 0u);
    EXPECT_EQ(read_file(drive_b() / "LETTER.TXT"), "on disk");
    // Renaming keeps the contents on the host while the path behind B: disappears, which is what
    // the drive sees as a disk taken out.
    fs::rename(drive_b(), root() / "disk_in_the_drawer");
    EXPECT_EQ(_lopen("B:\\LETTER.TXT", READ), HFILE_ERROR);
    EXPECT_EQ(plat::dos::last_error(), ERROR_NOT_READY);
    EXPECT_EQ(GetDriveType(1), DRIVE_REMOVABLE);  // the drive is still there
}

TEST_F(FilesDrivesTest, AnOpenFileIsOutOfReachWhileItsDiskIsOut) {
    fs::create_directories(drive_b());
    const HFILE file = _lcreat("B:\\LETTER.TXT", 0);
    ASSERT_NE(file, HFILE_ERROR);
    fs::rename(drive_b(), root() / "disk_in_the_drawer");
    char byte = 0;
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(plat::dos::last_error(), ERROR_NOT_READY);
    EXPECT_EQ(_lread(file, &byte, 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(plat::dos::last_error(), ERROR_NOT_READY);
    // The same handle works again once the directory is back under its old name. The file then
    // holds a single x, so the failed write neither stored its byte nor moved the position.
    fs::rename(root() / "disk_in_the_drawer", drive_b());
    EXPECT_EQ(_lwrite(file, "x", 1), 1u);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(read_file(drive_b() / "LETTER.TXT"), "x");
}

TEST_F(FilesDrivesTest, FreeSpaceInDosTerms) {
    diskfree_t space{};
    ASSERT_EQ(_dos_getdiskfree(3, &space), 0u);
    EXPECT_EQ(space.bytes_per_sector, 512u);
    // With 512-byte sectors these bounds allow clusters from 512 bytes to 32 KB (64 * 512 =
    // 32768).
    EXPECT_GE(space.sectors_per_cluster, 1u);
    EXPECT_LE(space.sectors_per_cluster, 64u);
    EXPECT_LE(space.avail_clusters, space.total_clusters);
    EXPECT_GT(space.total_clusters, 0u);

    diskfree_t current{};
    ASSERT_EQ(_dos_getdiskfree(0, &current), 0u);  // 0 = the current drive, C:
    EXPECT_EQ(current.total_clusters, space.total_clusters);

    // The disk-full switch shows as free space.
    plat::faults().disk_bytes_left = 10 * 1024;
    ASSERT_EQ(_dos_getdiskfree(3, &space), 0u);
    // An upper bound and not an equality, because free space is told in whole clusters: with 32 KB
    // clusters, 10 KB would come out as 0.
    EXPECT_LE(static_cast<std::uint64_t>(space.avail_clusters) * space.sectors_per_cluster * space.bytes_per_sector,
              10u * 1024u);
    // What a drive says it has free need not be what can still be written.
    constexpr std::uint64_t kReported = 2 * 1024 * 1024;
    plat::faults().disk_space_reported = kReported;
    ASSERT_EQ(_dos_getdiskfree(3, &space), 0u);
    // Equality holds here because 2 MB is a whole number of clusters at power-of-two sizes up to
    // 32 KB: 2097152 / 32768 = 64. The reported figure wins although disk_bytes_left still stands
    // at 10 KB.
    EXPECT_EQ(static_cast<std::uint64_t>(space.avail_clusters) * space.sectors_per_cluster * space.bytes_per_sector,
              kReported);
    plat::faults().disk_space_reported.reset();
    plat::faults().disk_bytes_left.reset();

    // Counted from 1, 4 is D:, which is not set up, and 27 is one past Z:.
    EXPECT_EQ(_dos_getdiskfree(4, &space), ERROR_INVALID_DRIVE);
    EXPECT_EQ(_dos_getdiskfree(27, &space), ERROR_INVALID_DRIVE);
    EXPECT_EQ(_dos_getdiskfree(3, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(FilesDrivesTest, WindowsDirectories) {
    char buffer[32];
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    EXPECT_EQ(GetSystemDirectory(buffer, sizeof buffer), 17u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
    std::strcpy(buffer, "untouched");
    // The path has 17 characters and needs 18 bytes with its terminator. A result larger than the
    // size passed in tells the caller that nothing was copied, whereas success returns the length
    // without the terminator.
    EXPECT_EQ(GetSystemDirectory(buffer, 17), 18u);  // too small: the size needed
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(FilesDrivesTest, TemporaryFilesInTheTempDirectory) {
    char name[144];
    const UINT first = GetTempFileName(0, "velm", 0, name);
    ASSERT_NE(first, 0u);
    char expected[144];
    // The name is a tilde, the first three letters of the prefix in upper case and the number as
    // four hex digits, so velm gives ~VEL.
    std::snprintf(expected, sizeof expected, "C:\\WINDOWS\\TEMP\\~VEL%04X.TMP", first);
    EXPECT_STREQ(name, expected);
    UINT attributes = 0;
    EXPECT_EQ(_dos_getfileattr(name, &attributes), 0u);  // made, and empty
    EXPECT_EQ(read_file(drive_c("WINDOWS/TEMP") / (std::string("~VEL") + (expected + 20))), "");

    // The next one without a number of its own does not take the same name.
    char second[144];
    const UINT next = GetTempFileName(0, "velm", 0, second);
    ASSERT_NE(next, 0u);
    EXPECT_NE(next, first);
    EXPECT_STRNE(second, name);

    // With a number: only the name, nothing is made.
    EXPECT_EQ(GetTempFileName(0, "ab", 0x1F, name), 0x1Fu);
    EXPECT_STREQ(name, "C:\\WINDOWS\\TEMP\\~AB001F.TMP");
    EXPECT_EQ(_dos_getfileattr(name, &attributes), ERROR_FILE_NOT_FOUND);
}

TEST_F(FilesDrivesTest, TemporaryFilesOnAForcedDriveOrAnotherDirectory) {
    fs::create_directories(drive_b() / "WORK");
    ASSERT_EQ(_chdir("B:\\WORK"), 0);
    char name[144];
    // TF_FORCEDRIVE puts the name in the current directory of the drive given by the letter, here
    // set by _chdir. The number 0xABC is padded to 0ABC.
    EXPECT_EQ(GetTempFileName(TF_FORCEDRIVE | 'b', "doc", 0xABC, name), 0xABCu);
    EXPECT_STREQ(name, "B:\\WORK\\~DOC0ABC.TMP");

    fs::create_directories(drive_c("TMP"));
    plat::dos::set_temp_directory("C:\\TMP");
    // Without TF_FORCEDRIVE the drive letter does not decide the place: the temp directory on C:
    // is used although B: was asked for.
    const UINT number = GetTempFileName('B', "x", 0, name);
    ASSERT_NE(number, 0u);
    EXPECT_EQ(std::string(name).rfind("C:\\TMP\\~X", 0), 0u) << name;
    plat::dos::set_temp_directory("Q:\\TMP");
    EXPECT_EQ(GetTempFileName(0, "x", 0, name), 0u);
    EXPECT_EQ(plat::dos::last_error(), ERROR_INVALID_DRIVE);
    // A null directory brings back the default, C:\WINDOWS\TEMP.
    plat::dos::set_temp_directory(nullptr);
    EXPECT_NE(GetTempFileName(0, "x", 0, name), 0u);
    EXPECT_EQ(std::string(name).rfind("C:\\WINDOWS\\TEMP\\~X", 0), 0u) << name;
}

}  // namespace
