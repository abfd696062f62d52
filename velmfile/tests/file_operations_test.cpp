// The File Manager's file operations on the test desktop: copy and move
// with the directory picker, the free-space test and a disk that fills,
// delete, rename, attributes and new directories, and the files they
// refuse.
#include <algorithm>

#include "platform/faults.h"
#include "velmfile_desktop.h"

namespace {

using velmfile_test::FileManagerDesktop;
namespace ui = velm::testing::ui;

// The messages are compared whole, so these have to match the program's wording to the letter.
constexpr char kUnableToComply[] =
    "I'm sorry, I am unable to comply. Either no file has been selected, or the file is already open by an "
    "application. Please select a file or close the open file from Word's File menu.";
// The tests expect this for a read-only file, for one held open by another program, and for a
// rename to a name already taken.
constexpr char kCannotModify[] =
    "Unable to modify, delete, or cope with this file. The file may be Read Only or be in use by another "
    "application. Use the Attributes button to change the Read Only file attribute.";
constexpr char kInvalidName[] = "The new filename you picked is invalid. Please type a new filename.";

// Every test starts with two files, memo.doc and notes.txt, in the open File Manager. They are
// written before it opens, so that its first list has them.
class FileOperations : public FileManagerDesktop {
protected:
    void SetUp() override {
        FileManagerDesktop::SetUp();
        document("C:\\WINWORD\\DOCS\\MEMO.DOC", "Memo", "Smith");
        write_file(drive_c("WINWORD/DOCS/NOTES.TXT"), "Some notes\r\n");
        settings("[VELM File Open]\r\nLastDir=C:\\WINWORD\\DOCS\r\n");
        open_file_manager();
    }
    // A disk fault set by one test would reach the next, also when an assertion ends the test
    // early. The faults go first, so the base class cleans up on a normal disk.
    void TearDown() override {
        plat::faults().disk_bytes_left.reset();
        plat::faults().disk_space_reported.reset();
        FileManagerDesktop::TearDown();
    }

    // Presses Copy or Move for `file`; the picker that opens.
    HWND open_picker(int button, const std::string& file) {
        // The picker's caption holds the source path with the file name as it stands in the list.
        // `file` must therefore be given in small letters, and the caption assumes the directory
        // that SetUp chose.
        select_file(file);
        click_button(button);
        const std::string verb = button == IDC_COPY ? "Copy" : "Move";
        return window_called(verb + " C:\\WINWORD\\DOCS\\" + file + " to:");
    }
    // In the picker: goes to the cubbyhole, takes `name` and presses OK.
    void pick(HWND picker, const std::string& cubbyhole, const std::string& name = "") {
        // An empty cubbyhole leaves the picker in the directory it opened in, and an empty name
        // leaves the name it proposes.
        if (!cubbyhole.empty()) click_entry(IDC_CUBBYHOLE_LIST, cubbyhole, true, picker);
        if (!name.empty()) type_into(IDC_NEW_NAME, name, picker);
        click_button(IDOK, picker);
    }
    // The file has to exist, which the copy test asserts before it compares stamps.
    static std::pair<UINT, UINT> stamp_of(const std::string& path) {
        UINT date = 0, time = 0;
        const HFILE file = _lopen(path.c_str(), READ);
        _dos_getftime(file, &date, &time);
        _lclose(file);
        return {date, time};
    }
    static UINT attributes_of(const std::string& path) {
        UINT attributes = 0;
        _dos_getfileattr(path.c_str(), &attributes);
        return attributes;
    }
    // Names are looked up as DOS does, without regard to case.
    static bool exists(const std::string& dos_path) {
        OFSTRUCT of{};
        // OF_EXIST opens the file and closes it again at once, so the question leaves no handle
        // behind that could block a later move or delete.
        return OpenFile(dos_path.c_str(), &of, OF_EXIST) != HFILE_ERROR;
    }
    static std::string contents(const std::string& dos_path) {
        // At most 32768 bytes are read, so a longer file is compared by its beginning.
        std::string bytes(32768, '\0');
        const HFILE file = _lopen(dos_path.c_str(), READ);
        // The marker tells a file that is not there from an empty one.
        if (file == HFILE_ERROR) return "(missing)";
        const UINT got = _lread(file, bytes.data(), static_cast<UINT>(bytes.size()));
        _lclose(file);
        // A failed read returns HFILE_ERROR, which as an unsigned number would be a huge length;
        // it is taken as nothing read.
        bytes.resize(got == static_cast<UINT>(HFILE_ERROR) ? 0 : got);
        return bytes;
    }
    // Directories are left out of the count, and those below are not entered.
    static std::size_t files_in(const std::filesystem::path& folder) {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
};

TEST_F(FileOperations, NothingSelectedADeviceNameAndAFileThatWent) {
    // With no file chosen, the name box holds the pattern, which is not a name to act on.
    EXPECT_EQ(text(IDC_FILE_NAME), "*.*");
    click_button(IDC_COPY);
    EXPECT_EQ(take_message(), kUnableToComply);
    EXPECT_EQ(window_called("Select a Directory"), 0);

    type_into(IDC_FILE_NAME, "con.txt");
    click_button(IDC_DELETE);
    EXPECT_EQ(message_box(), 0) << "a device name is no file, silently";
    // Device names count with and without an extension, and in capitals as well as small letters.
    type_into(IDC_FILE_NAME, "COM1");
    click_button(IDC_COPY);
    EXPECT_EQ(message_box(), 0);

    select_file("notes.txt");
    // The file is removed behind the File Manager's back, so its list still offers the name. The
    // loss is noticed when Rename tries to use it.
    std::filesystem::remove(drive_c("WINWORD/DOCS/NOTES.TXT"));
    click_button(IDC_RENAME);
    EXPECT_EQ(take_message(), kUnableToComply);
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"memo.doc"})) << "the list is read again";
}

