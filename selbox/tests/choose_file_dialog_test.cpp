// CHOOSEFILEBOX driven as a user would: the start file preselected, typed
// patterns and subdirectories, refused names with their boxes, Help, and
// the caller's place kept.
#include <filesystem>

#include "platform/beeps.h"
#include "selbox_dialog_support.h"

namespace selbox_test {
namespace {

// Control numbers of the file dialog. kFiles is the combo box whose edit field takes the typed
// name and whose list holds the files.
constexpr int kPath = 100;
constexpr int kDirectories = 102;
constexpr int kAction = 104;
constexpr int kHelpButton = 106;
constexpr int kCancel = 108;
constexpr int kDrives = 110;
constexpr int kFiles = 112;
constexpr int kGroup = 114;
constexpr char kCaption[] = "Open a Letter";

// Runs CHOOSEFILEBOX one call at a time: open starts it, the test works the dialog, and the
// outputs are read once finished() is true. The buffers are members because the call goes on using
// them after open has returned.
class ChooseFileTest : public SelboxDialogTest {
protected:
    void SetUp() override {
        SelboxDialogTest::SetUp();
        load_selbox();
    }
    // By default no directory is given, so start_path decides where the dialog opens and ".DOC"
    // gives the filter "*.DOC".
    HWND open(const std::string& start_path, const std::string& directory = "", const std::string& extension = ".DOC") {
        start_ = macro_text(start_path);
        button_ = macro_text("&Open");
        group_ = macro_text("Letters");
        directory_ = macro_text(directory);
        // Would show up in a comparison if the export failed to write the file name.
        file_ = macro_text("untouched");
        extension_ = macro_text(extension);
        caption_ = macro_text(kCaption);
        auto* call = export_at<ChooseFileCall>(kChooseFileBox);
        EXPECT_NE(call, nullptr);
        return start([=, this] {
            // The 1 fills the reserved argument, which the export does not read.
            return call(0, start_.data(), 1, button_.data(), group_.data(), directory_.data(), file_.data(),
                        extension_.data(), caption_.data());
        }, kCaption);
    }
    // Ends a dialog that a test has only looked at, so that another can be opened. A failing
    // ASSERT in here leaves only this helper, and the calling test goes on.
    void cancel() {
        click_button(kCancel);
        ASSERT_TRUE(finished());
        EXPECT_EQ(*result_, SELBOX_CANCELLED);
    }
    // Reduces the recorded beeps to their types, in order, for comparison with a plain list.
    std::vector<UINT> beep_types() const {
        std::vector<UINT> types;
        for (const auto& beep : plat::user::beeps()) types.push_back(beep.type);
        return types;
    }
    MacroText start_{}, button_{}, group_{}, directory_{}, file_{}, extension_{}, caption_{};
};

TEST_F(ChooseFileTest, OpensInTheStartDirectoryWithTheStartFilePreselected) {
    struct Case {
        const char* start;
        const char* box;  // the name box's text
    };
    // An existing file is preselected in lower case, however it was given. With a missing file or
    // no file at all, the box shows the filter in the macro's own spelling.
    const Case cases[] = {
        {"c:\\docs\\letter.doc", "letter.doc"},
        {"C:\\DOCS\\REPORT.DOC", "report.doc"},
        {"C:\\DOCS\\MISSING.DOC", "*.DOC"},
        {"C:\\DOCS\\", "*.DOC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ASSERT_NE(open(c.start), 0);
        EXPECT_EQ(item_text(kPath), "c:\\docs");
        EXPECT_EQ(item_text(kFiles), c.box);
        // The directory also holds notes.txt, which the filter "*.DOC" keeps out of the list.
        EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"letter.doc", "report.doc"}));
        EXPECT_EQ(list_items(kDirectories), (std::vector<std::string>{"[..]", "[new]", "[old]"}));
        EXPECT_EQ(combo_selection(kDrives), "[-c-]");
        EXPECT_EQ(item_text(kAction), "&Open");
        EXPECT_EQ(item_text(kGroup), "Letters");
        cancel();
    }
}

// The full path is handed back in two parts: the directory with its trailing backslash, and the
// name with its extension.
TEST_F(ChooseFileTest, TakesAnExistingFileAndRestoresTheCallersPlace) {
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC"), 0);
    click_button(kAction);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_CHOSEN);
    EXPECT_EQ(text_of(directory_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(file_), "letter.doc");
    EXPECT_EQ(directory_after(), "C:\\WINWORD");

    // A file at the root: the directory keeps its one backslash.
    write_file(drive_c("AUTOEXEC.DOC"), "x");
    // Starts with no file name, so this time the name is typed and not preselected.
    ASSERT_NE(open("C:\\"), 0);
    enter_name(kFiles, "autoexec.doc");
    ASSERT_TRUE(finished());
    // "C:\" already ends in a backslash and must not come back as "C:\\".
    EXPECT_EQ(text_of(directory_), "C:\\");
    EXPECT_EQ(text_of(file_), "autoexec.doc");
}

