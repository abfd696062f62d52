// The File Manager dialog on the test desktop: titles, the status line and
// information panel, floppy drives, cubbyholes, the type list, "Keep It
// Simple", a second Word instance, and how a run ends.
#include "velmfile_desktop.h"

namespace {

using velmfile_test::FileManagerDesktop;
using velmfile_test::kNoTitleData;
namespace ui = velm::testing::ui;

// 3 January 1994, 14:05:08, as DOS stamps a file.
constexpr UINT kStampDate = (14 << 9) | (1 << 5) | 3;
// DOS keeps seconds in steps of two, so 8 seconds are stored as 4. In the date above, years count
// from 1980, which makes 1994 a 14.
constexpr UINT kStampTime = (14 << 11) | (5 << 5) | 4;

// The files are made here, but each test opens the File Manager itself, because the settings
// differ and must be written first. The directory holds eight files, five documents and three
// texts; a test below counts them, so a file added here changes that number.
class FileManager : public FileManagerDesktop {
protected:
    void SetUp() override {
        FileManagerDesktop::SetUp();
        document("C:\\WINWORD\\DOCS\\MEMO.DOC", "Memo", "Smith", "Dear Sir,");
        document("C:\\WINWORD\\DOCS\\REPORT.DOC", "The quarterly report", "Jones");
        // A title of four blanks, unlike the empty title of NOTITLE.DOC below: both must end up
        // showing the file name.
        document("C:\\WINWORD\\DOCS\\BLANKS.DOC", "    ");
        document("C:\\WINWORD\\DOCS\\SEVEN.DOC", "Letters");
        document("C:\\WINWORD\\DOCS\\NOTITLE.DOC", "", "Nobody");
        // The three texts are 26, 0 and 1 bytes long, for the sizes on the status line: 10 + 2 and
        // 12 + 2 characters with their line ends make the 26.
        write_file(drive_c("WINWORD/DOCS/NOTES.TXT"), "Some notes\r\nOn two lines\r\n");
        write_file(drive_c("WINWORD/DOCS/EMPTY.TXT"), "");
        write_file(drive_c("WINWORD/DOCS/ONE.TXT"), "1");
        // The stamp comes after the writing, which would set the date anew. These four are the
        // files whose status line is compared in full.
        for (const char* file : {"MEMO.DOC", "NOTES.TXT", "EMPTY.TXT", "ONE.TXT"})
            stamp(std::string("C:\\WINWORD\\DOCS\\") + file, kStampDate, kStampTime);
    }

    // ASSERT_NE needs a function that returns void, and it leaves this function alone: the caller
    // goes on after a failure.
    static void stamp(const std::string& path, UINT date, UINT time) {
        const HFILE file = _lopen(path.c_str(), READ_WRITE);
        ASSERT_NE(file, HFILE_ERROR) << path;
        _dos_setftime(file, date, time);
        _lclose(file);
    }
    // `more` lands in the same section right after LastDir, so it has to be whole lines, each with
    // its \r\n. It may open further sections only after its own keys.
    void start_in(const std::string& directory, const std::string& more = "") {
        settings("[VELM File Open]\r\nLastDir=" + directory + "\r\n" + more);
        open_file_manager();
    }
};

TEST_F(FileManager, TitlesStandForFileNamesWithTheFileNameAddedBelowTheThreshold) {
    start_in("C:\\WINWORD\\DOCS", "ShowTitles=1\r\n");
    EXPECT_EQ(current_directory(), "c:\\winword\\docs");
    // The leading blank counts towards the length: " Memo" is 5 and gets the file name, " Letters"
    // is 8 and does not. The settings give no threshold here, so 8 is the one used by default.
    EXPECT_EQ(shown_title("memo.doc"), " Memo (memo.doc)") << "5 characters are below 8";
    EXPECT_EQ(shown_title("seven.doc"), " Letters") << "8 characters are not below 8";
    EXPECT_EQ(shown_title("report.doc"), " The quarterly report");
    // An empty answer means that there is no title to draw in place of the name.
    EXPECT_EQ(shown_title("blanks.doc"), "") << "a title of blanks shows the name";
    EXPECT_EQ(shown_title("notitle.doc"), "");
    EXPECT_EQ(shown_title("notes.txt"), "");
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "velmfile_file_manager_titles.png");

