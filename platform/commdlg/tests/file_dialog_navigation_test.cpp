// The standard dialog: what its lists show, and how typed directories,
// patterns, full paths, the directory list, the type list and the drive
// list move it about.
#include <filesystem>

#include "file_dialog_test_support.h"
#include "platform/window_system.h"

namespace velm::commdlg_tests {
namespace {

using ::testing::ElementsAre;

using NavigationTest = FileDialogTest;

TEST_F(NavigationTest, TheListsShowTheInitialDirectoryAndTheFirstFilter) {
    prepare();
    ASSERT_NE(start_open(), 0);
    EXPECT_EQ(item_text(stc1), "c:\\docs");
    EXPECT_EQ(item_text(edt1), "*.TXT");
    EXPECT_THAT(list_items(lst1), ElementsAre("letter.txt", "notes.txt"));
    EXPECT_THAT(list_items(lst2), ElementsAre("c:\\", "docs", "new", "old"));
    // The rows run from the root down to the current directory, then its subfolders. The current
    // one, docs, is selected at index 1.
    EXPECT_EQ(SendDlgItemMessage(dialog_, lst2, LB_GETCURSEL, 0, 0), 1);
    EXPECT_THAT(combo_items(cmb1), ElementsAre("Text Files (*.TXT)", "Documents (*.DOC;*.DOT)", "All Files (*.*)"));
    EXPECT_THAT(combo_items(cmb2), ElementsAre("a:", "c:"));
    EXPECT_EQ(SendDlgItemMessage(dialog_, cmb2, CB_GETCURSEL, 0, 0), 1);
    // Help and the read-only box are there, help hidden without OFN_SHOWHELP.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog_, pshHelp)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog_, chx1)));
    ui::press(VK_ESCAPE);
    pump();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(*result_);
    EXPECT_EQ(error_, 0u);
}

// Types four kinds of entry into one dialog, each starting from where the one before left it: a
// folder, a relative path with a pattern, a root, and a full file path that ends the dialog.
TEST_F(NavigationTest, ATypedDirectoryOrPatternMovesTheListsAndAFullPathIsTakenWhole) {
    prepare();
    ASSERT_NE(start_open(), 0);
    // The text names a folder, so the dialog moves there instead of returning it, and the edit box
    // goes back to the pattern in force.
    enter_name("old");
    EXPECT_EQ(item_text(stc1), "c:\\docs\\old");
    EXPECT_THAT(list_items(lst1), ElementsAre("memo.txt"));
    EXPECT_EQ(item_text(edt1), "*.TXT");
    EXPECT_THAT(list_items(lst2), ElementsAre("c:\\", "docs", "old"));

    // Moves and filters in one step: up from old to docs, then "?" matches a single character, so
    // both .doc and .dot files are listed.
    enter_name("..\\*.do?");
    EXPECT_EQ(item_text(stc1), "c:\\docs");
    EXPECT_THAT(list_items(lst1), ElementsAre("plan.dot", "report.doc"));
    EXPECT_EQ(item_text(edt1), "*.do?");

    enter_name("c:\\");
    EXPECT_EQ(item_text(stc1), "c:\\");
    EXPECT_THAT(list_items(lst2), ElementsAre("c:\\", "docs", "windows"));

    enter_name("C:\\DOCS\\OLD\\MEMO.TXT");
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result_);
    EXPECT_STREQ(file_, "c:\\docs\\old\\memo.txt");
    EXPECT_STREQ(title_, "memo.txt");
    // The task is left in the directory the dialog last showed, not in that of the file: the full
    // path named c:\docs\old while the lists stood at c:\.
    EXPECT_EQ(directory_after_, "C:\\");
}

TEST_F(NavigationTest, DoubleClicksInTheDirectoryListOpenAndCloseFolders) {
    prepare();
    ASSERT_NE(start_open(), 0);
    double_click_item(lst2, 3);  // old
    EXPECT_EQ(item_text(stc1), "c:\\docs\\old");
    EXPECT_THAT(list_items(lst1), ElementsAre("memo.txt"));
    double_click_item(lst2, 0);  // c:\ .
    EXPECT_EQ(item_text(stc1), "c:\\");
    // The root holds no *.TXT file, so the list is empty.
    EXPECT_THAT(list_items(lst1), ElementsAre());
    double_click_item(lst2, 1);  // docs
    EXPECT_EQ(item_text(stc1), "c:\\docs");
    // A double click on a file takes it.
    double_click_item(lst1, 1);
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "c:\\docs\\notes.txt");
    EXPECT_EQ(directory_after_, "C:\\DOCS");
}

