// COPYMOVEFILEBOX driven as a user would: its two sides, each with its own
// directory per drive, the refusal of equal directories, refused names,
// Help, and the caller's place kept.
#include <filesystem>
#include <optional>

#include "selbox_dialog_support.h"

namespace selbox_test {
namespace {

// Runs the COPYMOVEFILEBOX dialog through its controls and compares what it shows with what it
// hands back. A test calls open(), which fills the fixture's buffers and starts the exported call,
// then works the controls by the ids below. Only once finished() holds may result_ be read, and
// the output buffers are compared after that. Shown paths are in lower case, while returned
// directories are in upper case and end in a backslash. A refusal leaves the dialog open, so one
// test can try several inputs in a row.
constexpr int kSourcePath = 100;
constexpr int kSourceDirectories = 102;
constexpr int kAction = 104;
constexpr int kHelpButton = 106;
constexpr int kCancel = 108;
constexpr int kSourceDrives = 110;
constexpr int kName = 116;
constexpr int kTargetDrives = 118;
constexpr int kTargetDirectories = 120;
constexpr int kTargetPath = 122;
constexpr char kCaption[] = "Move File";
// Built from the caption the macro passes plus a fixed ending, so it has to change together with
// kCaption.
constexpr char kErrorCaption[] = "Move File - User input error";

class CopyMoveTest : public SelboxDialogTest {
protected:
    void SetUp() override {
        SelboxDialogTest::SetUp();
        load_selbox();
    }
    // Refills every buffer, so a test may open the dialog again after cancel(). The two outputs
    // start as "untouched", which shows whether the call wrote to them. An empty target stands for
    // a macro that names no destination. The result is the dialog's window, or 0 when none
    // appeared.
    HWND open(const std::string& source_path, const std::string& target = "") {
        source_ = macro_text(source_path);
        button_ = macro_text("&Move");
        source_directory_ = macro_text("untouched");
        file_ = macro_text("untouched");
        target_ = macro_text(target);
        extension_ = macro_text(".DOC");
        caption_ = macro_text(kCaption);
        auto* call = export_at<ChooseFileCall>(kCopyMoveFileBox);
        EXPECT_NE(call, nullptr);
        // The call is still running when open() returns, so the local pointer is captured by value
        // and the buffers are reached through this.
        return start([=, this] {
            return call(0, source_.data(), 1, button_.data(), source_directory_.data(), file_.data(),
                        target_.data(), extension_.data(), caption_.data());
        }, kCaption);
    }
    // The finished() check must come before result_ is read, as there is no result while the
    // dialog is still open.
    void cancel() {
        click_button(kCancel);
        ASSERT_TRUE(finished());
        EXPECT_EQ(*result_, SELBOX_CANCELLED);
    }
    // Kept as members because the running dialog holds pointers into them until it ends; locals of
    // open() would be gone by then.
    MacroText source_{}, button_{}, source_directory_{}, file_{}, target_{}, extension_{}, caption_{};
};

TEST_F(CopyMoveTest, OpensBothSidesAndHandsBackTheChoice) {
    ASSERT_NE(open("C:\\DOCS\\REPORT.DOC", "C:\\BACKUP"), 0);
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs");
    EXPECT_EQ(item_text(kTargetPath), "c:\\backup");
    EXPECT_EQ(item_text(kName), "report.doc");
    // Both entries match the ".DOC" extension passed by open(), so the full path's directory part
    // sets the list and its file part the name.
    EXPECT_EQ(combo_items(kName), (std::vector<std::string>{"letter.doc", "report.doc"}));
    EXPECT_EQ(combo_selection(kSourceDrives), "[-c-]");
    EXPECT_EQ(combo_selection(kTargetDrives), "[-c-]");
    EXPECT_EQ(item_text(kAction), "&Move");
    click_button(kAction);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_CHOSEN);
    EXPECT_EQ(text_of(source_directory_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(file_), "report.doc");
    EXPECT_EQ(text_of(target_), "C:\\BACKUP\\");
    // The source path is an input only: it keeps the spelling the macro gave it, while the split
    // parts go to the other buffers.
    EXPECT_EQ(text_of(source_), "C:\\DOCS\\REPORT.DOC");
    // The dialog looked into C:\DOCS and C:\BACKUP, yet the caller's current directory is the one
    // it had before.
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

TEST_F(CopyMoveTest, EachSideNavigatesOnItsOwn) {
    ASSERT_NE(open("C:\\DOCS\\", "C:\\"), 0);
    focus_list(kTargetDirectories);
    // The target starts at the root here, so one step down leads to c:\data, and the source path
    // checked below must not follow it.
    double_click_entry(kTargetDirectories, "[data]");
    EXPECT_EQ(item_text(kTargetPath), "c:\\data");
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs");

    focus_list(kSourceDirectories);
    double_click_entry(kSourceDirectories, "[old]");
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs\\old");
    EXPECT_EQ(combo_items(kName), (std::vector<std::string>{"memo.doc"}));
    EXPECT_EQ(item_text(kTargetPath), "c:\\data");

    // The name is looked for on the source side even after the target side was used last.
    focus_list(kTargetDirectories);
    double_click_entry(kTargetDirectories, "[sub]");
    enter_name(kName, "memo.doc");
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_CHOSEN);
    EXPECT_EQ(text_of(source_directory_), "C:\\DOCS\\OLD\\");
    EXPECT_EQ(text_of(target_), "C:\\DATA\\SUB\\");
    EXPECT_EQ(text_of(file_), "memo.doc");
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

// Tries three targets against the source C:\DOCS: none at all, the same directory in other letters
// with a final backslash, and a directory inside the source. The first two are refused and the
// third is accepted.
TEST_F(CopyMoveTest, EqualDirectoriesAreRefusedNamingBoth) {
    // Without a target the destination opens on the source directory.
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC"), 0);
    EXPECT_EQ(item_text(kTargetPath), "c:\\docs");
    click_button(kAction);
    answer_box(kErrorCaption);
    // The refusal only shows a box; the dialog stays open and gives no result yet.
    EXPECT_FALSE(finished());

    // Equal however they are written.
    cancel();
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", "c:\\docs\\"), 0);
    click_button(kAction);
    answer_box(kErrorCaption);
    EXPECT_FALSE(finished());

    // After a refusal the same dialog can still be put right: moving the target to c:\docs\new
    // makes the directories differ, although one lies inside the other.
    focus_list(kTargetDirectories);
    double_click_entry(kTargetDirectories, "[new]");
    click_button(kAction);
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(target_), "C:\\DOCS\\NEW\\");
}

TEST_F(CopyMoveTest, RefusedNamesShowBoxesUnderTheMacrosCaption) {
    ASSERT_NE(open("C:\\DOCS\\", "C:\\BACKUP"), 0);
    // Each pair is a typed text and the exact message it must bring up. The missing file is named
    // by its full path, the source directory joined to the text as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"missing.doc", "The file:\n C:\\DOCS\\missing.doc\ndoes not exist!"},
        {" letter.doc", "Source File cannot begin with a blank"},
        {"nowhere\\*.DOC", "Invalid file specification"},
        // Drive A: has no disk: nothing there can be listed.
        {"a:", "Invalid file specification"},
    };
    for (const auto& [typed, text] : cases) {
        SCOPED_TRACE(typed);
        enter_name(kName, typed);
        answer_box(kErrorCaption, text);
        EXPECT_FALSE(finished());
        // Two of the texts name another directory or drive, so this makes sure that a failed move
        // leaves the source side where it was, ready for the next case.
        EXPECT_EQ(item_text(kSourcePath), "c:\\docs");
    }
    // Blanks first: the leading blank is what is said; a tab alone is blank.
    for (const auto& [typed, text] : {std::pair{"  ", "Source File cannot begin with a blank"},
                                      std::pair{"\t", "Source File must not be blank"}}) {
        // Sets the text directly and confirms with the action button, so the blank checks are seen
        // to hold for a click as well.
        SetDlgItemText(dialog_, kName, typed);
        click_button(kAction);
        answer_box(kErrorCaption, text);
        EXPECT_FALSE(finished());
    }