TEST_F(FileOperations, CopyGoesWhereThePickerEndsAndKeepsTheFilesStamp) {
    const HWND picker = open_picker(IDC_COPY, "memo.doc");
    ASSERT_NE(picker, 0);
    // The picker proposes the source's own name, so a copy made without typing keeps it.
    EXPECT_EQ(velmfile_test::FileManagerDesktop::text_of(GetDlgItem(picker, IDC_NEW_NAME)), "memo.doc");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(picker, IDC_FILE_LIST)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(picker, IDC_FILE_NAME)));
    pick(picker, "Autosave Files");
    EXPECT_FALSE(IsWindow(picker));
    ASSERT_TRUE(exists("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC"));
    EXPECT_EQ(contents("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC"), contents("C:\\WINWORD\\DOCS\\MEMO.DOC"));
    EXPECT_EQ(stamp_of("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC"), stamp_of("C:\\WINWORD\\DOCS\\MEMO.DOC"));
    EXPECT_EQ(current_directory(), "c:\\winword\\docs") << "the File Manager stays where it was";
    EXPECT_EQ(text(IDC_FILE_NAME), "memo.doc") << "the file is selected again";

    // The next copy starts where this one ended; a file there is only replaced when the user says so.
    const HFILE other = _lcreat("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC", 0);
    // Five bytes that no document has show at once whether the file was replaced.
    _lwrite(other, "other", 5);
    _lclose(other);
    const HWND again = open_picker(IDC_COPY, "memo.doc");
    ASSERT_NE(again, 0);
    EXPECT_EQ(velmfile_test::FileManagerDesktop::text_of(GetDlgItem(again, IDC_CURRENT_DIRECTORY)), "c:\\winword\\autosave");
    click_button(IDOK, again);
    // The answer No has to leave the file there as it is; the next check reads it again.
    EXPECT_EQ(take_message(IDNO), "C:\\WINWORD\\AUTOSAVE\\memo.doc already exists. Do you want to replace it?");
    EXPECT_EQ(contents("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC"), "other");
    close_file_manager();
    close_word();
    EXPECT_NE(settings_text().find("LastCopyDir=C:\\WINWORD\\AUTOSAVE\r\n"), std::string::npos);
}

