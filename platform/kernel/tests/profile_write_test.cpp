// Writing settings: what the file holds after each kind of write, and that
// a write that cannot be done leaves the file exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "win16/kernel/files.h"
#include "profile_test_fixture.h"
#include "testing/failing_writes.h"

namespace {

using velm::testing::ProfileTest;

// Exercises writes to one settings file in the Windows directory and judges each from two sides:
// the raw bytes on the host disk, and the value that the profile read calls give back. Cases meant
// to fail first seed the file, provoke the failure, then compare the bytes, and some also compare
// the directory listing or the value read back. Faults set through plat::faults() stay in force
// until cleared, so they must be taken away before a later write can be expected to succeed.
constexpr const char* kFile = "TAMSEL.INI";

class ProfileWriteTest : public ProfileTest {
protected:
    std::filesystem::path file() const { return windows_file(kFile); }
    // Reads by host path, not through the profile calls, so a change that reached only the cached
    // copy cannot pass for one on disk.
    std::string on_disk() const { return read_file(file()); }

    // Sorted because directory_iterator gives entries in no set order, and the callers compare two
    // listings with ==.
    std::vector<std::string> directory_names(const std::filesystem::path& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProfileWriteTest, AMissingFileIsCreatedInTheWindowsDirectory) {
    ASSERT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "15", "tamsel.ini"));
    // DOS names are upper case.
    EXPECT_EQ(read_file(windows_file("TAMSEL.INI")), "[Tamsel]\r\nMinutes=15\r\n");
    // Section and key are given in another case than they were written in, and must still match.
    EXPECT_EQ(GetPrivateProfileInt("TAMSEL", "minutes", 0, kFile), 15u);
}

TEST_F(ProfileWriteTest, WritesAddReplaceAndDeleteKeepingEverythingElse) {
    write_file(file(),
               "; written by hand\r\n"
               "[Tamsel]\r\n"
               "Minutes=15\r\n"
               "; the break\r\n"
               "BreakLength=3\r\n"
               "\r\n"
               "[Other]\r\n"
               "x=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("tamsel", "BreakInterval", "20", kFile));  // new key, end of section
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "MINUTES", "25", kFile));        // replaced in place
    EXPECT_TRUE(WritePrivateProfileString("Sound", "PlaySoundType", "1", kFile));    // new section at the end
    EXPECT_TRUE(WritePrivateProfileString("Other", "x", nullptr, kFile));            // key deleted
    // BreakInterval lands after the last key of its section but before the blank line that closes
    // it. Minutes keeps the spelling in the file although the call said MINUTES. [Other] keeps its
    // header after losing its only key, and [Sound] is set off by a blank line.
    EXPECT_EQ(on_disk(),
              "; written by hand\r\n"
              "[Tamsel]\r\n"
              "Minutes=25\r\n"
              "; the break\r\n"
              "BreakLength=3\r\n"
              "BreakInterval=20\r\n"
              "\r\n"
              "[Other]\r\n"
              "\r\n"
              "[Sound]\r\n"
              "PlaySoundType=1\r\n");

    // A null key deletes the section whatever the value is. The comment and blank line inside a
    // section go with it, while the line above the first header belongs to no section and stays.
    EXPECT_TRUE(WritePrivateProfileString("OTHER", nullptr, "ignored", kFile));  // whole section deleted
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", nullptr, nullptr, kFile));
    EXPECT_EQ(on_disk(), "; written by hand\r\n[Sound]\r\nPlaySoundType=1\r\n");
    EXPECT_EQ(read_string("Tamsel", "Minutes", "gone", kFile), "gone");
}

