// Directory lists in a dialog on a test root: what is listed, the current
// directory moving with the list, the static showing it, and choosing.
#include <cstring>

#include "dialogs_test_support.h"

namespace velm::user_tests {
namespace {

// Builds C:\DATA with three files and a subdirectory, then opens a dialog with a list box, a combo
// box and a static for the tests to fill.
class DialogDirListTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or fatal failure in the base SetUp just returns from that function, so it has to
        // be checked here before its module and drive are used.
        if (IsSkipped() || HasFatalFailure()) return;
        std::filesystem::create_directories(drive_c("DATA/SUB"));
        write_file(drive_c("DATA/A.TXT"), "a");
        write_file(drive_c("DATA/B.TXT"), "b");
        write_file(drive_c("DATA/C.DOC"), "c");
        dialog_ = CreateDialog(module_, "DIRECTORIES", 0, recording_proc);
        pump();
        ASSERT_NE(dialog_, 0);
    }
    void TearDown() override {
        // Still 0 when SetUp left early.
        if (dialog_) DestroyWindow(dialog_);
        DialogTest::TearDown();
    }
    // The messages are parameters so that one helper reads both list boxes and combo boxes. The
    // count is taken once, then each entry is copied out by its index.
    std::vector<std::string> entries(int id, UINT count_message, UINT text_message) const {
        std::vector<std::string> found;
        const LRESULT count = SendDlgItemMessage(dialog_, id, count_message, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char text[64] = {};
            SendDlgItemMessage(dialog_, id, text_message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            found.push_back(text);
        }
        return found;
    }
    std::string current_directory() const {
        char path[128] = {};
        _getcwd(path, sizeof path);
        return path;
    }
    void select(int id, UINT find_message, UINT select_message, const char* text) {
        // Starting at -1 searches from the first entry. The find message returns a negative value
        // when the text is missing, which must not be passed on: an index of -1 would clear the
        // selection.
        const LRESULT index = SendDlgItemMessage(dialog_, id, find_message, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(text));
        ASSERT_GE(index, 0) << text;
        SendDlgItemMessage(dialog_, id, select_message, static_cast<WPARAM>(index), 0);
    }
    HWND dialog_ = 0;
};

bool holds(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST_F(DialogDirListTest, ListsThePatternMakesItsDirectoryCurrentAndShowsIt) {
    // A writable array, because the call cuts the path down to the bare pattern: "C:\DATA\*.TXT"
    // becomes "*.TXT".
    char path[128] = "C:\\DATA\\*.TXT";
    ASSERT_TRUE(DlgDirList(dialog_, path, IDC_LIST, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_STREQ(path, "*.TXT");
    EXPECT_EQ(current_directory(), "C:\\DATA");
    // The static shows the directory in lower case, while the current directory itself is reported
    // in upper case.
    EXPECT_EQ(text_of_window(GetDlgItem(dialog_, IDC_PATH)), "c:\\data");
    const auto listed = entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT);
    EXPECT_TRUE(holds(listed, "a.txt"));
    EXPECT_TRUE(holds(listed, "b.txt"));
    EXPECT_FALSE(holds(listed, "c.doc"));
    // Drives are listed in this bracketed form whatever the pattern is, and directories likewise
    // as "[data]".
    EXPECT_TRUE(holds(listed, "[-c-]"));

    // A directory named alone lists everything in it; ".." goes up.
    char parent[128] = "..";
    ASSERT_TRUE(DlgDirList(dialog_, parent, IDC_LIST, IDC_PATH, DDL_DIRECTORY));
    // No pattern was given, so the one filled in is "*.*".
    EXPECT_STREQ(parent, "*.*");
    EXPECT_EQ(current_directory(), "C:\\");
    EXPECT_TRUE(holds(entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT), "[data]"));
    char data[128] = "DATA";
    // A static id of 0 means that no control shows the path. DDL_EXCLUSIVE leaves out ordinary
    // files, so "a.txt" is missing below although "*.*" matches it.
    ASSERT_TRUE(DlgDirList(dialog_, data, IDC_LIST, 0, DDL_DIRECTORY | DDL_EXCLUSIVE));
    EXPECT_EQ(current_directory(), "C:\\DATA");
    EXPECT_TRUE(holds(entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT), "[sub]"));
    EXPECT_TRUE(holds(entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT), "[..]"));
    EXPECT_FALSE(holds(entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT), "a.txt"));

    // A pattern that matches nothing is an empty list, not a failure.
    char nothing[128] = "C:\\DATA\\SUB\\*.XYZ";
    EXPECT_TRUE(DlgDirList(dialog_, nothing, IDC_LIST, IDC_PATH, 0));
    EXPECT_EQ(current_directory(), "C:\\DATA\\SUB");
}

