/*
 * Checks inserting and ejecting on a scratch root in the host's temporary directory. A folder that
 * is inserted can be reached as drive_a under the root, and ejecting removes that entry while the
 * folder keeps its files. The refusals are checked both for their result and for what they leave
 * behind, since a failed call must not change the drive.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "drive_a.h"

namespace velm::desktop {
namespace {

namespace fs = std::filesystem;

class DriveATest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // directories.
        root_ = fs::temp_directory_path() / ("velm_drive_a_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    std::string error_;
};

TEST_F(DriveATest, AFolderGoesInAndComesOutWithItsFilesKept) {
    const fs::path floppy = root_ / "floppy";
    fs::create_directories(floppy);
    std::ofstream(floppy / "LETTER.TXT") << "kept";
    EXPECT_TRUE(disk_in_drive(root_).empty());

    ASSERT_TRUE(insert_disk(root_, floppy, error_)) << error_;
    // Compared in canonical form, because the same folder can be reached by different paths when
    // links are involved.
    EXPECT_EQ(fs::canonical(disk_in_drive(root_)), fs::canonical(floppy));
    EXPECT_TRUE(fs::exists(root_ / "drive_a" / "LETTER.TXT"));

    ASSERT_TRUE(eject_disk(root_, error_)) << error_;
    EXPECT_TRUE(disk_in_drive(root_).empty());
    EXPECT_FALSE(fs::exists(root_ / "drive_a"));
    EXPECT_TRUE(fs::exists(floppy / "LETTER.TXT"));
}

TEST_F(DriveATest, WithoutAFolderTheDefaultDiskIsMadeAndInserted) {
    // An empty path asks for the default disk, whose folder does not exist yet in a fresh root.
    ASSERT_TRUE(insert_disk(root_, {}, error_)) << error_;
    EXPECT_TRUE(fs::is_directory(default_disk_folder(root_)));
    EXPECT_EQ(fs::canonical(disk_in_drive(root_)), fs::canonical(default_disk_folder(root_)));
}

TEST_F(DriveATest, RefusesWhatCannotGoInOrComeOut) {
    EXPECT_FALSE(eject_disk(root_, error_));
    EXPECT_EQ(error_, "there is no disk in drive A:");

    EXPECT_FALSE(insert_disk(root_, root_ / "missing", error_));
    EXPECT_NE(error_.find("is no directory"), std::string::npos) << error_;
    std::ofstream(root_ / "plain.txt") << "x";
    EXPECT_FALSE(insert_disk(root_, root_ / "plain.txt", error_));
    EXPECT_FALSE(fs::exists(root_ / "drive_a"));

    fs::create_directories(root_ / "one");
    fs::create_directories(root_ / "two");
    ASSERT_TRUE(insert_disk(root_, root_ / "one", error_));
    EXPECT_FALSE(insert_disk(root_, root_ / "two", error_));
    EXPECT_EQ(error_, "drive A: already holds a disk; eject it first");
    // The refused second disk has not pushed out the first.
    EXPECT_EQ(fs::canonical(disk_in_drive(root_)), fs::canonical(root_ / "one"));
}

TEST_F(DriveATest, ADriveThatIsARealDirectoryIsNeverRemoved) {
    fs::create_directories(root_ / "drive_a");
    std::ofstream(root_ / "drive_a" / "FILE.TXT") << "mine";
    // A plain directory in the drive's place counts as a disk: it is reported under its own path,
    // blocks an insert and cannot be ejected.
    EXPECT_EQ(disk_in_drive(root_), root_ / "drive_a");
    EXPECT_FALSE(eject_disk(root_, error_));
    EXPECT_TRUE(fs::exists(root_ / "drive_a" / "FILE.TXT"));
    EXPECT_FALSE(insert_disk(root_, {}, error_));
}

}  // namespace
}  // namespace velm::desktop