    // Leaving the directory empties the cache: coming back, the first title
    // is where the first one was.
    const auto data_of = [&](const char* name) {
        const HWND files = item(IDC_FILE_LIST);
        // The search starts before the first entry because of the -1 and ignores case, as list
        // boxes do. The position found is then used to fetch the data kept with that entry.
        return SendMessage(files, LB_GETITEMDATA,
                           static_cast<WPARAM>(SendMessage(files, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(name))),
                           0);
    };
    // In the sorted list memo.doc is the first file with a title, as blanks.doc before it has none
    // to keep. If the old titles stayed in the cache, its entry would lie further on after the
    // return.
    const LRESULT memo_entry = data_of("memo.doc");
    click_entry(IDC_DIRECTORY_LIST, "winword", true);
    EXPECT_EQ(current_directory(), "c:\\winword");
    click_entry(IDC_DIRECTORY_LIST, "docs", true);
    EXPECT_EQ(shown_title("memo.doc"), " Memo (memo.doc)");
    // A file without a title is marked with this value instead of a place in the cache.
    EXPECT_EQ(data_of("blanks.doc"), kNoTitleData);
    EXPECT_EQ(data_of("memo.doc"), memo_entry) << "the cache starts again";

    // Without "Show Titles" the names are drawn.
    click_button(IDC_SHOW_TITLES);
    close_file_manager();
    close_word();
    // The run began with ShowTitles=1, so a 0 in the file can come from the button alone.
    EXPECT_NE(settings_text().find("ShowTitles=0"), std::string::npos);
}

TEST_F(FileManager, AThresholdOfZeroShowsTheTitleAlone) {
    start_in("C:\\WINWORD\\DOCS", "ShowTitles=1\r\nAddFileNameWhenTitleLenLessThan=0\r\n");
    // No length is below 0, so even a short title stands without its file name.
    EXPECT_EQ(shown_title("memo.doc"), " Memo");
}

TEST_F(FileManager, TheStatusLineAndPanelDescribeTheSelectedFile) {
    start_in("C:\\WINWORD\\DOCS");
    select_file("memo.doc");
    // The size is asked of the disk, since the document writer decides how long the file becomes.
    // The expected Kb figure is a plain division that rounds down.
    const auto memo_size = std::filesystem::file_size(drive_c("WINWORD/DOCS/MEMO.DOC"));
    EXPECT_EQ(text(IDC_STATUS_LINE), "memo.doc Date: 01/03/94 02:05:08 PM, " + std::to_string(memo_size) + " bytes (" +
                                         std::to_string(memo_size / 1024) + " Kb)");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "(Word 6.0) Memo, Smith");
    EXPECT_EQ(text(IDC_DOCUMENT_TEXT), "Dear Sir,");
    // The label belongs to the Word document's panel; it goes away again for the text file below.
    EXPECT_TRUE(shown(IDC_GIBLETS_LABEL));

    select_file("notes.txt");
    // 26 / 1024 is 0 in whole numbers, yet 1 Kb is expected. A file with a single byte is told as
    // 1 Kb too, and the empty one as 0.
    EXPECT_EQ(text(IDC_STATUS_LINE), "notes.txt Date: 01/03/94 02:05:08 PM, 26 bytes (1 Kb)");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "");
    EXPECT_EQ(text(IDC_DOCUMENT_TEXT), "Some notes\r\nOn two lines\r\n");
    EXPECT_FALSE(shown(IDC_GIBLETS_LABEL));
    select_file("empty.txt");
    EXPECT_EQ(text(IDC_STATUS_LINE), "empty.txt Date: 01/03/94 02:05:08 PM, 0 bytes (0 Kb)");
    select_file("one.txt");
    EXPECT_EQ(text(IDC_STATUS_LINE), "one.txt Date: 01/03/94 02:05:08 PM, 1 bytes (1 Kb)");

    // A name typed that names no file, and a device name.
    type_into(IDC_FILE_NAME, "gone.txt");
    EXPECT_EQ(text(IDC_STATUS_LINE), "File may be in use by Word or another application.");
    // DOS takes con for the console even with an extension, so there is no file to describe and
    // the panel must be empty.
    type_into(IDC_FILE_NAME, "con.txt");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "");
    EXPECT_EQ(text(IDC_DOCUMENT_TEXT), "");
}