TEST_F(ProfileWriteTest, TheFilesLineEndsAreKept) {
    // The new line copies the bare \n of the file; a fixed \r\n would leave mixed line ends.
    write_file(file(), "[Tamsel]\nMinutes=15\n");
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "BreakLength", "3", kFile));
    EXPECT_EQ(on_disk(), "[Tamsel]\nMinutes=15\nBreakLength=3\n");

    // The last line has no line end here, so one must be added before the new key, or the two
    // would run together as Minutes=15BreakLength=3.
    write_file(file(), "[Tamsel]\r\nMinutes=15");
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "BreakLength", "3", kFile));
    EXPECT_EQ(on_disk(), "[Tamsel]\r\nMinutes=15\r\nBreakLength=3\r\n");
}

// A null value deletes a key and a null key a section. With no file there is nothing to remove,
// which counts as success.
TEST_F(ProfileWriteTest, DeletingWhatIsNotThereSucceedsWithoutCreatingTheFile) {
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", nullptr, kFile));
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", nullptr, nullptr, kFile));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(ProfileWriteTest, WritesThatCouldNotReadBackAreRefused) {
    const std::string before = "[Tamsel]\r\nMinutes=15\r\n";
    write_file(file(), before);
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each row would come back as something else or has no place to go: "a=b" would read as key a,
    // "[x" as a section header, ";x" as a comment, and a null section names nowhere to write.
    const Refused refused[] = {
        {"Tamsel", "Minutes", "1\r\n[Evil]\r\nx=1"},  // a value that would add lines
        {"Tamsel", "Minutes", "1\n2"},
        {"Tamsel", "a=b", "1"},
        {"Tamsel", "[x", "1"},
        {"Tamsel", ";x", "1"},
        {"Tamsel", "", "1"},
        {"Tam]sel", "Minutes", "1"},
        {"Tam\nsel", "Minutes", "1"},
        {nullptr, "Minutes", "1"},
        {nullptr, nullptr, "1"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(testing::Message() << (r.key ? r.key : "(null)") << " = " << r.value);
        EXPECT_FALSE(WritePrivateProfileString(r.section, r.key, r.value, kFile));
    }
    EXPECT_FALSE(WritePrivateProfileString("Tamsel", "Minutes", "1", nullptr));
    EXPECT_FALSE(WritePrivateProfileString("Tamsel", "Minutes", "1", ""));
    EXPECT_EQ(on_disk(), before);
}

TEST_F(ProfileWriteTest, AFileInAMissingDirectoryIsNotCreated) {
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "C:\\NOWHERE\\X.INI"));
    EXPECT_FALSE(std::filesystem::exists(drive_c("NOWHERE")));
}

TEST_F(ProfileWriteTest, AReadOnlyFileIsLeftAlone) {
    const std::string before = "[Tamsel]\r\nMinutes=15\r\n";
    write_file(file(), before);
    // This replaces the whole mode, so no write bit is left. On POSIX, renaming a new file over an
    // old one needs write access to the directory only, so the file's own mode has to be respected
    // separately.
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(WritePrivateProfileString("Tamsel", "Minutes", "30", kFile));
    EXPECT_EQ(on_disk(), before);
    EXPECT_EQ(GetPrivateProfileInt("Tamsel", "Minutes", 0, kFile), 15u);
}

TEST_F(ProfileWriteTest, AFullDiskFailsTheWriteAndLeavesNoTemporaryFile) {
    const std::string before = "[Tamsel]\r\nMinutes=15\r\n";
    write_file(file(), before);
    // Taken after the file is seeded, so any extra name later is a leftover of the write.
    const auto names_before = directory_names(windows_file(""));
    // The new contents need 22 bytes, 10 for the section line and 12 for Minutes=30, so the write
    // cannot finish.
    plat::faults().disk_bytes_left = 10;
    EXPECT_FALSE(WritePrivateProfileString("Tamsel", "Minutes", "30", kFile));
    EXPECT_EQ(on_disk(), before);
    EXPECT_EQ(directory_names(windows_file("")), names_before);
    // The cached copy did not take the failed change either.
    EXPECT_EQ(GetPrivateProfileInt("Tamsel", "Minutes", 0, kFile), 15u);

    // With the limit lifted the same call must work, and a successful write may leave no extra
    // file either.
    plat::faults().disk_bytes_left.reset();
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "30", kFile));
    EXPECT_EQ(directory_names(windows_file("")), names_before);
}

