// The cached copy of the last settings file: repeated lookups do not read
// the disk again, and no change behind the cache goes unseen.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../profile/profile_cache.h"
#include "platform/scheduler.h"
#include "profile_test_fixture.h"

namespace {

using velm::testing::ProfileTest;

constexpr const char* kFile = "TORVIN.INI";
constexpr int kLookups = 100;

class ProfileCacheTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        write_file(file(), "[Prop]\r\n12=4000\r\n");
        make_old(file());
    }
    std::filesystem::path file() const { return windows_file(kFile); }
    static std::uint64_t reads() { return plat::profile::cache().file_reads(); }
    static std::string lookup() { return read_string("Prop", "12", "none", kFile); }

    // Rewrites the file in place: same inode, the time stamp set by hand.
    void overwrite_in_place(const std::string& bytes, std::filesystem::file_time_type stamp) {
        const int fd = ::open(file().c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
        std::filesystem::last_write_time(file(), stamp);
    }
};

TEST_F(ProfileCacheTest, RepeatedLookupsReadTheFileOnce) {
    const auto before = reads();
    for (int i = 0; i < kLookups; ++i) {
        ASSERT_EQ(lookup(), "4000");
        ASSERT_EQ(GetPrivateProfileInt("Prop", "12", 0, kFile), 4000u);
        ASSERT_EQ(GetPrivateProfileInt("Prop", "12", 0, "C:\\WINDOWS\\TORVIN.INI"), 4000u);
    }
    EXPECT_EQ(reads() - before, 1u);
}

TEST_F(ProfileCacheTest, ARelativeNameFollowsTheCurrentDirectory) {
    write_file(drive_c("ONE/TORVIN.INI"), "[Prop]\r\n12=one\r\n");
    write_file(drive_c("TWO/TORVIN.INI"), "[Prop]\r\n12=two\r\n");
    make_old(drive_c("ONE/TORVIN.INI"));
    make_old(drive_c("TWO/TORVIN.INI"));
    plat::Task* task = system().scheduler().current();
    ASSERT_NE(task, nullptr);
    for (const char* directory : {"ONE", "TWO", "ONE"}) {
        task->current_dirs[2] = directory;
        EXPECT_EQ(read_string("Prop", "12", "", ".\\TORVIN.INI"), directory == std::string("ONE") ? "one" : "two");
    }
}

TEST_F(ProfileCacheTest, ChangesBehindTheCacheAreSeenAtTheNextCall) {
    EXPECT_EQ(lookup(), "4000");

    write_file(file(), "[Prop]\r\n12=50000\r\n");  // another size
    EXPECT_EQ(lookup(), "50000");

    const auto stamp = std::filesystem::last_write_time(file());
    overwrite_in_place("[Prop]\r\n12=60000\r\n", stamp);  // same size, same inode, same time stamp
    EXPECT_EQ(lookup(), "60000");

    const std::filesystem::path replacement = windows_file("NEW.TMP");
    write_file(replacement, "[Prop]\r\n12=70000\r\n");
    std::filesystem::last_write_time(replacement, stamp);
    std::filesystem::rename(replacement, file());  // replaced by another file
    EXPECT_EQ(lookup(), "70000");

    std::filesystem::remove(file());
    EXPECT_EQ(lookup(), "none");
    write_file(file(), "[Prop]\r\n12=1\r\n");
    EXPECT_EQ(lookup(), "1");
}

TEST_F(ProfileCacheTest, AFreshlyModifiedFileIsCheckedUntilItsTimeStampCanBeTrusted) {
    // Two writes within one time stamp tick leave stamp, size and inode
    // alike; only the content tells them apart.
    write_file(file(), "[Prop]\r\n12=1111\r\n");
    EXPECT_EQ(lookup(), "1111");
    write_file(file(), "[Prop]\r\n12=2222\r\n");
    EXPECT_EQ(lookup(), "2222");
}

TEST_F(ProfileCacheTest, TheCacheFollowsTheMostRecentlyUsedFile) {
    write_file(windows_file("OTHER.INI"), "[Prop]\r\n12=other\r\n");
    make_old(windows_file("OTHER.INI"));
    EXPECT_EQ(lookup(), "4000");
    EXPECT_EQ(read_string("Prop", "12", "", "OTHER.INI"), "other");
    EXPECT_EQ(lookup(), "4000");
}

TEST_F(ProfileCacheTest, AWriteWithOnlyTheFileNameDropsTheCachedCopy) {
    EXPECT_EQ(lookup(), "4000");
    const auto before = reads();
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    EXPECT_EQ(lookup(), "4000");
    EXPECT_EQ(reads() - before, 1u);

    // The way a state file is retired: flush, then delete it.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kFile));
    std::filesystem::remove(file());
    EXPECT_EQ(lookup(), "none");
    EXPECT_TRUE(WriteProfileString(nullptr, nullptr, nullptr));
}

TEST_F(ProfileCacheTest, WritesUpdateTheCachedCopyAndTheDisk) {
    EXPECT_EQ(lookup(), "4000");
    EXPECT_TRUE(WritePrivateProfileString("Prop", "12", "4242", kFile));
    EXPECT_EQ(lookup(), "4242");
    EXPECT_EQ(read_file(file()), "[Prop]\r\n12=4242\r\n");
    // A change made behind the cache right after the write is still seen.
    write_file(file(), "[Prop]\r\n12=4343\r\n");
    EXPECT_EQ(lookup(), "4343");
    EXPECT_TRUE(WritePrivateProfileString("Prop", "13", "1", kFile));
    EXPECT_EQ(read_file(file()), "[Prop]\r\n12=4343\r\n13=1\r\n");
}

TEST_F(ProfileCacheTest, AnUnreadableFileGivesDefaultsAndIsNotOverwritten) {
    std::filesystem::remove(file());
    std::filesystem::create_directory(file());  // a directory where the file should be
    EXPECT_EQ(lookup(), "none");
    EXPECT_FALSE(WritePrivateProfileString("Prop", "12", "1", kFile));
    EXPECT_TRUE(std::filesystem::is_directory(file()));

    // A file far larger than any settings file is refused, not loaded.
    std::filesystem::remove(file());
    write_file(file(), "[Prop]\r\n12=4000\r\n");
    constexpr std::uintmax_t kOversized = plat::profile::kMaxSettingsFileBytes + 1;
    std::filesystem::resize_file(file(), kOversized);
    EXPECT_EQ(lookup(), "none");
    EXPECT_FALSE(WritePrivateProfileString("Prop", "12", "1", kFile));
    EXPECT_EQ(std::filesystem::file_size(file()), kOversized);
}

}  // namespace