TEST_F(ChooseFileTest, TheDirectoryArgumentReplacesTheStartPath) {
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", "C:\\DATA\\"), 0);
    EXPECT_EQ(item_text(kPath), "c:\\data");
    // Only the file of C:\DATA is listed, so nothing of the start path C:\DOCS\LETTER.DOC is left.
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"table.doc"}));
    cancel();
}

TEST_F(ChooseFileTest, ATypedPatternBecomesTheFilterAndASubdirectoryIsListed) {
    ASSERT_NE(open("C:\\DOCS\\"), 0);
    enter_name(kFiles, "*.TXT");
    // A pattern is never taken as a file; the dialog stays open and lists it.
    EXPECT_FALSE(finished());
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(item_text(kFiles), "*.TXT");

    // A subdirectory with a backslash: the filter is appended and it is listed.
    enter_name(kFiles, "old\\");
    EXPECT_FALSE(finished());
    EXPECT_EQ(item_text(kPath), "c:\\docs\\old");
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"list.txt"}));
    // What was listed is "old\*.TXT", but only "*.TXT" remains as the filter. Were the directory
    // part kept, the next listing would look for "old" inside old.
    EXPECT_EQ(item_text(kFiles), "*.TXT");
    EXPECT_EQ(list_items(kDirectories), (std::vector<std::string>{"[..]"}));

    // The new filter holds when the directory changes again.
    double_click_entry(kDirectories, "[..]");
    EXPECT_EQ(item_text(kPath), "c:\\docs");
    // Shows that "*.TXT" has replaced the macro's ".DOC" for the rest of this dialog.
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"notes.txt"}));

    enter_name(kFiles, "notes.txt");
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(directory_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(file_), "notes.txt");
}

// All the cases run in one dialog, so each refusal must leave directory, drive and focus as they
// were, or the next case would start from a wrong state.
TEST_F(ChooseFileTest, RefusedNamesShowTheirBoxesAndKeepTheDialogOpen) {
    struct Case {
        const char* typed;
        const char* caption;
        const char* text;
        std::vector<UINT> beeps;
    };
    const Case cases[] = {
        {"nowhere\\*.DOC", "Choose File - User input error", "Invalid file specification", {0, 0}},
        // Drive A: has no disk: nothing there can be listed.
        {"a:", "Choose File - User input error", "Invalid file specification", {0, 0}},
        {" letter.doc", "Choose File - User Input Error", "File cannot begin with a blank", {0}},
        {"missing.doc", "Choose File -  User input error", "The file:\n\n C:\\DOCS\\missing.doc\n\ndoes not exist!",
         {MB_ICONEXCLAMATION}},
        // A directory part outside the current directory is not looked for there.
        {"c:\\data\\table.doc", "Choose File -  User input error",
         "The file:\n\n C:\\DOCS\\c:\\data\\table.doc\n\ndoes not exist!", {MB_ICONEXCLAMATION}},
    };
    ASSERT_NE(open("C:\\DOCS\\"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for each case, so that only the beeps of this refusal are compared.
        plat::user::clear_beeps();
        enter_name(kFiles, c.typed);
        // The message box has to be answered before the dialog can be used again.
        answer_box(c.caption, c.text);
        EXPECT_EQ(beep_types(), c.beeps);
        EXPECT_FALSE(finished());
        EXPECT_TRUE(IsWindow(dialog_));
        // The focus lies in the combo box's edit field, a child window, so its parent is compared
        // with the control.
        EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(dialog_, kFiles));
        EXPECT_EQ(item_text(kPath), "c:\\docs") << "the dialog stays where it was";
        EXPECT_EQ(combo_selection(kDrives), "[-c-]");
    }
    // Nothing typed: the filter comes back without a box.
    enter_name(kFiles, "");
    EXPECT_EQ(item_text(kFiles), "*.DOC");
    EXPECT_FALSE(finished());
    cancel();
}