    // A pattern lists the source side and becomes the filter.
    enter_name(kName, "*.TXT");
    EXPECT_EQ(combo_items(kName), (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(item_text(kName), "*.TXT");
    cancel();
}

TEST_F(CopyMoveTest, ATypedSubdirectoryOrPatternMovesTheSourceSideOnly) {
    ASSERT_NE(open("C:\\DOCS\\", "C:\\BACKUP"), 0);
    // A text ending in a backslash gets the filter added, so "old\" is read as "old\*.DOC". The
    // directory part moves the source side and the pattern part stays in the name box.
    enter_name(kName, "old\\");
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs\\old");
    EXPECT_EQ(item_text(kName), "*.DOC");
    EXPECT_EQ(combo_items(kName), (std::vector<std::string>{"memo.doc"}));
    // A pattern without a directory applies to the place reached before, so list.txt comes from
    // c:\docs\old and not from c:\docs.
    enter_name(kName, "*.TXT");
    EXPECT_EQ(item_text(kName), "*.TXT");
    EXPECT_EQ(combo_items(kName), (std::vector<std::string>{"list.txt"}));
    EXPECT_EQ(item_text(kTargetPath), "c:\\backup");

    // The source side keeps the typed directory when the other side was used.
    focus_list(kTargetDirectories);
    enter_name(kName, "list.txt");
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(source_directory_), "C:\\DOCS\\OLD\\");
    EXPECT_EQ(text_of(target_), "C:\\BACKUP\\");
}

TEST_F(CopyMoveTest, ASourceFileAnotherProgramHoldsIsRefused) {
    OFSTRUCT of{};
    // Exclusive sharing makes any further open of the file fail, and the dialog has to notice this
    // before it hands the name back. The file is taken before the dialog opens.
    const HFILE held = OpenFile("C:\\DOCS\\LETTER.DOC", &of, OF_READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(held, HFILE_ERROR);
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", "C:\\BACKUP"), 0);
    click_button(kAction);
    answer_box(kErrorCaption);
    EXPECT_FALSE(finished());

    // Once the file is let go, the same click succeeds without the name being typed again, so the
    // refusal must not be remembered.
    _lclose(held);
    click_button(kAction);
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(file_), "letter.doc");
}

TEST_F(CopyMoveTest, AnEmptyFloppyDriveIsRefusedOnEitherSide) {
    ASSERT_NE(open("C:\\DOCS\\", "C:\\BACKUP"), 0);
    // Drive A: has no directory behind it yet, so the choice fails and both the drive box and the
    // path must return to C:.
    choose_drive(kSourceDrives, 'a');
    EXPECT_EQ(combo_selection(kSourceDrives), "[-c-]");
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs");
    choose_drive(kTargetDrives, 'a');
    EXPECT_EQ(combo_selection(kTargetDrives), "[-c-]");
    EXPECT_EQ(item_text(kTargetPath), "c:\\backup");

    // With a disk in, the destination moves there and keeps its own directory.
    std::filesystem::create_directories(root() / "drive_a" / "SAVED");
    choose_drive(kTargetDrives, 'a');
    EXPECT_EQ(combo_selection(kTargetDrives), "[-a-]");
    EXPECT_EQ(item_text(kTargetPath), "a:\\");
    focus_list(kTargetDirectories);
    double_click_entry(kTargetDirectories, "[saved]");
    // Leaves A: while it stands in \SAVED and comes back: each drive must recall its last
    // directory, c:\backup on C: and a:\saved on A:, instead of starting at the root.
    choose_drive(kTargetDrives, 'c');
    EXPECT_EQ(item_text(kTargetPath), "c:\\backup");
    choose_drive(kTargetDrives, 'a');
    EXPECT_EQ(item_text(kTargetPath), "a:\\saved");
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs");

    // The current drive was last changed for the target, yet the name must be found in C:\DOCS.
    enter_name(kName, "letter.doc");
    ASSERT_TRUE(finished());
    EXPECT_EQ(text_of(source_directory_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(target_), "A:\\SAVED\\");
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

// A target that cannot be reached is treated like an empty one: the destination falls back to the
// source directory and drive, and the dialog still opens.
TEST_F(CopyMoveTest, ATargetOnAnEmptyFloppyDriveOpensOnTheSourceDirectory) {
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", "A:\\SAVED"), 0);
    EXPECT_EQ(item_text(kTargetPath), "c:\\docs");
    EXPECT_EQ(combo_selection(kTargetDrives), "[-c-]");
    cancel();
}

// Two programs' macros, each with a copy/move dialog open at once: each
// dialog keeps its own arguments, sides and results.
TEST_F(CopyMoveTest, TwoDialogsOpenAtOnceNeverShareTheirState) {
    // One program's arguments and outputs. The result stays empty until that program's call
    // returns, which tells an open dialog from a cancelled one.
    struct Macro {
        MacroText source, button, directory, file, target, extension, caption;
        std::optional<short> result;
    };
    auto* call = export_at<ChooseFileCall>(kCopyMoveFileBox);
    ASSERT_NE(call, nullptr);
    // Fills m before the task starts. The task keeps a reference to m, so the Macro must outlive
    // the call, but it copies the call pointer.
    auto run = [&](Macro& m, const char* source, const char* target, const char* caption) {
        m = {macro_text(source), macro_text("&Go"), macro_text(), macro_text(), macro_text(target),
             macro_text(".DOC"), macro_text(caption), std::nullopt};
        EXPECT_NE(system().scheduler().spawn("WORDMAC", 0, 0, [&m, call] {
                      m.result = call(0, m.source.data(), 1, m.button.data(), m.directory.data(), m.file.data(),
                                      m.target.data(), m.extension.data(), m.caption.data());
                  }),
                  0);
        // Gives the new task several turns, so that its dialog is up before it is looked for by
        // caption. The two captions must differ for this to find the right one.
        for (int i = 0; i < 8; ++i) pump();
        return ui::find_by_caption(caption);
    };
    Macro moving, copying;
    const HWND move_dialog = run(moving, "C:\\DOCS\\LETTER.DOC", "C:\\BACKUP", "Move File");
    const HWND copy_dialog = run(copying, "C:\\DOCS\\OLD\\MEMO.DOC", "C:\\DATA", "Copy File");
    ASSERT_NE(move_dialog, 0);
    ASSERT_NE(copy_dialog, 0);

    // The click and text helpers act on dialog_, so pointing it at one window or the other chooses
    // which dialog is driven.
    dialog_ = copy_dialog;
    // The dialog opened last is closed first; the earlier one must come through with its sides and
    // buffers unchanged.
    click_button(kCancel);
    for (int i = 0; i < 8; ++i) pump();
    ASSERT_TRUE(copying.result.has_value());
    EXPECT_EQ(*copying.result, SELBOX_CANCELLED);

    dialog_ = move_dialog;
    EXPECT_EQ(item_text(kSourcePath), "c:\\docs");
    EXPECT_EQ(item_text(kTargetPath), "c:\\backup");
    click_button(kAction);
    for (int i = 0; i < 8; ++i) pump();
    ASSERT_TRUE(moving.result.has_value()) << "the first dialog still ends";
    EXPECT_EQ(*moving.result, SELBOX_CHOSEN);
    EXPECT_EQ(text_of(moving.directory), "C:\\DOCS\\");
    EXPECT_EQ(text_of(moving.file), "letter.doc");
    EXPECT_EQ(text_of(moving.target), "C:\\BACKUP\\");
}

TEST_F(CopyMoveTest, HelpAnswersTwoWithTheOutputsFilled) {
    // Both sides are the same directory on purpose: the action button would refuse this, so a
    // result here shows that Help skips the check.
    ASSERT_NE(open("C:\\DOCS\\LETTER.DOC", "C:\\DOCS"), 0);
    click_button(kHelpButton);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_HELP);
    // No checks: the equal directories are handed back as they are.
    EXPECT_EQ(text_of(source_directory_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(target_), "C:\\DOCS\\");
    EXPECT_EQ(text_of(file_), "letter.doc");
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

}  // namespace
}  // namespace selbox_test
