/*
 * Checks the DOS sharing rules by opening one file twice, or by opening it and then creating,
 * deleting or renaming it, and looking at the result and the error left behind. A table of access
 * and share modes covers pairs of opens, and the other tests cover creation, closing, separate
 * files and separate tasks. The first handle has to stay open while the second call is tried, and
 * is closed afterwards so that it does not disturb what follows.
 */
#include <gtest/gtest.h>

#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

// Gives each test a fresh SHARED.DOC with known content, so that damage done by a refused call can
// be seen.
class FilesShareTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        write_file(drive_c("SHARED.DOC"), "text");
    }
};

// The first mode goes to _lopen and the second to OpenFile; `allowed` tells whether the second
// open should succeed.
struct ShareCase {
    int first;
    int second;
    bool allowed;
};

// One row per pair of opens of the same file: the first stays open while
// the second is tried.
constexpr ShareCase kShareCases[] = {
    {READ | OF_SHARE_COMPAT, READ | OF_SHARE_COMPAT, true},
    {READ_WRITE | OF_SHARE_COMPAT, WRITE | OF_SHARE_COMPAT, true},
    {READ | OF_SHARE_COMPAT, READ | OF_SHARE_DENY_NONE, false},
    {READ | OF_SHARE_DENY_NONE, READ | OF_SHARE_COMPAT, false},
    {READ | OF_SHARE_EXCLUSIVE, READ | OF_SHARE_DENY_NONE, false},
    {READ | OF_SHARE_DENY_NONE, READ | OF_SHARE_EXCLUSIVE, false},
    {READ | OF_SHARE_DENY_WRITE, READ | OF_SHARE_DENY_NONE, true},
    {READ | OF_SHARE_DENY_WRITE, WRITE | OF_SHARE_DENY_NONE, false},
    {READ | OF_SHARE_DENY_WRITE, READ | OF_SHARE_DENY_WRITE, true},
    {WRITE | OF_SHARE_DENY_NONE, READ | OF_SHARE_DENY_WRITE, false},  // the second denies what the first does
    {READ | OF_SHARE_DENY_READ, WRITE | OF_SHARE_DENY_NONE, true},
    {READ | OF_SHARE_DENY_READ, READ | OF_SHARE_DENY_NONE, false},
    {READ_WRITE | OF_SHARE_DENY_NONE, READ_WRITE | OF_SHARE_DENY_NONE, true},
    {READ_WRITE | OF_SHARE_DENY_NONE, READ | OF_SHARE_DENY_READ, false},
};

TEST_F(FilesShareTest, ConflictingOpensFailWithASharingViolation) {
    for (const ShareCase& c : kShareCases) {
        const HFILE first = _lopen("C:\\SHARED.DOC", c.first);
        ASSERT_NE(first, HFILE_ERROR) << std::hex << c.first;
        OFSTRUCT of{};
        // Another function and another spelling of the name are used on purpose: the conflict must
        // be found for the file itself, whatever call or letter case reached it.
        const HFILE second = OpenFile("c:\\shared.doc", &of, static_cast<UINT>(c.second));
        // For example, a reader that denies writing turns away a writer that denies nothing, and
        // with the two swapped the second open fails as well, because it would deny an access
        // already in use.
        EXPECT_EQ(second != HFILE_ERROR, c.allowed) << std::hex << c.first << " then " << c.second;
        if (!c.allowed) {
            EXPECT_EQ(of.nErrCode, ERROR_SHARING_VIOLATION);
            EXPECT_EQ(plat::dos::last_error(), ERROR_SHARING_VIOLATION);
        }
        // Both handles are closed in each round, as one left open would conflict with the rows
        // after it.
        if (second != HFILE_ERROR) _lclose(second);
        _lclose(first);
    }
}

TEST_F(FilesShareTest, AConflictingCreateLeavesTheFileAlone) {
    const HFILE reader = _lopen("C:\\SHARED.DOC", READ | OF_SHARE_DENY_WRITE);
    ASSERT_NE(reader, HFILE_ERROR);
    // Creating a file empties it, so the sharing check has to come before the truncation; the
    // content read below would otherwise be gone.
    EXPECT_EQ(_lcreat("C:\\SHARED.DOC", 0), HFILE_ERROR);
    OFSTRUCT of{};
    EXPECT_EQ(OpenFile("C:\\SHARED.DOC", &of, OF_CREATE | OF_WRITE | OF_SHARE_DENY_NONE), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, ERROR_SHARING_VIOLATION);
    EXPECT_EQ(read_file(drive_c("SHARED.DOC")), "text");
    // Neither may the file be deleted or renamed while it is open.
    EXPECT_EQ(_unlink("C:\\SHARED.DOC"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(_rename("C:\\SHARED.DOC", "C:\\OTHER.DOC"), -1);
    EXPECT_EQ(plat::dos::last_error(), ERROR_SHARING_VIOLATION);
    // Asking whether it exists is no open.
    EXPECT_GT(OpenFile("C:\\SHARED.DOC", &of, OF_EXIST), 0);
    _lclose(reader);
    // The same delete works once the reader is closed, so the open handle was the only thing in
    // its way.
    EXPECT_EQ(_unlink("C:\\SHARED.DOC"), 0);
}

TEST_F(FilesShareTest, ClosingEndsTheConflictAndOtherFilesAreFree) {
    write_file(drive_c("OTHER.DOC"), "other");
    const HFILE exclusive = _lopen("C:\\SHARED.DOC", READ_WRITE | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(exclusive, HFILE_ERROR);
    // A second exclusive open succeeds while the first is held, since the modes are kept for each
    // file and not for the whole drive.
    const HFILE other = _lopen("C:\\OTHER.DOC", READ_WRITE | OF_SHARE_EXCLUSIVE);
    EXPECT_NE(other, HFILE_ERROR);
    // READ without a share flag is a compatibility-mode open, which an exclusive holder refuses
    // like the others.
    EXPECT_EQ(_lopen("C:\\shared.doc", READ), HFILE_ERROR);
    _lclose(exclusive);
    const HFILE again = _lopen("C:\\shared.doc", READ);
    EXPECT_NE(again, HFILE_ERROR);
    _lclose(again);
    _lclose(other);
}

TEST_F(FilesShareTest, ShareModesHoldAcrossTasks) {
    const HFILE mine = _lopen("C:\\SHARED.DOC", READ | OF_SHARE_DENY_WRITE);
    ASSERT_NE(mine, HFILE_ERROR);
    // Starts at 0 and not at HFILE_ERROR, so the check below also fails if the other task never
    // ran.
    HFILE theirs = 0;
    // The task writes to a local variable through the captured reference, so it has to finish
    // within settle(), before this function returns.
    system().scheduler().spawn("OTHER", 0, 0, [&] { theirs = _lopen("C:\\SHARED.DOC", READ_WRITE | OF_SHARE_DENY_NONE); });
    settle();
    EXPECT_EQ(theirs, HFILE_ERROR);
    _lclose(mine);
}

}  // namespace