TEST_F(FileManager, ProgramsShowTheirDescription) {
    VELM_NEED_FIXTURE(fixtures() / "programs");
    // The programs are copied before the File Manager opens, so its first list already holds them.
    std::filesystem::copy_file(fixtures() / "programs" / "anim8.exe", drive_c("WORK/ANIM8.EXE"));
    std::filesystem::copy_file(fixtures() / "programs" / "unzip.exe", drive_c("WORK/UNZIP.EXE"));
    start_in("C:\\WORK");
    select_file("anim8.exe");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "ANIM8");
    EXPECT_EQ(text(IDC_DOCUMENT_TEXT), "");
    select_file("unzip.exe");
    // A program that is not for Windows is told by its path: the directory in capitals, the file
    // name as the list has it.
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "C:\\WORK\\unzip.exe (Non-Windows App)");
}

TEST_F(FileManager, AFloppyDriveIsReadOnlyWhenShowGibletsIsPressed) {
    // The folder stands for drive A, so it has to exist before the document is written there and
    // before the dialog opens.
    std::filesystem::create_directories(root() / "drive_a");
    document("A:\\LETTER.DOC", "On the floppy", "Smith");
    start_in("C:\\WINWORD\\DOCS", "ShowTitles=1\r\n");
    EXPECT_FALSE(shown(IDC_SHOW_GIBLETS));
    choose_in_combo(IDC_DRIVE_LIST, "a:");
    EXPECT_EQ(current_directory(), "a:\\");
    EXPECT_TRUE(shown(IDC_SHOW_GIBLETS));
    // This answer differs from an empty one: the title was never asked for, although ShowTitles is
    // on.
    EXPECT_EQ(shown_title("letter.doc"), "(not looked up)") << "no title is read from a floppy";
    select_file("letter.doc");
    // Selecting a file on the floppy leaves both lines empty until the button is pressed.
    EXPECT_EQ(text(IDC_STATUS_LINE), "");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "");
    // Both places are measured against the same dialog, so their edges can be compared.
    const RECT status = velmfile_test::client_place(dialog, IDC_STATUS_LINE);
    const RECT button = velmfile_test::client_place(dialog, IDC_SHOW_GIBLETS);
    EXPECT_GT(status.left, button.right) << "the status line moves aside for the button";

    click_button(IDC_SHOW_GIBLETS);
    // rfind from position 0 tests how the line begins. The rest is left open, as this document
    // gets no fixed stamp.
    EXPECT_EQ(text(IDC_STATUS_LINE).rfind("letter.doc Date: ", 0), 0u) << text(IDC_STATUS_LINE);
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "(Word 6.0) On the floppy, Smith");
    // The button reads the selected file for the panel; it does not start looking up titles for
    // the list.
    EXPECT_EQ(shown_title("letter.doc"), "(not looked up)");

    choose_in_combo(IDC_DRIVE_LIST, "c:");
    EXPECT_FALSE(shown(IDC_SHOW_GIBLETS));
    // Back on the hard disk the selection alone fills the panel again.
    select_file("memo.doc");
    EXPECT_EQ(text(IDC_SUMMARY_LINE), "(Word 6.0) Memo, Smith");
}