TEST_F(FileOperations, MovingOntoItselfIsRefusedAndAMoveTakesTheNewName) {
    HWND picker = open_picker(IDC_MOVE, "notes.txt");
    ASSERT_NE(picker, 0);
    // With neither a cubbyhole nor a name the picker still points at the file's own directory and
    // name, so the target is the source.
    pick(picker, "");
    EXPECT_EQ(take_message(), "Unable to move file to itself.");
    EXPECT_TRUE(exists("C:\\WINWORD\\DOCS\\NOTES.TXT"));

    // The refused move has ended with its picker, so a new one is opened.
    picker = open_picker(IDC_MOVE, "notes.txt");
    ASSERT_NE(picker, 0);
    // The directory and the name change in one step: the move is a rename as well.
    pick(picker, "Autosave Files", "moved.txt");
    EXPECT_FALSE(exists("C:\\WINWORD\\DOCS\\NOTES.TXT"));
    EXPECT_EQ(contents("C:\\WINWORD\\AUTOSAVE\\MOVED.TXT"), "Some notes\r\n");
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"memo.doc"}));
}

TEST_F(FileOperations, ThePickerRefusesNamesNoFileCanHave) {
    const HWND picker = open_picker(IDC_COPY, "memo.doc");
    ASSERT_NE(picker, 0);
    // Each name breaks a DOS rule of its own: a blank, a path, the two wildcards, a device, 11
    // characters where 8 fit, an extension of 4 where 3 fit, and a bar.
    for (const char* name : {"two words.doc", "sub\\memo.doc", "memo?.doc", "*.doc", "con.txt", "toolongname.doc",
                             "memo.docx", "a|b.doc"}) {
        type_into(IDC_NEW_NAME, name, picker);
        click_button(IDOK, picker);
        EXPECT_EQ(take_message(), kInvalidName) << name;
        // The picker stays open after a refusal, so one window serves the whole loop.
        EXPECT_TRUE(IsWindow(picker)) << name;
    }
    click_button(IDCANCEL, picker);
    EXPECT_FALSE(IsWindow(picker));
    EXPECT_EQ(GetFocus(), item(IDC_COPY)) << "the focus goes back to the button";
    EXPECT_EQ(files_in(drive_c("WINWORD/DOCS")), 2u) << "nothing was copied";
    EXPECT_EQ(current_directory(), "c:\\winword\\docs");
}

TEST_F(FileOperations, AFileLargerThanTheFreeSpaceIsNotCopied) {
    // The free space is told in whole clusters: a file of one cluster needs all of it.
    plat::faults().disk_space_reported = 0;
    diskfree_t space{};
    // Drive 3 is C:, as DOS counts A: as 1. The call is made here for the cluster size; the free
    // space was set to 0 just above.
    ASSERT_EQ(_dos_getdiskfree(3, &space), 0u);
    // The first factor is widened before the multiplication, so the product cannot overflow a
    // narrow type. 512 bytes times 4 sectors, for example, give 2048.
    const std::uint64_t cluster = std::uint64_t{space.bytes_per_sector} * space.sectors_per_cluster;
    std::filesystem::resize_file(drive_c("WINWORD/DOCS/NOTES.TXT"), cluster);
    struct Case {
        std::uint64_t free;
        bool copied;
    };
    // One byte less than a cluster counts as no free cluster at all, so the second case fails like
    // the first; an exact fit is enough. The case that copies comes last, because the file it
    // leaves would make a later copy ask about replacing it.
    for (const Case& c : {Case{0, false}, Case{cluster - 1, false}, Case{cluster, true}}) {
        SCOPED_TRACE(c.free);
        plat::faults().disk_space_reported = c.free;
        const HWND picker = open_picker(IDC_COPY, "notes.txt");
        ASSERT_NE(picker, 0);
        pick(picker, "Autosave Files");
        EXPECT_EQ(exists("C:\\WINWORD\\AUTOSAVE\\NOTES.TXT"), c.copied);
        if (c.copied) continue;
        // Two boxes follow each other, first the reason and then the general failure, and they
        // have to be taken in that order. Both refused cases name 0 bytes free, since cluster - 1
        // rounds down to 0.
        EXPECT_EQ(take_message(IDOK, "Insufficent Disk Space"),
                  "The file C:\\WINWORD\\DOCS\\notes.txt is " + std::to_string(cluster) +
                      " bytes large, but the destination drive C: has only 0 bytes free.");
        EXPECT_EQ(take_message(),
                  "Copy Failed. Perhaps the destination file was read-only, the path is invalid, or the disk is full");
    }
}

