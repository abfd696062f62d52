// The program manager as a user meets it: it starts the suite with the
// word processor active, starts programs again from its icons and Run...,
// shows the task list, changes the disk in drive A:, and closing it ends
// the session once every program has agreed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/screen.h"
#include "platform/window_system.h"
#include "program_manager.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

namespace fs = std::filesystem;
namespace ui = velm::testing::ui;

constexpr const char* kWord = "C:\\WINWORD\\WINWORD.EXE";
constexpr const char* kTamsel = "C:\\TAMSEL\\TAMSEL.EXE";
// The splash of the break reminder stays this long.
constexpr DWORD kSplashMs = 3000;

// This fixture installs both programs and makes a folder to serve as the disk, but leaves the
// program manager unstarted. Each test calls start() itself, because the programs to begin with
// differ from test to test.
class ProgramManagerTest : public velm::testing::DesktopTest {
protected:
    plat::gdi::ScreenMode screen_mode() const override { return {800, 600, 8}; }

    void SetUp() override {
        DesktopTest::SetUp();
        install_module("WINWORD.EXE", "WINWORD");
        install_module("TAMSEL.EXE", "TAMSEL");
        install_module("TAMHOOK2.DLL", "TAMSEL");
        // The folder exists from here on but is not in drive A: yet. start() merely passes its
        // path on, and a test has to insert the disk through the menu.
        floppy_ = root() / "floppy";
        fs::create_directories(floppy_);
        write_file(floppy_ / "LETTER.TXT", "on the disk");
    }
    void TearDown() override {
        // Whatever was typed is not asked about.
        plat::user::end_session_unasked();
        // Lets the windows deal with the end of the session before the base fixture is torn down.
        pump();
        DesktopTest::TearDown();
    }

    // Starts the program manager and finds its window, which the other helpers and the tests use
    // through shell_. The order of the two icons fixes the numbers item_point() takes: Word is 0
    // and Tamsel Lite is 1. The ASSERT returns from this helper alone, so after a failure here the
    // rest of the test still runs.
    void start(std::vector<std::string> startup = {}) {
        start_program_manager({root(), floppy_, {{"Word", kWord}, {"Tamsel Lite", kTamsel}}, std::move(startup)});
        pump();
        shell_ = FindWindow(kProgramManagerClass, nullptr);
        ASSERT_NE(shell_, 0);
    }

    // Walks the top-level windows from the front of the z-order to the back and keeps that order
    // in the result, which is empty when no window matches. Class names are compared exactly, case
    // included.
    static std::vector<HWND> windows_of_class(const char* name) {
        std::vector<HWND> found;
        for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT)) {
            char class_name[32] = "";
            GetClassName(top, class_name, sizeof class_name);
            if (std::string(class_name) == name) found.push_back(top);
        }
        return found;
    }
    static std::string class_of(HWND window) {
        char name[32] = "";
        GetClassName(window, name, sizeof name);
        return name;
    }
    // The centre of item `n` (Word, Tamsel Lite, Run...) in client coordinates.
    static POINT item_point(int n) { return {4 + 76 * (n % 2) + 38, 4 + 68 * (n / 2) + 20}; }
    // Opens a menu with Alt and its letter, then picks a command by its letter. The shell is made
    // active first because keys go to the active window, which may be a program started earlier.
    void choose_command(char menu, char item) {
        SetActiveWindow(shell_);
        ui::press(menu, false, false, /*alt=*/true);
        ui::press(item);
        pump();
    }

    fs::path floppy_;
    HWND shell_ = 0;
};

TEST_F(ProgramManagerTest, TheSuiteStartsWithTheWordProcessorActiveAndTypingGoesIntoIt) {
    start({kWord, kTamsel});
    // Waits until the splash is over, so that the check sees which window holds the keys once the
    // start has settled.
    advance(kSplashMs);
    const HWND active = GetActiveWindow();
    ASSERT_EQ(class_of(active), "OpusApp") << "the break reminder's icon has not taken the keys";
    ui::type("First words");
    pump();
    char text[64] = "";
    // The expected text ends in \r although Enter was not pressed: the document's last paragraph
    // carries its mark.
    GetWindowText(ui::find_control(active, 1), text, sizeof text);
    EXPECT_STREQ(text, "First words\r");
    std::filesystem::create_directories(screenshot_folder());
    EXPECT_TRUE(plat::gdi::save_screen_png(screenshot_folder() / "desktop_with_the_program_manager.png"));
}

TEST_F(ProgramManagerTest, ItsIconsStartTheirProgramsByADoubleClickOrEnter) {
    start();
    ASSERT_TRUE(windows_of_class("OpusApp").empty());
    // Item 0 lies at 4 + 38 = 42 across and 4 + 20 = 24 down.
    ui::double_click(shell_, item_point(0));
    pump();
    EXPECT_EQ(windows_of_class("OpusApp").size(), 1u) << "the word processor started again";
    // Lets the double-click time run out, so that the next click counts as a fresh single click.
    // That click selects item 1, at 4 + 76 + 38 = 118 across, and Enter then starts it.
    advance(GetDoubleClickTime());
    ui::click(shell_, item_point(1));
    ui::press(VK_RETURN);
    pump();
    EXPECT_EQ(windows_of_class("TamslClass").size(), 1u);
}