TEST_F(ChooseFileTest, ABlankNameIsRefused) {
    ASSERT_NE(open("C:\\DOCS\\"), 0);
    // A tab is no space, so it passes the test for a leading blank and reaches the one for blank
    // names. It is set directly, since a Tab key in a dialog moves the focus.
    SetDlgItemText(dialog_, kFiles, "\t");
    click_button(kAction);
    answer_box("Choose File - User Input Error", "File must not be blank");
    EXPECT_FALSE(finished());
    cancel();
}

TEST_F(ChooseFileTest, HelpAnswersTwoWithTheOutputsFilled) {
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC"), 0);
    double_click_entry(kDirectories, "[old]");
    // Changing the directory replaces the preselected "letter.doc" by the filter, since that name
    // need not exist in the new place.
    EXPECT_EQ(item_text(kFiles), "*.DOC");
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"memo.doc"}));
    click_button(kHelpButton);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_HELP);
    EXPECT_EQ(text_of(directory_), "C:\\DOCS\\OLD\\");
    // Help does not require a file: the box's text is handed back as it stands, here the filter.
    EXPECT_EQ(text_of(file_), "*.DOC");
    EXPECT_EQ(directory_after(), "C:\\WINWORD");

    // A second call with the outputs continues there.
    const std::string where = text_of(directory_);
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", where), 0);
    EXPECT_EQ(item_text(kPath), "c:\\docs\\old");
    cancel();
}

TEST_F(ChooseFileTest, AFileClickedInTheListFillsTheBoxAndADoubleClickTakesIt) {
    ASSERT_NE(open("C:\\DOCS\\"), 0);
    const HWND files = GetDlgItem(dialog_, kFiles);
    // The combo box has more than one child window; the loop takes the one that reports two
    // entries, which fits the two .doc files in C:\DOCS.
    HWND list = GetWindow(files, GW_CHILD);
    while (list && SendMessage(list, LB_GETCOUNT, 0, 0) != 2) list = GetWindow(list, GW_HWNDNEXT);
    ASSERT_NE(list, 0);
    const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    // Row 0 covers the first height pixels, so height + 2 falls into row 1, "report.doc".
    ui::click(list, {5, height + 2});
    pump();
    EXPECT_EQ(item_text(kFiles), "report.doc");
    // A single click only fills the box; the dialog must not end on it.
    EXPECT_FALSE(finished());

    advance(1000);  // so that the next two clicks make a double click of their own
    // y = 2 lies in row 0, "letter.doc", so the file taken differs from the one clicked before.
    ui::double_click(list, {5, 2});
    pump();
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_CHOSEN);
    EXPECT_EQ(text_of(file_), "letter.doc");
    EXPECT_EQ(text_of(directory_), "C:\\DOCS\\");
}

TEST_F(ChooseFileTest, AnEmptyFloppyDriveIsNotTaken) {
    ASSERT_NE(open("C:\\DOCS\\"), 0);
    choose_drive(kDrives, 'a');
    EXPECT_EQ(combo_selection(kDrives), "[-c-]");
    EXPECT_EQ(item_text(kPath), "c:\\docs");
    // The files of C:\DOCS are still listed, so the refused drive has not emptied the list.
    EXPECT_EQ(combo_items(kFiles), (std::vector<std::string>{"letter.doc", "report.doc"}));
    cancel();
}

TEST_F(ChooseFileTest, AStartOnAnEmptyFloppyDriveOpensWhereTheCallerIs) {
    ASSERT_NE(open("A:\\LETTERS\\OLD.DOC"), 0);
    EXPECT_EQ(item_text(kPath), "c:\\winword");
    EXPECT_EQ(combo_selection(kDrives), "[-c-]");
    // The directory of the start path was not reached, so its OLD.DOC is not preselected and the
    // filter stands in the box.
    EXPECT_EQ(item_text(kFiles), "*.DOC");
    cancel();
}

TEST_F(ChooseFileTest, AnUpperCaseDriveLetterOpensOnThatDrive) {
    // Puts a disk into drive A:, so the same start path as in the test before can now be opened.
    std::filesystem::create_directories(root() / "drive_a" / "LETTERS");
    write_file(root() / "drive_a" / "LETTERS" / "OLD.DOC", "x");
    ASSERT_NE(open("A:\\LETTERS\\OLD.DOC"), 0);
    EXPECT_EQ(item_text(kPath), "a:\\letters");
    EXPECT_EQ(combo_selection(kDrives), "[-a-]");
    // The file exists this time and is preselected, which also shows that the start directory was
    // entered.
    EXPECT_EQ(item_text(kFiles), "old.doc");
    click_button(kAction);
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(directory_), "A:\\LETTERS\\");
    // The caller's place comes back from another drive too, not just from another directory.
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

}  // namespace
}  // namespace selbox_test