TEST_F(FileManager, CubbyholesGoToTheirDirectoryOnlyWhenNotCurrent) {
    // Filters are numbered from 1 but a cubbyhole's filter counts from 0: CubbieFilter2=2 means
    // Filter3, Templates. The third cubbyhole has an empty path, to see it left out.
    settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\nNumFilters=3\r\nFilter1=All Files\r\n"
             "Filter2=Documents\r\nFilter3=Templates\r\n[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n"
             "[Documents]\r\nNumExtensions=1\r\nExtension1=doc\r\n[Templates]\r\nNumExtensions=1\r\nExtension1=dot\r\n"
             "[Cubbyholes]\r\nNumCubbies=3\r\nCubbieName1=Letters\r\nCubbiePath1=C:\\WINWORD\\DOCS\r\nCubbieFilter1=1\r\n"
             "CubbieName2=Templates\r\nCubbiePath2=C:\\WINWORD\\TEMPLATE\r\nCubbieFilter2=2\r\n"
             "CubbieName3=Nowhere\r\nCubbiePath3=\r\n");
    // One file fits the type Templates and one does not, so the list shows whether the cubbyhole's
    // type is put to use.
    write_file(drive_c("WINWORD/TEMPLATE/NORMAL.DOT"), "");
    write_file(drive_c("WINWORD/TEMPLATE/README.TXT"), "");
    open_file_manager();
    EXPECT_EQ(list(IDC_CUBBYHOLE_LIST), (std::vector<std::string>{"Letters", "Templates"})) << "no path, not listed";
    EXPECT_EQ(SendMessage(item(IDC_CUBBYHOLE_LIST), LB_GETCURSEL, 0, 0), 0) << "the cubbyhole of the directory";

    // The current cubbyhole is not gone to again: the name typed stays.
    type_into(IDC_FILE_NAME, "typed");
    click_entry(IDC_CUBBYHOLE_LIST, "Letters", true);
    EXPECT_EQ(text(IDC_FILE_NAME), "typed");

    // One click changes three things together: the directory, the chosen type and, through that
    // type, the files listed.
    click_entry(IDC_CUBBYHOLE_LIST, "Templates");
    EXPECT_EQ(current_directory(), "c:\\winword\\template");
    EXPECT_EQ(text(IDC_TYPE_LIST), "Templates") << "the cubbyhole's file type";
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"normal.dot"}));

    // A directory of no cubbyhole clears the choice; its own selects it again.
    click_entry(IDC_DIRECTORY_LIST, "winword", true);
    // LB_ERR from LB_GETCURSEL means that no entry is chosen.
    EXPECT_EQ(SendMessage(item(IDC_CUBBYHOLE_LIST), LB_GETCURSEL, 0, 0), LB_ERR);
    click_entry(IDC_DIRECTORY_LIST, "docs", true);
    EXPECT_EQ(SendMessage(item(IDC_CUBBYHOLE_LIST), LB_GETCURSEL, 0, 0), 0);
}

TEST_F(FileManager, OnlyTypesWithExtensionsAreListedAndTheChoiceIsKept) {
    // CurrentFilter counts from 0 among the types that are listed. "Nothing Yet" has no extensions
    // and takes no number, so All Files is 0 and Text is 1.
    settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\nNumFilters=3\r\nCurrentFilter=1\r\nFilter1=All Files\r\n"
             "Filter2=Nothing Yet\r\nFilter3=Text\r\n[All Files]\r\nNumExtensions=1\r\nExtension1=*\r\n"
             "[Nothing Yet]\r\nNumExtensions=0\r\n[Text]\r\nNumExtensions=2\r\nExtension1=txt\r\nExtension2=ini\r\n");
    open_file_manager();
    EXPECT_EQ(combo(IDC_TYPE_LIST), (std::vector<std::string>{"All Files", "Text"}));
    EXPECT_EQ(text(IDC_TYPE_LIST), "Text");
    // Text stands for txt and ini; the directory has no ini file, so the three texts remain.
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"empty.txt", "notes.txt", "one.txt"}));
    choose_in_combo(IDC_TYPE_LIST, "All Files");
    EXPECT_EQ(list(IDC_FILE_LIST).size(), 8u) << "every file again";
    close_file_manager();
    close_word();
    // The run began with CurrentFilter=1, so the 0 is the choice of All Files made above.
    EXPECT_NE(settings_text().find("CurrentFilter=0"), std::string::npos);
}

