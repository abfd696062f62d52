/*
 * Exercises the directory, delete and rename calls against a temporary host tree. Paths go in as
 * DOS names, and the results are checked through return values, the last DOS error and the host
 * files themselves. Many steps build on earlier ones in the same test, such as a current directory
 * or a renamed file, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos_paths.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class FilesDirectoriesTest : public SystemTest {
protected:
    // Drive 0 means the current drive, 1 is A: and 3 is C:. A failed call gives the text "null",
    // so that callers can compare it like any other answer.
    std::string cwd(int drive = 0) {
        char buffer[128];
        return _getdcwd(drive, buffer, sizeof buffer) != nullptr ? buffer : "null";
    }
};

TEST_F(FilesDirectoriesTest, EachDriveKeepsItsCurrentDirectory) {
    fs::create_directories(drive_c("WinWord/Startup"));
    fs::create_directories(root() / "drive_a" / "data");
    EXPECT_EQ(_getdrive(), 3);
    EXPECT_EQ(cwd(), "C:\\");

    ASSERT_EQ(_chdir("\\winword\\startup"), 0);
    // The host directories are named in mixed case, but the current directory is reported in upper
    // case.
    EXPECT_EQ(cwd(), "C:\\WINWORD\\STARTUP");
    ASSERT_EQ(_chdir(".."), 0);
    EXPECT_EQ(cwd(), "C:\\WINWORD");
    // Changing the directory of another drive keeps the current drive.
    ASSERT_EQ(_chdir("A:\\DATA"), 0);
    EXPECT_EQ(_getdrive(), 3);
    EXPECT_EQ(cwd(1), "A:\\DATA");

    // Only now does A: become current, and it opens in the directory chosen for it above.
    ASSERT_EQ(_chdrive(1), 0);
    EXPECT_EQ(_getdrive(), 1);
    char buffer[128];
    EXPECT_STREQ(_getcwd(buffer, sizeof buffer), "A:\\DATA");
    // A drive letter without a backslash after it starts from that drive's own directory, here
    // C:\WINWORD, even though A: is current. Neither file exists; the paths are only worked out.
    EXPECT_EQ(plat::dos::full_path("c:startup\\x.wll"), "C:\\WINWORD\\STARTUP\\X.WLL");
    EXPECT_EQ(plat::dos::full_path("x.txt"), "A:\\DATA\\X.TXT");
}

TEST_F(FilesDirectoriesTest, ATaskStartsInItsParentsDirectoryAndKeepsItsOwn) {
    fs::create_directories(drive_c("WINWORD"));
    ASSERT_EQ(_chdir("C:\\WINWORD"), 0);
    std::string seen;
    // The task captures `seen` and the buffer's result by reference to this frame, so it has to
    // run before the test goes on; settle() gives it that chance.
    system().scheduler().spawn("OTHER", 0, 0, [&] {
        char buffer[128];
        seen = _getcwd(buffer, sizeof buffer);
        _chdir("C:\\WINDOWS");
    });
    settle();
    EXPECT_EQ(seen, "C:\\WINWORD");
    // The other task moved to C:\WINDOWS, which must not move this one.
    EXPECT_EQ(cwd(), "C:\\WINWORD");
}

TEST_F(FilesDirectoriesTest, BadDirectoryCalls) {
    write_file(drive_c("FILE.TXT"), "x");
    char small[4];
    EXPECT_EQ(_chdir("C:\\NODIR"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(_chdir("C:\\FILE.TXT"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(_chdir("Q:\\"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_INVALID_DRIVE);
    EXPECT_EQ(_chdir("A:\\"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_NOT_READY);
    // Drive 17 is the unmapped Q:, while 0 and 27 lie just outside A to Z. None of the failures
    // may change the current drive.
    EXPECT_EQ(_chdrive(17), -1);
    EXPECT_EQ(_chdrive(0), -1);
    EXPECT_EQ(_chdrive(27), -1);
    EXPECT_EQ(_getdrive(), 3);
    EXPECT_EQ(cwd(17), "null");
    // This path has 17 characters and needs 18 bytes with its zero, against the 4 of the small
    // buffer.
    ASSERT_EQ(_chdir("C:\\WINDOWS\\SYSTEM"), 0);
    EXPECT_EQ(_getcwd(small, sizeof small), nullptr);  // "C:\WINDOWS\SYSTEM" does not fit
    EXPECT_EQ(_getcwd(nullptr, 128), nullptr);
}

TEST_F(FilesDirectoriesTest, MakeAndRemoveDirectories) {
    EXPECT_EQ(_mkdir("C:\\NEWDIR"), 0);
    EXPECT_TRUE(fs::is_directory(drive_c("NEWDIR")));
    // The same directory in another case counts as existing already.
    EXPECT_EQ(_mkdir("c:\\newdir"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(_mkdir("C:\\NODIR\\SUB"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(_mkdir("C:\\"), -1);

    write_file(drive_c("NEWDIR/FILE.TXT"), "x");
    EXPECT_EQ(_rmdir("C:\\NEWDIR"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    // Emptying the directory first leaves its being current as the only ground for the next
    // refusal.
    EXPECT_EQ(_unlink("C:\\NEWDIR\\FILE.TXT"), 0);

    ASSERT_EQ(_chdir("C:\\NEWDIR"), 0);
    EXPECT_EQ(_rmdir("C:\\NEWDIR"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_CURRENT_DIRECTORY);
    // Once the task has left the directory, the same call succeeds.
    ASSERT_EQ(_chdir("\\"), 0);
    EXPECT_EQ(_rmdir("C:\\NEWDIR"), 0);
    EXPECT_FALSE(fs::exists(drive_c("NEWDIR")));
    EXPECT_EQ(_rmdir("C:\\NEWDIR"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_PATH_NOT_FOUND);
    // A file and the root of a drive are both refused.
    EXPECT_EQ(_rmdir("C:\\WINDOWS\\WIN.INI"), -1);
    EXPECT_EQ(_rmdir("C:\\"), -1);
}

TEST_F(FilesDirectoriesTest, DeleteFiles) {
    write_file(drive_c("Old.Txt"), "x");
    EXPECT_EQ(_unlink("C:\\OLD.TXT"), 0);
    EXPECT_FALSE(fs::exists(drive_c("Old.Txt")));
    EXPECT_EQ(_unlink("C:\\OLD.TXT"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_FILE_NOT_FOUND);
    // The directory exists, so the error is "access denied" and not "file not found".
    EXPECT_EQ(_unlink("C:\\WINDOWS"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(_unlink("C:\\BAD*.TXT"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FilesDirectoriesTest, RenameAndMove) {
    write_file(drive_c("Draft.doc"), "draft");
    fs::create_directories(drive_c("ARCHIVE"));
    EXPECT_EQ(_rename("C:\\DRAFT.DOC", "C:\\FINAL.DOC"), 0);
    EXPECT_EQ(read_file(drive_c("FINAL.DOC")), "draft");
    // Both names are relative and start from the current directory, which is still the root of C:.
    EXPECT_EQ(_rename("final.doc", "archive\\final.doc"), 0);  // a move on one drive
    EXPECT_EQ(read_file(drive_c("ARCHIVE/FINAL.DOC")), "draft") << "a new name is made in upper case";
    EXPECT_EQ(_rename("C:\\ARCHIVE", "C:\\OLD"), 0);          // a directory in place
    EXPECT_TRUE(fs::is_directory(drive_c("OLD")));

    write_file(drive_c("OTHER.DOC"), "other");
    // Gives A: a host directory so that the drive is ready; the rename to it then fails for
    // crossing drives and not for a missing disk.
    fs::create_directories(root() / "drive_a");
    struct Case {
        const char* from;
        const char* to;
        WORD error;
    };
    // These cases rely on the renames above: C:\OLD is the former ARCHIVE and holds FINAL.DOC.
    const Case cases[] = {
        {"C:\\OTHER.DOC", "C:\\OLD\\FINAL.DOC", ERROR_ACCESS_DENIED},  // never replaces
        {"C:\\OTHER.DOC", "c:\\old\\Final.Doc", ERROR_ACCESS_DENIED},  // whatever the case
        {"C:\\OTHER.DOC", "A:\\OTHER.DOC", ERROR_NOT_SAME_DEVICE},
        {"C:\\MISSING.DOC", "C:\\NEW.DOC", ERROR_FILE_NOT_FOUND},
        {"C:\\OTHER.DOC", "C:\\NODIR\\OTHER.DOC", ERROR_PATH_NOT_FOUND},
        {"C:\\OLD", "C:\\WINDOWS\\OLD", ERROR_ACCESS_DENIED},  // directories do not move
        {"C:\\OTHER.DOC", "C:\\BAD?.DOC", ERROR_PATH_NOT_FOUND},
        {"C:\\OTHER.DOC", "Q:\\OTHER.DOC", ERROR_INVALID_DRIVE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(_rename(c.from, c.to), -1) << c.from << " -> " << c.to;
        EXPECT_EQ(plat::dos::last_error(), c.error) << c.from << " -> " << c.to;
    }
    // Neither the existing target nor the source may have changed after the refused renames.
    EXPECT_EQ(read_file(drive_c("OLD/FINAL.DOC")), "draft");
    EXPECT_EQ(read_file(drive_c("OTHER.DOC")), "other");
}

}  // namespace