// Changing the type replaces the edit text while it is a pattern, but leaves it alone once it is a
// name: "*.TXT" becomes "*.DOC;*.DOT", while "draft" stays.
TEST_F(NavigationTest, TheTypeListRefiltersAndKeepsATypedName) {
    prepare();
    ASSERT_NE(start_open(), 0);
    choose_combo_entry(cmb1, 1);
    EXPECT_THAT(list_items(lst1), ElementsAre("plan.dot", "report.doc"));
    EXPECT_EQ(item_text(edt1), "*.DOC;*.DOT");
    SetDlgItemText(dialog_, edt1, "draft");
    choose_combo_entry(cmb1, 2);
    EXPECT_THAT(list_items(lst1),
                ElementsAre("letter.txt", "notes.txt", "plan.dot", "readme", "report.doc"));
    EXPECT_EQ(item_text(edt1), "draft");
    enter_name("readme");
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "c:\\docs\\readme");
    // The filter index counts from 1, so combo entry 2 comes back as 3.
    EXPECT_EQ(ofn_.nFilterIndex, 3u);
}

// Drive A has no disk as long as the folder drive_a is missing. The first round cancels the
// question, the second makes the folder while the box is up and then retries.
TEST_F(NavigationTest, ADriveWithoutADiskAsksToRetryAndADriveWithOneIsOpened) {
    prepare();
    ASSERT_NE(start_open(), 0);
    choose_combo_entry(cmb2, 0);
    const HWND box = message_box("Open");
    ASSERT_NE(box, 0);
    EXPECT_EQ(plat::user::message_box_text(box),
              "Drive A: is not ready.\nThere is no disk in the drive: insert one and choose Retry.");
    answer_box("Open", VK_ESCAPE);  // Cancel
    EXPECT_EQ(item_text(stc1), "c:\\docs");
    // Cancel puts the selection back on c:, so the drive list agrees with the directory still
    // shown.
    EXPECT_EQ(SendDlgItemMessage(dialog_, cmb2, CB_GETCURSEL, 0, 0), 1);

    // Retry, once the disk is in, opens the drive.
    choose_combo_entry(cmb2, 0);
    ASSERT_NE(message_box("Open"), 0);
    std::filesystem::create_directories(root() / "drive_a");
    write_file(root() / "drive_a" / "DISK.TXT", "on the floppy");
    answer_box("Open", 'R');
    // The retry found the disk, so the question does not come up a second time.
    EXPECT_EQ(message_box("Open"), 0);
    EXPECT_EQ(item_text(stc1), "a:\\");
    EXPECT_THAT(list_items(lst1), ElementsAre("disk.txt"));
    enter_name("disk.txt");
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "a:\\disk.txt");
}

