// Whole-file saves: a save that fails at any step leaves the old file whole
// and nothing beside it; the temporary files of interrupted saves go at the
// next boot when their writer is gone, and DOS programs never list them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/faults.h"
#include "testing/failing_writes.h"
#include "testing/test_system.h"
#include "win16/kernel/files.h"

namespace {

namespace fs = std::filesystem;
using velm::testing::failing_writes;
using velm::testing::FailingWrite;

// The two texts differ in both wording and length, so a file that was truncated or only partly
// overwritten matches neither of them.
constexpr const char* kOldContent = "the old content\r\n";
constexpr const char* kNewContent = "the new content, longer than the old\r\n";

// The DOS error of each of the failing writes, in their order.
const std::vector<WORD> kErrors = {ERROR_HANDLE_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT, ERROR_WRITE_FAULT,
                                   ERROR_WRITE_FAULT};

// Adds two helpers to the booted test system: a directory listing that can be compared before and
// after a save, and a restart that keeps the files on the drive.
class FilesReplaceTest : public velm::testing::SystemTest {
protected:
    // directory_iterator gives its entries in no fixed order, so the names are sorted to let two
    // listings be compared with ==.
    std::vector<std::string> names_in(const fs::path& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Booting again on the same root keeps what the test wrote to drive C, so the clean-up at boot
    // meets the files an earlier run would have left.
    void reboot() {
        plat::System::shut_down();
        plat::BootOptions options;
        options.root = root();
        options.clock = plat::ClockMode::Manual;
        options.first_task = "TEST";
        plat::System::boot(options);
    }
};

TEST_F(FilesReplaceTest, AFailedReplacementLeavesTheOldFileWholeAndNothingBesideIt) {
    const fs::path file = drive_c("DOCS/LETTER.TXT");
    // kErrors and failing_writes() are matched by index alone. A step added to one list and not
    // the other stops the test here, before the loop can pair a step with the wrong error.
    ASSERT_EQ(kErrors.size(), failing_writes().size());
    for (std::size_t i = 0; i < kErrors.size(); ++i) {
        const FailingWrite& step = failing_writes()[i];
        write_file(file, kOldContent);
        // Listed after the old file is written and before the fault is set, so a temporary file
        // that a failed save leaves behind shows up as an extra name.
        const std::vector<std::string> before = names_in(file.parent_path());
        // The count of 0 lets no use of the step succeed first, so the save fails the first time
        // it gets there.
        step.fail_after(plat::faults(), 0);
        EXPECT_EQ(plat::dos::replace_file("C:\\DOCS\\LETTER.TXT", kNewContent, std::strlen(kNewContent)), kErrors[i])
            << step.name;
        EXPECT_EQ(plat::dos::last_error(), kErrors[i]) << step.name;
        // A fresh Faults clears whichever switch the step had set. Without it the next round would
        // have two failing steps, and the successful save after the loop would fail too.
        plat::faults() = plat::Faults{};
        EXPECT_EQ(read_file(file), kOldContent) << step.name;
        EXPECT_EQ(names_in(file.parent_path()), before) << step.name;
    }
    // The same call now succeeds, which shows that the failed attempts left nothing behind that
    // blocks a later save.
    ASSERT_EQ(plat::dos::replace_file("C:\\DOCS\\LETTER.TXT", kNewContent, std::strlen(kNewContent)), 0u);
    EXPECT_EQ(read_file(file), kNewContent);
    EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{"LETTER.TXT"});
}

TEST_F(FilesReplaceTest, AReplacedFileKeepsItsAttributesAndAFileInUseOrReadOnlyIsLeftAlone) {
    write_file(drive_c("SAVED.TXT"), kOldContent);
    ASSERT_EQ(_dos_setfileattr("C:\\SAVED.TXT", _A_HIDDEN), 0u);
    ASSERT_EQ(plat::dos::replace_file("C:\\SAVED.TXT", kNewContent, std::strlen(kNewContent)), 0u);
    UINT attributes = 0;
    ASSERT_EQ(_dos_getfileattr("C:\\SAVED.TXT", &attributes), 0u);
    // Only the hidden bit was set before the save. It is carried over to the new file, and the
    // archive bit is added because the content changed.
    EXPECT_EQ(attributes, _A_HIDDEN | _A_ARCH);

    // A handle open for reading is enough to refuse the replacement, and it has to be closed
    // before the read-only case so that the two refusals are not mixed up.
    const HFILE open = _lopen("C:\\SAVED.TXT", READ);
    ASSERT_NE(open, HFILE_ERROR);
    EXPECT_EQ(plat::dos::replace_file("C:\\SAVED.TXT", "x", 1), ERROR_SHARING_VIOLATION);
    _lclose(open);
    ASSERT_EQ(_dos_setfileattr("C:\\SAVED.TXT", _A_RDONLY), 0u);
    EXPECT_EQ(plat::dos::replace_file("C:\\SAVED.TXT", "x", 1), ERROR_ACCESS_DENIED);
    // This is the text of the one save that succeeded, so neither refused call wrote its "x".
    EXPECT_EQ(read_file(drive_c("SAVED.TXT")), kNewContent);
}

TEST_F(FilesReplaceTest, AFinishedFileTakesTheOldOnesPlaceOnlyWhenItsFlushAndRenameSucceed) {
    // Only the flush and the rename are left to do for a finished file.
    for (std::size_t i = kErrors.size() - 2; i < kErrors.size(); ++i) {
        // With five entries the loop starts at 5 - 2 = 3 and takes steps 3 and 4, both of which
        // expect ERROR_WRITE_FAULT.
        const FailingWrite& step = failing_writes()[i];
        write_file(drive_c("REPORT.DOC"), kOldContent);
        write_file(drive_c("~WWSAVE.TMP"), kNewContent);
        step.fail_after(plat::faults(), 0);
        EXPECT_EQ(plat::dos::rename_over("C:\\~WWSAVE.TMP", "C:\\REPORT.DOC"), kErrors[i]) << step.name;
        plat::faults() = plat::Faults{};
        EXPECT_EQ(read_file(drive_c("REPORT.DOC")), kOldContent) << step.name;
        // The finished file must outlast a failed rename, because it holds the only copy of the
        // new text and the caller may try again.
        EXPECT_EQ(read_file(drive_c("~WWSAVE.TMP")), kNewContent) << step.name;
    }
    ASSERT_EQ(plat::dos::rename_over("C:\\~WWSAVE.TMP", "C:\\REPORT.DOC"), 0u);
    EXPECT_EQ(read_file(drive_c("REPORT.DOC")), kNewContent);
    EXPECT_FALSE(fs::exists(drive_c("~WWSAVE.TMP")));

    // A missing target is simply made; a read-only one stays.
    write_file(drive_c("~WWSAVE.TMP"), kNewContent);
    EXPECT_EQ(plat::dos::rename_over("C:\\~WWSAVE.TMP", "C:\\FRESH.DOC"), 0u);
    EXPECT_EQ(read_file(drive_c("FRESH.DOC")), kNewContent);
    // The rename before this moved the temporary file away, so the source has to be made anew.
    write_file(drive_c("~WWSAVE.TMP"), "newer");
    ASSERT_EQ(_dos_setfileattr("C:\\FRESH.DOC", _A_RDONLY), 0u);
    EXPECT_EQ(plat::dos::rename_over("C:\\~WWSAVE.TMP", "C:\\FRESH.DOC"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(read_file(drive_c("FRESH.DOC")), kNewContent);
}

TEST_F(FilesReplaceTest, LeftoversOfInterruptedSavesGoAtBootUnlessTheirWriterIsStillAtWork) {
    // Three shapes of name are swept: a dot, a file name, two numbers and .tmp; the exact name
    // ~WWSAVE.TMP; and ~stg with four hexadecimal digits and .tmp.
    const std::vector<std::string> leftovers = {"WINDOWS/.WIN.INI.4242.7.tmp", "DOCS/~WWSAVE.TMP", "DOCS/~stg01AF.tmp",
                                                "WINWORD/.WINWORD.MNU.17.0.tmp"};
    // Near misses that must be kept: another extension, a plain .TMP name, a dotted name without
    // numbers, letters that are not hexadecimal digits, and a dotted name with one number instead
    // of two.
    const std::vector<std::string> ordinary = {"DOCS/~WWSAVE.DOC", "DOCS/NOTES.TMP", "DOCS/.profile.tmp",
                                               "DOCS/~STGXYZW.TMP", "WINDOWS/.x.1.tmp"};
    for (const std::string& name : leftovers) write_file(drive_c(name), "partial");
    for (const std::string& name : ordinary) write_file(drive_c(name), "mine");
    // A save still at work in another process holds its file open.
    write_file(drive_c("WORK/~WWSAVE.TMP"), "being written");
    const int busy = ::open(drive_c("WORK/~WWSAVE.TMP").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    // A flock belongs to the open file description, so the boot code, opening the file for itself,
    // meets this lock as it would one from another process. The descriptor must therefore stay
    // open until the checks are done.
    ASSERT_EQ(::flock(busy, LOCK_SH), 0);

    reboot();
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(drive_c(name))) << name;
    for (const std::string& name : ordinary) EXPECT_TRUE(fs::exists(drive_c(name))) << name;
    EXPECT_TRUE(fs::exists(drive_c("WORK/~WWSAVE.TMP")));

    // DOS programs never see one among the files.
    find_t found{};
    // The busy temporary file is the only entry in WORK. It is still on the disk, yet the search
    // finds nothing even when hidden and system files are asked for.
    ASSERT_EQ(_dos_findfirst("C:\\WORK\\*.*", _A_NORMAL | _A_HIDDEN | _A_SYSTEM, &found), ERROR_NO_MORE_FILES);
    std::vector<std::string> listed;
    for (UINT result = _dos_findfirst("C:\\DOCS\\*.TMP", _A_NORMAL, &found); result == 0; result = _dos_findnext(&found))
        listed.push_back(found.name);
    // .profile.tmp survived the boot as well but is absent here, so a host file that is kept is
    // not necessarily one that DOS programs can see.
    EXPECT_EQ(listed, (std::vector<std::string>{"NOTES.TMP", "~STGXYZW.TMP"}));
    ::close(busy);
}

}  // namespace