TEST_F(FileOperations, WhenTheDiskFillsDuringAMoveTheSourceStays) {
    const std::string before = contents("C:\\WINWORD\\DOCS\\MEMO.DOC");
    // The two faults work together: 2 MB reported lets the move past the free-space test, and then
    // the disk takes no more than 1000 bytes. The failure thus falls in the middle of the writing,
    // provided memo.doc is longer than that.
    plat::faults().disk_space_reported = 2 * 1024 * 1024;
    plat::faults().disk_bytes_left = 1000;
    const HWND picker = open_picker(IDC_MOVE, "memo.doc");
    ASSERT_NE(picker, 0);
    pick(picker, "Autosave Files");
    EXPECT_EQ(take_message(), "Move Failed. Perhaps the destination file was read-only, the path is invalid, or the disk is full");
    // The source may be removed only once its copy is complete.
    EXPECT_EQ(contents("C:\\WINWORD\\DOCS\\MEMO.DOC"), before);
    EXPECT_FALSE(exists("C:\\WINWORD\\AUTOSAVE\\MEMO.DOC")) << "no part of a copy is left";
    EXPECT_NE(SendMessage(item(IDC_FILE_LIST), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("memo.doc")),
              LB_ERR);
}

TEST_F(FileOperations, AReadOnlyFileIsLeftAloneUntilItsAttributeIsCleared) {
    ASSERT_EQ(_dos_setfileattr("C:\\WINWORD\\DOCS\\MEMO.DOC", _A_RDONLY | _A_ARCH), 0u);
    // The attribute is looked at first: Delete does not even ask its question, and Copy and Move
    // open no picker.
    for (int button : {IDC_DELETE, IDC_RENAME, IDC_COPY, IDC_MOVE}) {
        select_file("memo.doc");
        click_button(button);
        EXPECT_EQ(take_message(), kCannotModify) << button;
        EXPECT_EQ(window_called("Select a Directory"), 0);
    }
    EXPECT_TRUE(exists("C:\\WINWORD\\DOCS\\MEMO.DOC"));

    select_file("memo.doc");
    click_button(IDC_ATTRIBUTES);
    const HWND attributes = window_called("File Attributes");
    ASSERT_NE(attributes, 0);
    EXPECT_EQ(text_of(GetDlgItem(attributes, IDC_PATH_TEXT)), "C:\\WINWORD\\DOCS\\memo.doc");
    EXPECT_TRUE(IsDlgButtonChecked(attributes, IDC_READ_ONLY_BIT));
    EXPECT_TRUE(IsDlgButtonChecked(attributes, IDC_ARCHIVE_BIT));
    EXPECT_FALSE(IsDlgButtonChecked(attributes, IDC_HIDDEN_BIT));
    click_button(IDC_READ_ONLY_BIT, attributes);
    // Pressed twice, the System box ends as it began. Together with Read Only cleared, just the
    // archive attribute is left.
    click_button(IDC_SYSTEM_BIT, attributes);
    click_button(IDC_SYSTEM_BIT, attributes);
    click_button(IDOK, attributes);
    EXPECT_FALSE(IsWindow(attributes));
    EXPECT_EQ(attributes_of("C:\\WINWORD\\DOCS\\MEMO.DOC"), UINT{_A_ARCH});
    EXPECT_EQ(text(IDC_FILE_NAME), "memo.doc") << "selected again";

    // The file is still selected from the attributes box, so Delete can be pressed at once.
    click_button(IDC_DELETE);
    EXPECT_EQ(take_message(IDNO), "Are you sure you want to delete C:\\WINWORD\\DOCS\\memo.doc?");
    EXPECT_TRUE(exists("C:\\WINWORD\\DOCS\\MEMO.DOC"));
    click_button(IDC_DELETE);
    take_message(IDYES);
    EXPECT_FALSE(exists("C:\\WINWORD\\DOCS\\MEMO.DOC"));
    // With the file gone nothing is selected, and the pattern is back in the name box.
    EXPECT_EQ(text(IDC_FILE_NAME), "*.*");
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"notes.txt"}));
}

