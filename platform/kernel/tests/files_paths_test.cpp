/*
 * Checks how DOS paths are resolved and matched to files on the host. full_path turns a path into
 * its complete upper-case form, using the current drive and directories of the running task;
 * host_path goes on to the host file without regard to case, and dos_path_of leads back. On
 * failure the first two give an empty result and a DOS error code. The later tests change the host
 * directories directly, with links, renames and deletions, and expect the next look-up to see the
 * change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/system.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class FilesPathsTest : public SystemTest {
protected:
    // Needs a current task, so it is for use on the test's own thread and not on a thread started
    // beside it.
    plat::Task& task() { return *system().scheduler().current(); }

    // Folds result and error into one string, so that a table can expect either a path or, say,
    // error 15.
    std::string full(const std::string& path) {
        WORD error = 0;
        auto result = plat::dos::full_path(path, &error);
        return result ? *result : "error " + std::to_string(error);
    }
};

struct FullPathCase {
    const char* path;
    const char* expected;
};

TEST_F(FilesPathsTest, FullPathsAgainstTheCurrentDriveAndDirectory) {
    // Drives count from 0 for A: here, so 2 is C:. The directories are stored without drive letter
    // and leading backslash.
    task().current_drive = 2;
    task().current_dirs[2] = "WINWORD\\STARTUP";
    task().current_dirs[0] = "DATA";
    // A: needs its disk, or the two cases on that drive would give error 21 instead of a path.
    fs::create_directories(root() / "drive_a");
    const FullPathCase cases[] = {
        {"normal.dot", "C:\\WINWORD\\STARTUP\\NORMAL.DOT"},
        {"..\\normal.dot", "C:\\WINWORD\\NORMAL.DOT"},
        {"../../../../x.txt", "C:\\X.TXT"},
        {".\\a\\.\\b\\..\\c.", "C:\\WINWORD\\STARTUP\\A\\C"},
        {"\\windows\\win.ini", "C:\\WINDOWS\\WIN.INI"},
        {"c:/windows/system/", "C:\\WINDOWS\\SYSTEM"},
        {"C:", "C:\\WINWORD\\STARTUP"},
        {"c:\\", "C:\\"},
        {"\\..", "C:\\"},
        {"a:letter.txt", "A:\\DATA\\LETTER.TXT"},
        {"A:\\..\\LETTER.TXT", "A:\\LETTER.TXT"},
        {"velmstyle.wll", "C:\\WINWORD\\STARTUP\\VELMSTYLE.WLL"},
    };
    for (const auto& c : cases) EXPECT_EQ(full(c.path), c.expected) << c.path;
}

TEST_F(FilesPathsTest, BadPathsGiveTheDosError) {
    // Three characters of drive and root plus 125 make 128, which is too long. The string must
    // outlive the table, which keeps only a pointer into it.
    const std::string overlong = "C:\\" + std::string(125, 'A');
    // Three codes cover all cases: 15 for a drive that does not exist, 21 for one without a disk,
    // and 3 for anything wrong in the path itself, a network name included.
    const FullPathCase cases[] = {
        {"Q:\\FILE.TXT", "error 15"},
        {"1:\\FILE.TXT", "error 15"},
        {"A:\\FILE.TXT", "error 21"},  // the removable drive holds no disk
        {"", "error 3"},
        {overlong.c_str(), "error 3"},
        {"C:\\A|B.TXT", "error 3"},
        {"C:\\A.B.C", "error 3"},
        {"C:\\*.TXT", "error 3"},
        {"C:\\DIR\\\\FILE", "error 3"},
        {"\\\\server\\share", "error 3"},
        {"C:\\.TXT", "error 3"},
        {"C:\\bad\x01name", "error 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(full(c.path), c.expected) << c.path;
}

TEST_F(FilesPathsTest, WithoutATaskPathsStartAtTheRootOfC) {
    std::string result;
    // A plain thread is not run by the scheduler and has no task, hence no current drive or
    // directory to start from. The join comes before the result is read, as the thread writes to
    // it.
    std::thread outside([&] { result = plat::dos::full_path("winword\\x.doc").value_or("none"); });
    outside.join();
    EXPECT_EQ(result, "C:\\WINWORD\\X.DOC");
}

TEST_F(FilesPathsTest, HostPathsAreFoundWithoutRegardToCase) {
    write_file(drive_c("WinWord/Startup/PixBar6.wll"), "x");
    auto host = plat::dos::host_path("C:\\WINWORD\\STARTUP\\PIXBAR6.WLL");
    ASSERT_TRUE(host);
    EXPECT_EQ(*host, drive_c("WinWord/Startup/PixBar6.wll"));

    // Missing components, names about to be made, take the upper case
    // that DOS shows them in; existing ones keep the host's case.
    host = plat::dos::host_path("c:\\winword\\New\\Letter.doc");
    ASSERT_TRUE(host);
    EXPECT_EQ(*host, drive_c("WinWord/NEW/LETTER.DOC"));

    EXPECT_EQ(plat::dos::dos_path_of(drive_c("WinWord/Startup/PixBar6.wll")), "C:\\WINWORD\\STARTUP\\PIXBAR6.WLL");
    // The file lies in the test's root but outside the directory of any drive, so it has no DOS
    // name.
    EXPECT_EQ(plat::dos::dos_path_of(root() / "elsewhere.txt"), std::nullopt);
}

TEST_F(FilesPathsTest, AnExactSpellingWinsOverOtherCases) {
    write_file(drive_c("readme.txt"), "lower");
    write_file(drive_c("README.TXT"), "upper case");
    EXPECT_EQ(plat::dos::host_path("C:\\Readme.Txt"), drive_c("README.TXT"));
    EXPECT_EQ(plat::dos::host_path("C:\\readme.txt"), drive_c("readme.txt"));
    write_file(drive_c("Notes.txt"), "mixed case");
    write_file(drive_c("notes.txt"), "lower");
    EXPECT_EQ(plat::dos::host_path("C:\\NOTES.TXT"), drive_c("notes.txt"));
    write_file(drive_c("Memo.Txt"), "m");
    write_file(drive_c("MeMo.txt"), "mm");
    EXPECT_EQ(plat::dos::host_path("C:\\MEMO.TXT"), drive_c("MeMo.txt"));  // the first in name order

    // A directory search lists the same entries that look-up takes (the
    // contents differ in length).
    find_t found{};
    for (UINT error = _dos_findfirst("C:\\*.TXT", _A_NORMAL, &found); error == 0; error = _dos_findnext(&found)) {
        const std::string dos = std::string("C:\\") + found.name;
        const auto host = plat::dos::host_path(dos);
        ASSERT_TRUE(host);
        // The size tells which of two spellings the search listed: README.TXT holds 10 bytes and
        // readme.txt 5.
        EXPECT_EQ(found.size, fs::file_size(*host)) << dos;
    }
}

TEST_F(FilesPathsTest, DotDotNeverLeavesTheDrive) {
    write_file(root() / "secret.txt", "outside");
    auto host = plat::dos::host_path("C:\\..\\..\\secret.txt");
    ASSERT_TRUE(host);
    // The path stops at the root of C:, where there is no such file, so the answer is the
    // upper-case name of a file yet to be made and not the one outside.
    EXPECT_EQ(*host, drive_c("SECRET.TXT"));
}

TEST_F(FilesPathsTest, LinksThatLeadOffTheDriveAreRefused) {
    write_file(root() / "outside" / "secret.txt", "outside");
    fs::create_directory_symlink(root() / "outside", drive_c("escape"));
    fs::create_symlink(root() / "outside" / "secret.txt", drive_c("secret.txt"));
    // The target does not exist, yet the link still leads off the drive and must not pass for a
    // missing file that could be created.
    fs::create_symlink(root() / "nowhere.txt", drive_c("dangling.txt"));
    fs::create_directory_symlink(drive_c("WINDOWS"), drive_c("win"));
    for (const char* path : {"C:\\ESCAPE\\SECRET.TXT", "C:\\SECRET.TXT", "C:\\DANGLING.TXT"}) {
        WORD error = 0;
        EXPECT_FALSE(plat::dos::host_path(path, &error)) << path;
        // Error 5 is access denied. The path is refused outright and not reported as missing.
        EXPECT_EQ(error, 5) << path;
    }
    // A link that stays on the drive is followed, and the result keeps the name of the link
    // instead of its target.
    EXPECT_EQ(plat::dos::host_path("C:\\WIN\\WIN.INI"), drive_c("win/WIN.INI"));

    // Directory searches pass over them too.
    std::vector<std::string> listed;
    find_t found{};
    for (UINT error = _dos_findfirst("C:\\*.*", _A_SUBDIR, &found); error == 0; error = _dos_findnext(&found))
        listed.push_back(found.name);
    // The link to WINDOWS counts as a directory, while the three that lead off the drive are
    // missing from the list.
    EXPECT_EQ(listed, (std::vector<std::string>{"WIN", "WINDOWS"}));
}

// Look-ups keep what they read of a directory; every change made outside
// the platform between two look-ups is seen by the next one.
TEST_F(FilesPathsTest, ChangesMadeOutsideBetweenTwoLookUpsAreNeverMissed) {
    auto host_of = [](const char* dos) { return plat::dos::host_path(dos); };
    auto exists = [](const char* dos) {
        // OF_EXIST closes the file again, so these checks leave no handle open on files that the
        // test then renames or removes.
        OFSTRUCT of{};
        return OpenFile(dos, &of, OF_EXIST) != HFILE_ERROR;
    };
    fs::create_directories(drive_c("Docs"));
    // This look-up comes before the file is made, so that the name has already been found missing
    // once when the file appears.
    EXPECT_FALSE(exists("C:\\DOCS\\NOTES.TXT"));
    write_file(drive_c("Docs/Notes.txt"), "made outside");
    EXPECT_TRUE(exists("C:\\DOCS\\NOTES.TXT"));
    EXPECT_EQ(host_of("C:\\DOCS\\NOTES.TXT"), drive_c("Docs/Notes.txt"));

    fs::rename(drive_c("Docs/Notes.txt"), drive_c("Docs/LETTER.TXT"));
    EXPECT_FALSE(exists("C:\\DOCS\\NOTES.TXT"));
    EXPECT_EQ(host_of("C:\\Docs\\letter.txt"), drive_c("Docs/LETTER.TXT"));

    // A spelling that wins appears: the exact one.
    write_file(drive_c("Docs/letter.txt"), "exact");
    EXPECT_EQ(host_of("C:\\Docs\\letter.txt"), drive_c("Docs/letter.txt"));

    // Both spellings have to go, since either one alone would still answer to LETTER.TXT.
    fs::remove(drive_c("Docs/letter.txt"));
    fs::remove(drive_c("Docs/LETTER.TXT"));
    EXPECT_FALSE(exists("C:\\DOCS\\LETTER.TXT"));

    // A directory renamed takes its files along.
    write_file(drive_c("Docs/Old/Memo.txt"), "m");
    // Looks into Docs/Old before it is renamed, so that anything kept about that directory is out
    // of date afterwards.
    EXPECT_TRUE(exists("C:\\DOCS\\OLD\\MEMO.TXT"));
    fs::rename(drive_c("Docs/Old"), drive_c("Docs/Archive"));
    EXPECT_FALSE(exists("C:\\DOCS\\OLD\\MEMO.TXT"));
    EXPECT_TRUE(exists("C:\\DOCS\\ARCHIVE\\MEMO.TXT"));
    // ... and one made again under the old name starts empty.
    fs::create_directories(drive_c("Docs/OLD"));
    EXPECT_FALSE(exists("C:\\DOCS\\OLD\\MEMO.TXT"));
    // A file replaced by a link that leads off the drive is refused at once.
    fs::remove(drive_c("Docs/Archive/Memo.txt"));
    fs::create_symlink(root() / "elsewhere", drive_c("Docs/Archive/Memo.txt"));
    WORD error = 0;
    EXPECT_FALSE(plat::dos::host_path("C:\\DOCS\\ARCHIVE\\MEMO.TXT", &error));
    EXPECT_EQ(error, ERROR_ACCESS_DENIED);
}

TEST_F(FilesPathsTest, ARemovableDriveIsReadyOnlyWithItsDisk) {
    WORD error = 0;
    EXPECT_FALSE(plat::dos::host_path("A:\\FILE.TXT", &error));
    EXPECT_EQ(error, 21);
    fs::create_directories(root() / "drive_a");
    // The file itself does not exist; with the disk in, the drive is ready and the path of a file
    // yet to be made is returned.
    EXPECT_EQ(plat::dos::host_path("A:\\FILE.TXT"), root() / "drive_a" / "FILE.TXT");
    fs::remove_all(root() / "drive_a");
    // Removing the directory takes the disk out again, and a path relative to the drive fails with
    // the same error 21 as a full one.
    EXPECT_FALSE(plat::dos::host_path("a:file.txt", &error));
    EXPECT_EQ(error, 21);
}

}  // namespace