TEST_F(ProgramManagerTest, RunStartsAProgramByItsPathAndSaysWhyOneCannotStart) {
    start();
    choose_command('F', 'R');
    HWND run = FindWindow(nullptr, "Run");
    ASSERT_NE(run, 0);
    SetDlgItemText(run, 100, "C:\\NOWHERE\\NONE.EXE");
    ui::press(VK_RETURN);
    pump();
    // The message box is active now, in front of the Run dialog; the next Enter answers the box
    // and not the dialog.
    const std::string said = plat::user::message_box_text(GetActiveWindow());
    EXPECT_EQ(said, "Cannot run C:\\NOWHERE\\NONE.EXE.\nThe file was not found.");
    ui::press(VK_RETURN);
    pump();
    ASSERT_TRUE(IsWindow(run)) << "the command can be mended";
    SetDlgItemText(run, 100, kWord);
    ui::press(VK_RETURN);
    pump();
    EXPECT_FALSE(IsWindow(run));
    EXPECT_EQ(windows_of_class("OpusApp").size(), 1u);
}

TEST_F(ProgramManagerTest, ClosingItEndsTheSessionOnlyWhenEveryProgramAgrees) {
    start({kWord});
    HWND word = windows_of_class("OpusApp").at(0);
    ui::type("Unsaved");
    pump();
    // The message is posted, not sent, so this call returns at once and the question about saving
    // comes up inside pump(), where the test can answer it.
    PostMessage(shell_, WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
    EXPECT_EQ(plat::user::message_box_text(GetActiveWindow()), "Do you want to save changes to Document1?");
    ui::press(VK_ESCAPE);  // Cancel
    pump();
    EXPECT_FALSE(plat::user::session_ended());
    // One refusal keeps everything open, the program manager as well as the program that refused.
    EXPECT_TRUE(IsWindow(shell_) && IsWindow(word));
    PostMessage(shell_, WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
    ui::press('N');  // do not save
    pump();
    EXPECT_TRUE(plat::user::session_ended());
}

TEST_F(ProgramManagerTest, TheTaskListSwitchesToAWindowAndEndsATask) {
    start({kWord});
    HWND word = windows_of_class("OpusApp").at(0);
    // Minimizing first means that Switch To has to restore the window as well as activate it.
    ShowWindow(word, SW_MINIMIZE);
    pump();
    ui::press(VK_ESCAPE, false, /*control=*/true);
    pump();
    HWND list = FindWindow(nullptr, "Task List");
    ASSERT_NE(list, 0);
    EXPECT_EQ(ui::list_items(GetDlgItem(list, 100)), (std::vector<std::string>{"VELM Programs", "Word - Document1"}));
    // Row 1 is Word's, as the list compared above shows.
    SendDlgItemMessage(list, 100, LB_SETCURSEL, 1, 0);
    ui::press(VK_RETURN);  // Switch To
    pump();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_FALSE(IsIconic(word)) << "an icon is opened";
    EXPECT_EQ(GetActiveWindow(), word);

    // End Task asks the program to close, as its own Close does.
    ui::press(VK_ESCAPE, false, true);
    pump();
    list = FindWindow(nullptr, "Task List");
    ASSERT_NE(list, 0);
    // The row is looked up by its text this time, because the switch may have changed the order. A
    // start index of -1 searches from the first row, and a negative result means that the text is
    // not listed.
    const LRESULT at = SendDlgItemMessage(list, 100, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>("Word - Document1"));
    ASSERT_GE(at, 0);
    SendDlgItemMessage(list, 100, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
    ui::press('E', false, false, /*alt=*/true);
    pump();
    EXPECT_FALSE(IsWindow(word));
}

TEST_F(ProgramManagerTest, TheDiskMenuPutsTheFolderInDriveAAndTakesItOut) {
    start();
    // Looks at drive A: as a program would, by its DOS path. The path may have no host file behind
    // it at all, so that is tested before the file is looked for.
    auto letter_readable = [] {
        const auto host = plat::dos::host_path("A:\\LETTER.TXT");
        return host && fs::exists(*host);
    };
    HMENU disk = GetSubMenu(GetMenu(shell_), 1);
    // Returns whether the first and second commands of the Disk menu can be chosen. The shell is
    // sent the message that announces an opening menu, since that is when it brings the grayed
    // states up to date; reading them without it could give the states of an earlier opening.
    auto offered = [&] {
        SendMessage(shell_, WM_INITMENUPOPUP, disk, 1);
        return std::pair{!(GetMenuState(disk, 0, MF_BYPOSITION) & MF_GRAYED),
                         !(GetMenuState(disk, 1, MF_BYPOSITION) & MF_GRAYED)};
    };
    EXPECT_EQ(offered(), (std::pair{true, false}));
    EXPECT_FALSE(letter_readable());
    choose_command('D', 'I');
    EXPECT_TRUE(letter_readable());
    EXPECT_EQ(offered(), (std::pair{false, true}));
    choose_command('D', 'E');
    EXPECT_FALSE(letter_readable());
    EXPECT_TRUE(fs::exists(floppy_ / "LETTER.TXT")) << "ejecting never takes the files";
}

}  // namespace
}  // namespace velm::desktop
