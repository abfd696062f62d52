// CHOOSEDIRBOX driven as a user would: where it opens, what it hands back,
// the drive list with an empty floppy drive, and the caller's place kept.
#include <filesystem>
#include <functional>


#include "selbox_dialog_support.h"

namespace selbox_test {
namespace {

// Control numbers by which the tests reach into the dialog; they have to agree with the dialog's
// own.
constexpr int kPath = 100;
constexpr int kDirectories = 102;
constexpr int kChoose = 104;
constexpr int kHelpButton = 106;
constexpr int kCancel = 108;
constexpr int kDrives = 110;
constexpr int kFirstLine = 124;
constexpr int kSecondLine = 126;
// Serves twice: as the caption argument of the export and as the title given to start.
constexpr char kCaption[] = "Pick a Folder";

// Runs CHOOSEDIRBOX one call at a time. open starts the call and returns while the dialog is still
// up, so a test works on dialog_ first; the answer in result_ and the output buffers are read once
// finished() is true.
class ChooseDirTest : public SelboxDialogTest {
protected:
    void SetUp() override {
        SelboxDialogTest::SetUp();
        load_selbox();
    }
    HWND open(const std::string& start_directory, const std::string& shown = "") {
        start_ = macro_text(start_directory);
        // A recognisable filling, so that an output the export failed to write would show in the
        // comparison.
        chosen_ = macro_text("untouched");
        shown_ = macro_text(shown);
        first_ = macro_text("Choose where the files go");
        second_ = macro_text("& then press Choose");
        caption_ = macro_text(kCaption);
        auto* call = export_at<ChooseDirCall>(kChooseDirBox);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and open has to
        // return a window.
        EXPECT_NE(call, nullptr);
        // The call is still running when open returns, so the texts it points to are members of
        // the fixture and not locals.
        return start([=, this] {
            return call(0, start_.data(), chosen_.data(), shown_.data(), first_.data(), second_.data(),
                        caption_.data());
        }, kCaption);
    }
    MacroText start_{}, chosen_{}, shown_{}, first_{}, second_{}, caption_{};
};

TEST_F(ChooseDirTest, OpensAtTheStartDirectoryWithTheMacrosTexts) {
    ASSERT_NE(open("C:\\DOCS"), 0);
    EXPECT_EQ(item_text(kPath), "c:\\docs");
    EXPECT_EQ(item_text(kFirstLine), "Choose where the files go");
    // The ampersand comes back as part of the text, just as the macro gave it.
    EXPECT_EQ(item_text(kSecondLine), "& then press Choose");
    EXPECT_EQ(list_items(kDirectories), (std::vector<std::string>{"[..]", "[new]", "[old]"}));
    EXPECT_EQ(combo_selection(kDrives), "[-c-]");
    // Entry 0 is "[..]", so the parent directory is the one selected at the start.
    EXPECT_EQ(SendDlgItemMessage(dialog_, kDirectories, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_, kDirectories));
    click_button(kCancel);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_CANCELLED);
}

// The two outputs differ on purpose: the chosen directory comes in upper case and with a trailing
// backslash, the shown path in lower case and without one below the root.
TEST_F(ChooseDirTest, ChoosingRootAndSubdirectoriesAddsTheBackslashBelowTheRoot) {
    struct Case {
        const char* start;
        const char* into;  // an entry double-clicked first, or null
        const char* chosen;
        const char* shown;
    };
    // "C:\DATA" has more than three characters and gains a backslash. "C:\DOCS" left through
    // "[..]" ends at "C:\", which has three and gains none. The last case starts with a backslash
    // already there and must not get a second.
    const Case cases[] = {
        {"C:\\", nullptr, "C:\\", "c:\\"},
        {"C:\\DATA", nullptr, "C:\\DATA\\", "c:\\data"},
        {"C:\\DOCS", "[old]", "C:\\DOCS\\OLD\\", "c:\\docs\\old"},
        {"C:\\DOCS", "[..]", "C:\\", "c:\\"},
        {"c:\\docs\\", nullptr, "C:\\DOCS\\", "c:\\docs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ASSERT_NE(open(c.start), 0);
        if (c.into) double_click_entry(kDirectories, c.into);
        click_button(kChoose);
        // ASSERT stops the test here, since the next turn would otherwise open a second dialog
        // over an unfinished call.
        ASSERT_TRUE(finished());
        EXPECT_EQ(*result_, SELBOX_CHOSEN);
        EXPECT_EQ(text_of(chosen_), c.chosen);
        EXPECT_EQ(text_of(shown_), c.shown);
        // The macro's task is back where it was.
        EXPECT_EQ(directory_after(), "C:\\WINWORD");
    }
}

TEST_F(ChooseDirTest, TheShownPathOfOneCallOpensTheNext) {
    ASSERT_NE(open("C:\\DOCS"), 0);
    double_click_entry(kDirectories, "[old]");
    click_button(kChoose);
    ASSERT_TRUE(finished());
    // Copied out before the next open, which fills shown_ anew.
    const std::string shown = text_of(shown_);
    EXPECT_EQ(shown, "c:\\docs\\old");

    // An empty shown path opens at the start directory, a given one wins over it.
    ASSERT_NE(open("C:\\DATA", shown), 0);
    EXPECT_EQ(item_text(kPath), "c:\\docs\\old");
    click_button(kCancel);
    ASSERT_TRUE(finished());
    ASSERT_NE(open("C:\\DATA", ""), 0);
    EXPECT_EQ(item_text(kPath), "c:\\data");
    click_button(kCancel);
    ASSERT_TRUE(finished());
}

// Help ends the dialog just as Choose does and differs only in the answer, so a macro can tell
// where the user was and open there again.
TEST_F(ChooseDirTest, HelpAnswersTwoWithTheOutputsFilled) {
    ASSERT_NE(open("C:\\DATA"), 0);
    double_click_entry(kDirectories, "[sub]");
    click_button(kHelpButton);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, SELBOX_HELP);
    EXPECT_EQ(text_of(chosen_), "C:\\DATA\\SUB\\");
    EXPECT_EQ(text_of(shown_), "c:\\data\\sub");
    // The directory was changed inside the dialog, so this shows that Help puts the caller's place
    // back too.
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

// Three ways out that do not touch the Cancel button; each must give the same answer as the
// button.
TEST_F(ChooseDirTest, EscapeAndTheCloseBoxCancel) {
    const std::pair<const char*, std::function<void(HWND)>> ways[] = {
        {"Escape", [](HWND) { ui::press(VK_ESCAPE); }},
        {"Alt+F4", [](HWND) { ui::press(VK_F4, false, false, /*alt=*/true); }},
        {"the system menu's Close", [](HWND dialog) { SendMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        ASSERT_NE(open("C:\\DOCS"), 0);
        close(dialog_);
        pump();
        ASSERT_TRUE(finished());
        EXPECT_EQ(*result_, SELBOX_CANCELLED);
        // The window must be destroyed, not merely hidden.
        EXPECT_FALSE(IsWindow(dialog_));
    }
}

TEST_F(ChooseDirTest, ADialogThatCannotBeCreatedAnswersMinusOne) {
    // open always passes 0 as the owner, so this test makes the call itself.
    constexpr HWND kNoWindow = 0x1234;  // an owner that is no window
    start_ = macro_text("C:\\DOCS");
    auto* call = export_at<ChooseDirCall>(kChooseDirBox);
    ASSERT_NE(call, nullptr);
    // start yields 0 because no dialog window ever appears, yet the call still has to finish with
    // an answer.
    EXPECT_EQ(start([=, this] { return call(kNoWindow, start_.data(), chosen_.data(), shown_.data(), first_.data(),
                                             second_.data(), caption_.data()); },
                    kCaption),
              0);
    ASSERT_TRUE(finished());
    EXPECT_EQ(*result_, -1);
    // The caller's place is kept on this path as well, although no dialog was shown.
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

TEST_F(ChooseDirTest, AnEmptyFloppyDriveLeavesThePreviousDriveSelected) {
    ASSERT_NE(open("C:\\DOCS"), 0);
    // Drive A: is listed even without a disk; if it were not, choosing it below would prove
    // nothing.
    ASSERT_EQ(combo_items(kDrives).front(), "[-a-]");
    const std::vector<std::string> before = list_items(kDirectories);
    choose_drive(kDrives, 'a');
    // The drive list must fall back to C: and not keep showing the drive that was refused.
    EXPECT_EQ(combo_selection(kDrives), "[-c-]");
    EXPECT_EQ(item_text(kPath), "c:\\docs");
    EXPECT_EQ(list_items(kDirectories), before);
    click_button(kChoose);
    ASSERT_TRUE(finished());
    // Choosing afterwards still gives the old directory, so the failed change left nothing behind.
    EXPECT_EQ(text_of(chosen_), "C:\\DOCS\\");
}

TEST_F(ChooseDirTest, AStartOnAnEmptyFloppyDriveOpensWhereTheCallerIs) {
    // Covers the root of an empty drive, a directory on it with a lower-case letter, and another
    // drive that cannot be used. All three open in the caller's own directory, C:\WINWORD.
    for (const char* start : {"A:\\", "a:\\DISK", "Q:\\NOWHERE"}) {
        SCOPED_TRACE(start);
        ASSERT_NE(open(start), 0);
        EXPECT_EQ(item_text(kPath), "c:\\winword");
        EXPECT_EQ(combo_selection(kDrives), "[-c-]");
        click_button(kChoose);
        ASSERT_TRUE(finished());
        EXPECT_EQ(text_of(chosen_), "C:\\WINWORD\\");
    }
}

TEST_F(ChooseDirTest, AFloppyWithADiskIsListedAndChosen) {
    // Creating the folder drive_a is what puts a disk into drive A: for these tests.
    std::filesystem::create_directories(root() / "drive_a" / "DISKDIR");
    ASSERT_NE(open("C:\\DOCS"), 0);
    choose_drive(kDrives, 'a');
    EXPECT_EQ(combo_selection(kDrives), "[-a-]");
    EXPECT_EQ(item_text(kPath), "a:\\");
    // A root has no "[..]" entry, so the subdirectory stands first.
    EXPECT_EQ(list_index(kDirectories, "[diskdir]"), 0);
    click_button(kChoose);
    ASSERT_TRUE(finished());
    // A root has three characters and is handed back without a further backslash.
    EXPECT_EQ(text_of(chosen_), "A:\\");
    // The caller's drive and directory come back.
    EXPECT_EQ(directory_after(), "C:\\WINWORD");
}

}  // namespace
}  // namespace selbox_test
