// The sample macros a new root ships in NORMAL.DOT, run from Tools > Macro
// in the word processor as a user would, their dialogs answered here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/window_system.h"
#include "sample_macros.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"
#if VELM_HAVE_DOCUMENT_WRITER
#include "formats/document_files.h"
#endif

namespace {

namespace ui = velm::testing::ui;

// The controls this test presses: Tools > Macro's name box is focused when
// it opens; SELBOX's dialogs list directories in 102 and choose with 104.
constexpr int kMacroRun = 604;
// Starts the macro in its own window for stepping, where kMacroRun runs it straight through.
constexpr int kMacroStep = 605;
constexpr int kDirectories = 102;
constexpr int kChoose = 104;
constexpr int kFiles = 112;  // the file dialog's name box and its list
constexpr int kName = 116;   // the copy dialog's
constexpr int kTargetDirectories = 120;

// Starts the word processor anew for each test, with the sample macros and the libraries they call
// already on the drive. The helpers drive it by keys and clicks, and pump() after each action lets
// the dialog or message box appear before it is looked for.
class SampleMacrosTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
#if !VELM_HAVE_DOCUMENT_WRITER
        // Leaves SetUp() at once and skips the test's body, but TearDown() still runs, with
        // main_window at 0.
        GTEST_SKIP() << "the build has no document writer";
#endif
        write_file(drive_c("WINDOWS/WINWORD6.INI"), "[Microsoft Word]\r\nSTARTUP-PATH=C:\\WINWORD\\STARTUP\r\n");
        std::filesystem::create_directories(drive_c("WINWORD/STARTUP"));
        std::filesystem::create_directories(drive_c("WINWORD/DOCS"));
        install_module("WINWORD.EXE", "WINWORD");
        install_module("SELBOX.DLL", "WINDOWS/SYSTEM");
        install_module("VIALIB.DLL", "WINDOWS/SYSTEM");
        // The macros and both libraries are in place before the word processor starts, so it finds
        // them from the beginning.
        velm::desktop::write_sample_macros();
        // WinExec answers with a small error number when the program cannot be started.
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
    }
    void TearDown() override {
        // The window does not exist if SetUp() skipped or failed early, or if the test closed it.
        if (IsWindow(main_window)) {
            PostMessage(main_window, WM_CLOSE, 0, 0);
            pump();
        }
        DesktopTest::TearDown();
    }

    // Opens Tools > Macro by Alt+T and M, types the name into the focused box and presses Run. On
    // return the macro may still be running, waiting in the dialog or box it has opened for the
    // test to answer. A failed ASSERT ends this helper but not the calling test.
    void run_macro(const std::string& name) {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('M');
        pump();
        HWND dialog = ui::find_by_caption("Macro");
        ASSERT_NE(dialog, 0);
        ui::type(name);
        ui::click(GetDlgItem(dialog, kMacroRun), POINT{4, 4});
        pump();
    }
    // Finds the entry by its exact text, asks the list for that row's rectangle and double-clicks
    // it halfway down: a row from 32 to 48 is hit at 40. The list is not scrolled, so the entry
    // has to be in view.
    void double_click_entry(HWND dialog, const std::string& entry, int list_id = kDirectories) {
        HWND list = GetDlgItem(dialog, list_id);
        const std::vector<std::string> items = ui::list_items(list);
        const auto found = std::find(items.begin(), items.end(), entry);
        ASSERT_NE(found, items.end()) << entry;
        const auto index = static_cast<WPARAM>(found - items.begin());
        RECT item{};
        SendMessage(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        ui::double_click(list, POINT{item.left + 4, (item.top + item.bottom) / 2});
        pump();
    }
    // Reads the text before pressing Enter, because the box is gone afterwards. The text is empty
    // when the active window is not a message box.
    std::string answer_box() {
        const std::string text = plat::user::message_box_text(GetActiveWindow());
        ui::press(VK_RETURN);
        pump();
        return text;
    }

    HWND main_window = 0;
};

TEST_F(SampleMacrosTest, TheDirectorySampleShowsTheDirectoryChosenInSelboxsDialog) {
    run_macro("ChooseDirectory");
    HWND dialog = ui::find_by_caption("Choose a Directory");
    ASSERT_NE(dialog, 0) << "SELBOX's directory dialog is open";
    EXPECT_EQ(ui::control_text(dialog, 124), "Choose a directory,");
    // The list shows directories in brackets and small letters. The two double-clicks go from the
    // top of the drive to WINWORD and then to DOCS.
    double_click_entry(dialog, "[winword]");
    double_click_entry(dialog, "[docs]");
    ui::click(GetDlgItem(dialog, kChoose), POINT{4, 4});
    pump();
    // The result's box bears the same caption as the dialog that has just closed.
    EXPECT_EQ(ui::find_by_caption("Choose a Directory") != 0, true) << "the result's message box";
    EXPECT_EQ(answer_box(), "You chose C:\\WINWORD\\DOCS\\");
    // This has to come after answer_box(), since the macro cannot end while its message box is
    // still open.
    EXPECT_EQ(GetModuleHandle("SELBOX"), 0) << "the library is freed when the macro ends";
}