// The directory part of these paths is the root itself, which must count as existing on both the
// hard disk and the floppy.
TEST_F(NavigationTest, AFileInADrivesTopFolderIsTakenWhereThePathMustExist) {
    write_file(drive_c("ROOTTEST.TXT"), "in the root");
    std::filesystem::create_directories(root() / "drive_a");
    write_file(root() / "drive_a" / "FLOPPY.TXT", "on the floppy");
    for (const char* typed : {"c:\\roottest.txt", "a:\\floppy.txt"}) {
        SCOPED_TRACE(typed);
        prepare(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
        ASSERT_NE(start_open(), 0);
        enter_name(typed);
        EXPECT_EQ(message_box("Open"), 0) << "no complaint about the directory";
        ASSERT_TRUE(finished());
        // The typed paths are already in the lower case the dialog returns, so they serve as the
        // expected result too.
        EXPECT_STREQ(file_, typed);
    }
}

TEST_F(NavigationTest, TheListsShowFolderAndDrivePictures) {
    prepare();
    ASSERT_NE(start_open(), 0);
    // Counts the pixels of a colour in the first columns of a row of items.
    auto count = [this](HWND control, int top, int bottom, std::uint32_t rgb) {
        // Window coordinates are turned into screen coordinates, which is what screen_pixel reads.
        // Each match adds 1 to the sum.
        RECT r;
        GetWindowRect(control, &r);
        int found = 0;
        for (int y = r.top + top; y < r.top + bottom; ++y)
            for (int x = r.left; x < r.left + 60; ++x) found += screen_pixel(x, y) == rgb;
        return found;
    };
    const HWND directories = GetDlgItem(dialog_, lst2);
    // Item n covers the lines from 1 + n * row up to 1 + (n + 1) * row, the 1 being the list's
    // border. With a row of 16, docs at index 1 covers 17 to 32 and new at index 2 covers 33 to
    // 48.
    const int row = static_cast<int>(SendMessage(directories, LB_GETITEMHEIGHT, 0, 0));
    constexpr std::uint32_t kYellow = 0xFFFF00, kGreen = 0x00FF00;
    // c:\ and docs are open folders, old and new closed ones: the pictures differ.
    const int open_folder = count(directories, 1 + row, 1 + 2 * row, kYellow);
    const int closed_folder = count(directories, 1 + 2 * row, 1 + 3 * row, kYellow);
    EXPECT_GT(open_folder, 10);
    EXPECT_GT(closed_folder, 10);
    // Both rows hold enough yellow to be a folder, and the different amounts show that the open
    // and closed pictures are not the same.
    EXPECT_NE(open_folder, closed_folder);
    EXPECT_GT(count(GetDlgItem(dialog_, cmb2), 0, 20, kGreen), 0) << "the hard drive's light";
    ui::press(VK_ESCAPE);
    pump_until_finished();
}

TEST_F(NavigationTest, NoChangeDirPutsTheTasksDirectoryBack) {
    prepare(OFN_NOCHANGEDIR);
    ASSERT_NE(start_open(), 0);
    enter_name("old");
    enter_name("memo.txt");
    ASSERT_TRUE(finished());
    EXPECT_STREQ(file_, "c:\\docs\\old\\memo.txt");
    // The dialog moved to c:\docs\old on the way. Without OFN_NOCHANGEDIR the task would be left
    // there.
    EXPECT_EQ(directory_after_, "C:\\");
}

TEST_F(NavigationTest, TheCustomFilterIsShownFirstAndKeepsATypedPattern) {
    // A label and a pattern, each ended by a null. The array's unused rest is zero, which supplies
    // the empty string that closes the list.
    char custom[64] = "Mine\0*.DOT";
    prepare();
    ofn_.lpstrCustomFilter = custom;
    ofn_.nMaxCustFilter = sizeof custom;
    // Index 0 selects the custom filter, while the entries of the ordinary filter text start at 1.
    ofn_.nFilterIndex = 0;
    ASSERT_NE(start_open(), 0);
    EXPECT_EQ(combo_items(cmb1).front(), "Mine");
    EXPECT_THAT(list_items(lst1), ElementsAre("plan.dot"));
    enter_name("*.doc");
    enter_name("report.doc");
    ASSERT_TRUE(finished());
    EXPECT_EQ(ofn_.nFilterIndex, 0u);
    EXPECT_STREQ(custom, "Mine");
    // "Mine" and its null take 5 bytes, so the pattern starts at offset 5. The typed "*.doc" has
    // replaced "*.DOT", and the label is untouched.
    EXPECT_STREQ(custom + 5, "*.doc");
}

TEST_F(NavigationTest, TypeEntriesNameTheirPatternByWhereItStandsInTheFilterText) {
    prepare();
    ASSERT_NE(start_open(), 0);
    // A hook may refill the type list itself, giving each entry the place
    // of its pattern in the filter text.
    const std::string filter(kTextFilter, sizeof kTextFilter);
    // The string is built with its size because the filter text has nulls inside it. The search
    // runs from the end, since the label "Documents (*.DOC;*.DOT)" holds the same characters and
    // comes before the pattern.
    const LPARAM documents = static_cast<LPARAM>(filter.rfind("*.DOC;*.DOT"));
    const HWND types = GetDlgItem(dialog_, cmb1);
    SendMessage(types, CB_RESETCONTENT, 0, 0);
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Only documents"));
    SendMessage(types, CB_SETITEMDATA, 0, documents);
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Nowhere"));
    // One character past the start of the pattern, a place where no pattern begins.
    SendMessage(types, CB_SETITEMDATA, 1, documents + 1);
    choose_combo_entry(cmb1, 0);
    EXPECT_THAT(list_items(lst1), ElementsAre("plan.dot", "report.doc"));
    // Data that names no pattern changes nothing.
    choose_combo_entry(cmb1, 1);
    EXPECT_THAT(list_items(lst1), ElementsAre("plan.dot", "report.doc"));
    choose_combo_entry(cmb1, 0);
    enter_name("report.doc");
    ASSERT_TRUE(finished());
    // The index comes from the pattern's place in the filter text, where Documents is second, and
    // not from the entry's position in the refilled list, where it is first.
    EXPECT_EQ(ofn_.nFilterIndex, 2u);
}

TEST_F(NavigationTest, EnterInTheDirectoryListOpensTheSelectedDirectory) {
    prepare();
    ASSERT_NE(start_open(), 0);
    // A single click selects the folder without moving there, so the directory shown is still
    // docs.
    click_item(lst2, 2);  // new
    EXPECT_EQ(item_text(stc1), "c:\\docs");
    // With the focus in the directory list, Enter opens the selected folder and does not act as OK
    // on the edit text.
    ui::press(VK_RETURN);
    pump();
    EXPECT_FALSE(finished());
    EXPECT_EQ(item_text(stc1), "c:\\docs\\new");
    ui::press(VK_ESCAPE);
    pump();
}

TEST_F(NavigationTest, SeveralFilesComeBackAfterTheirDirectory) {
    prepare(OFN_ALLOWMULTISELECT);
    ASSERT_NE(start_open(), 0);
    const HWND files = GetDlgItem(dialog_, lst1);
    SendMessage(files, LB_SETSEL, TRUE, 0);
    SendMessage(files, LB_SETSEL, TRUE, 1);
    // LB_SETSEL changes the selection without telling the dialog, so the notification is posted by
    // hand. It packs the list's window in the low word and the code in the high word.
    PostMessage(dialog_, WM_COMMAND, lst1, MAKELPARAM(files, LBN_SELCHANGE));
    pump();
    EXPECT_EQ(item_text(edt1), "letter.txt notes.txt");
    ui::press(VK_RETURN);
    pump();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(*result_);
    EXPECT_STREQ(file_, "c:\\docs letter.txt notes.txt");
    // "c:\docs" takes 7 characters and the space after it sits at offset 7, so the first name
    // starts at 8. The directory and the names share one string, split by spaces.
    EXPECT_EQ(ofn_.nFileOffset, 8u);
}

}  // namespace
}  // namespace velm::commdlg_tests