TEST_F(FileManager, CancelOpensNothingAndLastDirIsTheDirectoryShownLast) {
    start_in("C:\\WINWORD\\DOCS");
    click_entry(IDC_DIRECTORY_LIST, "c:\\", true);
    click_entry(IDC_DIRECTORY_LIST, "work", true);
    EXPECT_EQ(current_directory(), "c:\\work");
    close_file_manager();
    char title[64] = "";
    GetWindowText(word, title, sizeof title);
    // This is the caption of a new, untouched document; an opened file would show there instead.
    EXPECT_STREQ(title, "Word - Document1");
    close_word();
    // The directory is shown in small letters but saved in capitals.
    EXPECT_NE(settings_text().find("LastDir=C:\\WORK\r\n"), std::string::npos) << settings_text();
}

TEST_F(FileManager, KeepItSimpleHidesTheListsAndSharesTheRoom) {
    start_in("C:\\WINWORD\\DOCS", "ShowTitles=1\r\n");
    // The places are taken before the button is pressed, because the expected ones are worked out
    // from them.
    const RECT files = velmfile_test::client_place(dialog, IDC_FILE_LIST);
    const RECT directories = velmfile_test::client_place(dialog, IDC_DIRECTORY_LIST);
    const RECT cubbyholes = velmfile_test::client_place(dialog, IDC_CUBBYHOLE_LIST);
    click_button(IDC_KEEP_IT_SIMPLE);
    for (int id : {IDC_DIRECTORY_LABEL, IDC_CURRENT_DIRECTORY, IDC_DIRECTORY_LIST, IDC_DRIVE_LABEL, IDC_DRIVE_LIST,
                   IDC_TYPE_LABEL, IDC_TYPE_LIST})
        EXPECT_FALSE(shown(id)) << id;
    // The hidden directory list's column is split in its middle, and the old space between the
    // lists is kept. With files ending at 100 and directories from 110 to 170, gap is 5 and middle
    // 140: the files now end at 135 and the cubbyholes begin at 145, again 10 apart.
    const int gap = (directories.left - files.right) / 2;
    const int middle = (directories.left + directories.right) / 2;
    const RECT simple_files = velmfile_test::client_place(dialog, IDC_FILE_LIST);
    const RECT simple_name = velmfile_test::client_place(dialog, IDC_FILE_NAME);
    const RECT simple_cubbyholes = velmfile_test::client_place(dialog, IDC_CUBBYHOLE_LIST);
    EXPECT_EQ(simple_files.right, middle - gap);
    EXPECT_EQ(simple_name.right, middle - gap);
    // The outer edges stay where they were; the two lists grow towards each other.
    EXPECT_EQ(simple_files.left, files.left);
    EXPECT_EQ(simple_cubbyholes.left, middle + gap);
    EXPECT_EQ(simple_cubbyholes.right, cubbyholes.right);
    std::filesystem::create_directories(screenshot_folder());
    plat::gdi::save_screen_png(screenshot_folder() / "velmfile_file_manager_simple.png");

    click_button(IDC_KEEP_IT_SIMPLE);
    EXPECT_TRUE(shown(IDC_DIRECTORY_LIST));
    EXPECT_EQ(velmfile_test::client_place(dialog, IDC_FILE_LIST).right, files.right);
    // Pressed a third time, so the dialog is closed while simple and the next one has something to
    // remember.
    click_button(IDC_KEEP_IT_SIMPLE);
    close_file_manager();
    // The next run starts simple.
    open_file_manager();
    EXPECT_FALSE(shown(IDC_DIRECTORY_LIST));
    EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_KEEP_IT_SIMPLE));
}