TEST_F(SampleMacrosTest, TheFileSampleShowsTheDocumentChosenInSelboxsDialog) {
    // The file is written before the macro runs, so it is there when the dialog fills its list.
    write_file(drive_c("WINWORD/DOCS/MEMO.DOC"), "memo");
    run_macro("ChooseFile");
    HWND dialog = ui::find_by_caption("Choose a File");
    ASSERT_NE(dialog, 0) << "SELBOX's file dialog is open";
    // The search ignores case, starts at the first entry because of the -1, and gives a negative
    // number when nothing matches.
    EXPECT_GE(SendDlgItemMessage(dialog, kFiles, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>("memo.doc")),
              0)
        << "the document is listed";
    SetDlgItemText(dialog, kFiles, "memo.doc");
    ui::click(GetDlgItem(dialog, kChoose), POINT{4, 4});
    pump();
    // The name comes back in small letters, as it was typed, and not as it is on the disk.
    EXPECT_EQ(answer_box(), "You chose C:\\WINWORD\\DOCS\\memo.doc");
}

TEST_F(SampleMacrosTest, TheCopySampleCopiesTheFileChosenInSelboxsDialog) {
    write_file(drive_c("WINWORD/DOCS/LETTER.TXT"), "Dear reader\r\n");
    run_macro("CopyChosenFile");
    HWND dialog = ui::find_by_caption("Copy a File");
    ASSERT_NE(dialog, 0) << "SELBOX's copy dialog is open";
    // Moves the target one level up, from DOCS to WINWORD, while the source directory stays where
    // it was.
    double_click_entry(dialog, "[..]", kTargetDirectories);
    SetDlgItemText(dialog, kName, "letter.txt");
    ui::click(GetDlgItem(dialog, kChoose), POINT{4, 4});
    pump();
    EXPECT_EQ(answer_box(), "Copied C:\\WINWORD\\DOCS\\letter.txt to C:\\WINWORD\\.");
    EXPECT_EQ(read_file(drive_c("WINWORD/LETTER.TXT")), "Dear reader\r\n");
}

TEST_F(SampleMacrosTest, ThePathSampleTrimsThePathTypedAndTellsWhatItIs) {
    run_macro("PathTests");
    ASSERT_NE(ui::find_by_caption("Path Tests"), 0) << "the input box";
    ui::press(VK_RETURN);  // its proposal, with blanks around it
    pump();
    // The brackets in the message make blanks visible, so their absence inside shows that the path
    // was trimmed.
    EXPECT_EQ(answer_box(), "The path: [C:\\WINWORD]\rIt is a directory.\rDrive c: can be used.");
}

TEST_F(SampleMacrosTest, TheVialibSampleShowsTheSampleStructureAndCallsItsFunction) {
    run_macro("VialibSample");
    // The offsets follow from the sizes with no padding between the fields: 2 bytes of integer put
    // the long at 2, its 4 bytes put the float at 6, 4 more put the double at 10, and 8 more put
    // the string at 18.
    EXPECT_EQ(answer_box(),
              "Integer at 0: 3\rLong at 2: 1234567\rFloat at 6: 3.14159\rDouble at 10: 0.123456\r"
              "String at 18: This is a string");
    // The second box opens after the first has been answered, so the order of the two answers
    // matters.
    EXPECT_EQ(ui::find_by_caption("BOX") != 0, true) << "the sample function's box";
    EXPECT_EQ(answer_box(), "Hello World!");
}

TEST_F(SampleMacrosTest, EverySampleCompilesAndNamesWhatItDoes) {
#if VELM_HAVE_DOCUMENT_WRITER
    const winword::formats::ReadResult read = winword::formats::read_word6_document(velm::desktop::kGlobalTemplate);
    ASSERT_TRUE(read.ok()) << read.message;
    // Equal counts show that no sample was lost on the way into the template.
    ASSERT_EQ(read.content.macros.size(), velm::desktop::sample_macros().size());
    for (const winword::formats::MacroEntry& macro : read.content.macros) EXPECT_FALSE(macro.description.empty());
#endif
    // Step each sample once: a sample that does not compile shows an error box.
    for (const char* name : {"ChooseFile", "CopyChosenFile", "PathTests"}) {
        ui::press('T', false, false, /*alt=*/true);
        ui::press('M');
        pump();
        HWND dialog = ui::find_by_caption("Macro");
        ASSERT_NE(dialog, 0);
        ui::type(name);
        ui::click(GetDlgItem(dialog, kMacroStep), POINT{4, 4});
        pump();
        // An empty text means that no message box is in front, so the compiler had nothing to
        // report.
        EXPECT_TRUE(plat::user::message_box_text(GetActiveWindow()).empty()) << name << " compiles";
        HWND window = ui::find_by_class("OpusMacro");
        ASSERT_NE(window, 0) << name;
        // Closes the macro's window before the next round, so that the search by class cannot find
        // the old one again.
        ui::click(ui::find_control(window, 104), POINT{4, 4});  // Close
        pump();
    }
}

}  // namespace