TEST_F(ProfileWriteTest, AWriteThatFailsAtAnyStepFailsTheCallAndKeepsTheOldFile) {
    const std::string before = "[Tamsel]\r\nMinutes=15\r\n";
    write_file(file(), before);
    const auto names_before = directory_names(windows_file(""));
    for (const velm::testing::FailingWrite& step : velm::testing::failing_writes()) {
        step.fail_after(plat::faults(), 0);
        EXPECT_FALSE(WritePrivateProfileString("Tamsel", "Minutes", "30", kFile)) << step.name;
        // Clears the fault before the checks, so that they and the next round start without it.
        plat::faults() = plat::Faults{};
        EXPECT_EQ(on_disk(), before) << step.name;
        EXPECT_EQ(directory_names(windows_file("")), names_before) << step.name;
        EXPECT_EQ(GetPrivateProfileInt("Tamsel", "Minutes", 0, kFile), 15u) << step.name;
    }
}

TEST_F(ProfileWriteTest, TheRewrittenFileKeepsItsModeAndDosAttributes) {
    write_file(file(), "[Tamsel]\r\nMinutes=15\r\n");
    ::chmod(file().c_str(), 0640);
    const char* dos_name = "C:\\WINDOWS\\TAMSEL.INI";
    ASSERT_EQ(_dos_setfileattr(dos_name, _A_HIDDEN | _A_SYSTEM), 0u);

    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "30", kFile));
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    // The mask drops the file type bits that stat also puts in st_mode. A file created anew would
    // get its mode from the umask unless the old mode were carried over.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    UINT attributes = 0;
    ASSERT_EQ(_dos_getfileattr(dos_name, &attributes), 0u);
    // Hidden and system survive the rewrite, and the write itself adds the archive bit.
    EXPECT_EQ(attributes, _A_HIDDEN | _A_SYSTEM | _A_ARCH);
}

TEST_F(ProfileWriteTest, ANewFileIsMarkedForArchiving) {
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "15", kFile));
    UINT attributes = 0;
    ASSERT_EQ(_dos_getfileattr("C:\\WINDOWS\\TAMSEL.INI", &attributes), 0u);
    EXPECT_EQ(attributes, _A_ARCH);
}

TEST_F(ProfileWriteTest, WritingTheValueAFileHoldsLeavesTheFileAlone) {
    write_file(file(), "[Tamsel]\r\nMinutes=15\r\n");
    // An hour's distance makes any rewrite visible; a fresh stamp could equal that of a rewrite
    // made within the clock's resolution.
    make_old(file());
    const auto stamp = std::filesystem::last_write_time(file());
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "15", kFile));
    EXPECT_EQ(std::filesystem::last_write_time(file()), stamp);
    // A real change must move the stamp, which shows that the comparison above can tell a rewrite.
    EXPECT_TRUE(WritePrivateProfileString("Tamsel", "Minutes", "16", kFile));
    EXPECT_NE(std::filesystem::last_write_time(file()), stamp);
}

TEST_F(ProfileWriteTest, WriteProfileStringWritesWinIni) {
    EXPECT_TRUE(WriteProfileString("Text Converters", "RTF", "Rich Text, C:\\CONV\\RTF.CNV, rtf"));
    EXPECT_EQ(read_file(windows_file("WIN.INI")),
              "[windows]\r\n\r\n[Text Converters]\r\nRTF=Rich Text, C:\\CONV\\RTF.CNV, rtf\r\n");
    char buffer[kBufferSize];
    // The count is that of the characters without the terminator: 31 for this value, commas and
    // spaces included.
    EXPECT_EQ(GetProfileString("text converters", "rtf", "", buffer, kBufferSize), 31);
}

}  // namespace