TEST_F(FileManager, ASecondWordInstanceIsTurnedAwayWhileTheDialogIsOpen) {
    // `word` stays the first instance, which opens the dialog below; the second is known by its
    // own handle.
    start_word();
    const HWND second = start_word();
    ASSERT_NE(second, word);
    open_file_manager();
    choose_file_manager(second);
    EXPECT_EQ(take_message(), "Another Instance of Word is currently using the VELM File Manager");
    EXPECT_TRUE(IsWindow(dialog));
    close_file_manager();
    // The same command that was refused now has to work, without a message.
    choose_file_manager(second);
    EXPECT_EQ(message_box(), 0);
    // The dialog was opened through the menu command and not by open_file_manager, so `dialog` is
    // set by hand to the new window.
    dialog = ui::find_by_caption("VELM File Manager");
    EXPECT_NE(dialog, 0) << "free again";
}

}  // namespace

#include "platform/faults.h"
#include "platform/help_requests.h"

namespace {

using velmfile_test::FileManagerDesktop;

// The allocation limit is shared by the whole process and outlasts a test that ends early. It is
// lifted before the base class cleans up, which may need memory itself.
class FileManagerFailures : public FileManagerDesktop {
protected:
    void TearDown() override {
        plat::faults().global_alloc_successes.reset();
        FileManagerDesktop::TearDown();
    }
};

TEST_F(FileManagerFailures, WithoutMemoryTheCommandEndsAndLeavesVelmfileFree) {
    start_word();
    // The number is how many allocations still succeed: with 0 the first one fails and the command
    // ends without a word. With 1, further down, the title cache gets its memory and the next
    // request fails, which is told in a box.
    plat::faults().global_alloc_successes = 0;
    choose_file_manager(word);
    // The limit is lifted as soon as the command returns, so that the checks themselves run with
    // memory as usual.
    plat::faults().global_alloc_successes.reset();
    EXPECT_EQ(ui::find_by_caption("VELM File Manager"), 0) << "no title cache, no dialog";

    plat::faults().global_alloc_successes = 1;
    choose_file_manager(word);
    plat::faults().global_alloc_successes.reset();
    EXPECT_EQ(take_message(IDOK, "COMMDLG.DLL"), "Error Allocating Memory!");
    EXPECT_EQ(ui::find_by_caption("VELM File Manager"), 0);

    // Had a failed run left the File Manager marked as in use, this would be turned away like a
    // second instance.
    open_file_manager();
    EXPECT_NE(dialog, 0) << "the busy flag was cleared";
}

TEST_F(FileManagerFailures, HelpOpensTheAddinsHelpFile) {
    open_file_manager();
    // Requests are collected across tests, so the list is emptied to make the counts below start
    // from zero.
    plat::user::clear_help_requests();
    click_button(IDC_HELP);
    const std::vector<plat::user::HelpRequest> asked = plat::user::help_requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file, "C:\\WINWORD\\STARTUP\\VELMFILE.HLP");
    EXPECT_EQ(asked[0].command, HELP_CONTENTS);

    click_button(IDC_SET_TYPES);
    const HWND types = window_called("Please Define Your File Types");
    ASSERT_NE(types, 0);
    click_button(IDC_HELP, types);
    ASSERT_EQ(plat::user::help_requests().size(), 2u);
    // The editor asks for a topic by its number, while the File Manager asked for the contents
    // page.
    EXPECT_EQ(plat::user::help_requests()[1].command, HELP_CONTEXT);
    EXPECT_EQ(plat::user::help_requests()[1].data, 4);
}

}  // namespace