// A file another program holds open is neither deleted, renamed nor moved;
// each is told, and the file stays whole where it was.
TEST_F(FileOperations, AFileAnotherProgramHoldsIsToldAndLeftWhole) {
    // Read before the file is taken, because an exclusive hold would keep contents() from opening
    // it.
    const std::string before = contents("C:\\WINWORD\\DOCS\\NOTES.TXT");
    const HFILE held = _lopen("C:\\WINWORD\\DOCS\\NOTES.TXT", READ_WRITE | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(held, HFILE_ERROR);

    select_file("notes.txt");
    click_button(IDC_DELETE);
    // Unlike the read-only attribute, the hold shows only when the delete is tried, so the
    // question comes first and the refusal after the Yes.
    EXPECT_EQ(take_message(IDYES), "Are you sure you want to delete C:\\WINWORD\\DOCS\\notes.txt?");
    EXPECT_EQ(take_message(), kCannotModify);

    select_file("notes.txt");
    click_button(IDC_RENAME);
    const HWND rename = window_called("Rename File");
    ASSERT_NE(rename, 0);
    type_into(IDC_RENAMED_NAME, "other.txt", rename);
    click_button(IDOK, rename);
    // The box names the file in its caption. The rename window stays open after the failure and
    // has to be cancelled before the move is tried.
    EXPECT_EQ(take_message(IDOK, "C:\\WINWORD\\DOCS\\notes.txt"), kCannotModify);
    click_button(IDCANCEL, rename);

    const HWND picker = open_picker(IDC_MOVE, "notes.txt");
    ASSERT_NE(picker, 0);
    pick(picker, "Autosave Files");
    EXPECT_EQ(take_message(), kCannotModify) << "the file is in use, not too large";
    EXPECT_EQ(take_message(), "Move Failed. Perhaps the destination file was read-only, the path is invalid, or the disk is full");
    EXPECT_FALSE(exists("C:\\WINWORD\\AUTOSAVE\\NOTES.TXT"));

    // The file is let go before it is compared, as contents() must open it.
    _lclose(held);
    EXPECT_EQ(contents("C:\\WINWORD\\DOCS\\NOTES.TXT"), before);
    EXPECT_FALSE(exists("C:\\WINWORD\\DOCS\\OTHER.TXT"));
    EXPECT_NE(SendMessage(item(IDC_FILE_LIST), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("notes.txt")),
              LB_ERR);
}

TEST_F(FileOperations, RenameTakesANewNameInTheDirectory) {
    select_file("memo.doc");
    click_button(IDC_RENAME);
    const HWND rename = window_called("Rename File");
    ASSERT_NE(rename, 0);
    EXPECT_EQ(text_of(GetDlgItem(rename, IDC_CURRENT_NAME)), "C:\\WINWORD\\DOCS\\memo.doc");
    EXPECT_EQ(text_of(GetDlgItem(rename, IDC_RENAMED_NAME)), "memo.doc");
    // The box stays open after each refusal, so the same window takes the next name.
    for (const char* bad : {"new memo.doc", "memo*.doc", "nul", ""}) {
        type_into(IDC_RENAMED_NAME, bad, rename);
        click_button(IDOK, rename);
        EXPECT_EQ(take_message(), kInvalidName) << bad;
    }
    type_into(IDC_RENAMED_NAME, "notes.txt", rename);
    click_button(IDOK, rename);
    // notes.txt is a proper name, so it passes the test of names and fails in the rename itself,
    // which never writes over a file.
    EXPECT_EQ(take_message(IDOK, "C:\\WINWORD\\DOCS\\memo.doc"), kCannotModify) << "the name is taken";
    type_into(IDC_RENAMED_NAME, "letter.doc", rename);
    click_button(IDOK, rename);
    EXPECT_FALSE(IsWindow(rename));
    EXPECT_TRUE(exists("C:\\WINWORD\\DOCS\\LETTER.DOC"));
    EXPECT_EQ(list(IDC_FILE_LIST), (std::vector<std::string>{"letter.doc", "notes.txt"}));
    // The selection follows the file to its new name.
    EXPECT_EQ(text(IDC_FILE_NAME), "letter.doc");
}

TEST_F(FileOperations, NewDirectoriesBelowTheCurrentOneOrAnywhere) {
    click_button(IDC_NEW_DIRECTORY);
    HWND make = window_called("Create Directory");
    ASSERT_NE(make, 0);
    // The box shows the directory that the typed name is added to, with the backslash already
    // there.
    EXPECT_EQ(text_of(GetDlgItem(make, IDC_DIRECTORY_TEXT)), "C:\\WINWORD\\DOCS\\");
    type_into(IDC_NEW_DIRECTORY_NAME, "SUB", make);
    click_button(IDOK, make);
    EXPECT_FALSE(IsWindow(make));
    EXPECT_TRUE(std::filesystem::is_directory(drive_c("WINWORD/DOCS/SUB")));
    // Subdirectories stand below the parents in the list, so the one new directory is its last
    // entry.
    EXPECT_EQ(list(IDC_DIRECTORY_LIST).back(), "sub");

    click_button(IDC_NEW_DIRECTORY);
    make = window_called("Create Directory");
    ASSERT_NE(make, 0);
    // SUB is there already, and case makes no difference between directory names.
    type_into(IDC_NEW_DIRECTORY_NAME, "sub", make);
    click_button(IDOK, make);
    EXPECT_EQ(take_message(IDOK, "C:\\WINWORD\\DOCS\\sub"), "Unable to create Directory");
    EXPECT_TRUE(IsWindow(make));
    // A full path is used as it is and not added to the current directory.
    type_into(IDC_NEW_DIRECTORY_NAME, "C:\\WORK\\ELSE", make);
    click_button(IDOK, make);
    EXPECT_TRUE(std::filesystem::is_directory(drive_c("WORK/ELSE")));
}

TEST_F(FileOperations, TheNewDirectoryBoxRefusesNamesNoDirectoryCanHave) {
    click_button(IDC_NEW_DIRECTORY);
    const HWND make = window_called("Create Directory");
    ASSERT_NE(make, 0);
    // The disk is read here and not the dialog's list, so a directory made by mistake shows even
    // if the list was not read again. The names are sorted because a directory iterator promises
    // no order.
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(drive_c("WINWORD/DOCS")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();
    // The parts may have 8 and 3 characters: LONGDIRNAME has 11, and LONGER is an extension of 6.
    // The last name has a proper first part and a second that is too long, so each part of a path
    // has to be tested.
    for (const char* bad : {"LONGDIRNAME", "SUB.LONGER", "A*B", "WHAT?", "A B", "NEW|DIR", "CON", "nul.txt",
                            "SUB\\TOOLONGNAME"}) {
        type_into(IDC_NEW_DIRECTORY_NAME, bad, make);
        click_button(IDOK, make);
        EXPECT_EQ(take_message(IDOK, std::string("C:\\WINWORD\\DOCS\\") + bad), "Unable to create Directory") << bad;
        EXPECT_TRUE(IsWindow(make)) << bad;
        // Nothing may appear on the disk, not even under a name cut down to fit.
        EXPECT_EQ(entries(), before) << bad;
    }
}

}  // namespace