TEST_F(DialogDirListTest, AnInvalidPathChangesNothing) {
    char good[128] = "C:\\DATA\\*.*";
    ASSERT_TRUE(DlgDirList(dialog_, good, IDC_LIST, IDC_PATH, 0));
    // Static, entries and current directory are noted after a good listing, so that each bad path
    // can be compared against them.
    const std::string path_shown = text_of_window(GetDlgItem(dialog_, IDC_PATH));
    const auto before = entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT);
    // Drive A: has no disk: its listing fails as a missing directory does.
    for (const char* bad : {"C:\\NOPE\\*.*", "Q:\\*.*", "C:\\DATA\\a|b", "C:\\DATA\\SUB\\", "a:", "A:\\*.DOC"}) {
        char path[128] = {};
        // The call may write to its path, so each case works on its own copy. The array is zeroed
        // and one byte is held back, so the copy stays terminated.
        std::strncpy(path, bad, sizeof path - 1);
        const int listed = DlgDirList(dialog_, path, IDC_LIST, IDC_PATH, 0);
        if (std::strcmp(bad, "C:\\DATA\\SUB\\") == 0) {
            // A directory with a trailing backslash is fine: list it, then come back.
            EXPECT_TRUE(listed);
            char back[128] = "C:\\DATA";
            // The checks for the remaining cases expect C:\DATA as the current directory, and this
            // listing moved it to SUB. Going back also restores the entries and the static.
            ASSERT_TRUE(DlgDirList(dialog_, back, IDC_LIST, IDC_PATH, 0));
            continue;
        }
        EXPECT_FALSE(listed) << bad;
        // On failure the path is left as it was given, not cut down to its pattern.
        EXPECT_STREQ(path, bad);
        EXPECT_EQ(current_directory(), "C:\\DATA") << bad;
        EXPECT_EQ(text_of_window(GetDlgItem(dialog_, IDC_PATH)), path_shown) << bad;
        EXPECT_EQ(entries(IDC_LIST, LB_GETCOUNT, LB_GETTEXT), before) << bad;
    }
    // The dialog has no control 999. `good` holds just "*.*" by now, since the first listing
    // shortened it, so the path is not what fails.
    EXPECT_FALSE(DlgDirList(dialog_, good, 999, 0, 0));
}

TEST_F(DialogDirListTest, SelectingTellsDirectoriesAndDrivesFromFiles) {
    char path[128] = "C:\\DATA\\*.*";
    ASSERT_TRUE(DlgDirList(dialog_, path, IDC_LIST, 0, DDL_DIRECTORY | DDL_DRIVES));
    char chosen[128] = {};
    // With no selection the result is false and the buffer ends up empty.
    EXPECT_FALSE(DlgDirSelect(dialog_, chosen, IDC_LIST));  // nothing selected yet
    EXPECT_STREQ(chosen, "");

    select(IDC_LIST, LB_FINDSTRINGEXACT, LB_SETCURSEL, "[sub]");
    EXPECT_TRUE(DlgDirSelect(dialog_, chosen, IDC_LIST));
    // True means a directory or drive, with the brackets taken off and the text ready to have a
    // pattern added: "[sub]" gives "sub\" and "[-c-]" gives "c:".
    EXPECT_STREQ(chosen, "sub\\");
    select(IDC_LIST, LB_FINDSTRINGEXACT, LB_SETCURSEL, "[-c-]");
    EXPECT_TRUE(DlgDirSelect(dialog_, chosen, IDC_LIST));
    EXPECT_STREQ(chosen, "c:");
    select(IDC_LIST, LB_FINDSTRINGEXACT, LB_SETCURSEL, "a.txt");
    // False here means an ordinary file, not an error; the name is copied all the same.
    EXPECT_FALSE(DlgDirSelect(dialog_, chosen, IDC_LIST));
    EXPECT_STREQ(chosen, "a.txt");
    // A short buffer holds what fits.
    char small[3] = {'x', 'x', 'x'};
    // Three bytes hold two characters and the terminator, so "a.txt" becomes "a.". The array
    // starts full of 'x', so the comparison below depends on the call having written the
    // terminator.
    EXPECT_FALSE(DlgDirSelectEx(dialog_, small, sizeof small, IDC_LIST));
    EXPECT_STREQ(small, "a.");
}

TEST_F(DialogDirListTest, TheComboBoxCallsDoTheSame) {
    char path[128] = "C:\\DATA\\*.DOC";
    // Same path, static and flags as for the list box, but the entries go into the combo box, so
    // they are read with the CB_ messages.
    ASSERT_TRUE(DlgDirListComboBox(dialog_, path, IDC_COMBO, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES));
    EXPECT_STREQ(path, "*.DOC");
    EXPECT_EQ(current_directory(), "C:\\DATA");
    EXPECT_EQ(text_of_window(GetDlgItem(dialog_, IDC_PATH)), "c:\\data");
    const auto listed = entries(IDC_COMBO, CB_GETCOUNT, CB_GETLBTEXT);
    EXPECT_TRUE(holds(listed, "c.doc"));
    EXPECT_FALSE(holds(listed, "a.txt"));
    select(IDC_COMBO, CB_FINDSTRINGEXACT, CB_SETCURSEL, "[-c-]");
    char chosen[128] = {};
    EXPECT_TRUE(DlgDirSelectComboBox(dialog_, chosen, IDC_COMBO));
    EXPECT_STREQ(chosen, "c:");
    select(IDC_COMBO, CB_FINDSTRINGEXACT, CB_SETCURSEL, "c.doc");
    // The form with a size argument gives the same answer for a file: false, with the name in the
    // buffer.
    EXPECT_FALSE(DlgDirSelectComboBoxEx(dialog_, chosen, sizeof chosen, IDC_COMBO));
    EXPECT_STREQ(chosen, "c.doc");
}

}  // namespace
}  // namespace velm::user_tests
