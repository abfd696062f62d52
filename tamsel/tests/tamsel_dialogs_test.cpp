// TAMSEL's dialogs as the user meets them: F1, the refusals of the options
// dialog, Browse, the fatal timer error, a second copy bringing the first
// forward, the icon's double click, the capture, the input that counts.
#include "tamsel_desktop.h"

#include <vector>

#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"
#include "testing/reference_picture.h"

namespace {

using namespace tamsel_test;

// Plays a user's session with the running program: it presses keys, clicks, fills in edits and
// moves the simulated time, then looks at windows, focus, help requests, played sounds and the INI
// file. Settings that a test needs are written before start(), so that the program finds them when
// it loads. Dialog commands are posted and followed by bounded pumping, because the dialogs run
// their own loops. Tests of the reminder count in ticks of 10 seconds, and the first tick starts
// the period, so a 20 minute interval falls due at 20:10.
constexpr int IDC_WAVE_FILE = 1008;
constexpr int IDC_BROWSE = 1010;
constexpr int IDC_INTERVAL = 1021;
constexpr int IDC_BREAK_LENGTH = 1022;
constexpr int IDC_RESULT = 1025;
constexpr const char* kAppTitle = "Tamsel Lite";

void click_button(HWND dialog, int id) {
    // Has the form of a button's own notification, with its handle and BN_CLICKED in lParam.
    // Posting returns at once, even when the command opens a modal dialog.
    PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(GetDlgItem(dialog, id), BN_CLICKED));
}

TEST_F(TamselOptions, FOneOpensTheHelpFileFromTheOptionsAndTheAboutBox) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    // The record outlives single key presses, so it is emptied to let the counts below start from
    // zero.
    plat::user::clear_help_requests();
    ui::press(VK_F1);
    for (int i = 0; i < kRounds && plat::user::help_requests().empty(); ++i) pump();
    ASSERT_EQ(plat::user::help_requests().size(), 1u);
    EXPECT_EQ(plat::user::help_requests()[0].file, "C:\\TAMSEL\\TAMSEL.HLP");
    EXPECT_TRUE(IsWindow(dialog));

    click_button(dialog, 1011);
    HWND about = other_window_called("About Box");
    ASSERT_NE(about, 0);
    ui::press(VK_F1);
    for (int i = 0; i < kRounds && plat::user::help_requests().size() < 2; ++i) pump();
    ASSERT_EQ(plat::user::help_requests().size(), 2u);
    EXPECT_EQ(plat::user::help_requests()[1].command, static_cast<UINT>(HELP_INDEX));
    close(about, IDOK);
    close(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(plat::user::help_requests().size(), 2u);  // one request per press
}

TEST_F(TamselOptions, AHeldFOneAsksForHelpOnce) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    plat::user::clear_help_requests();
    // Three key-down messages with no release between them are what a held key produces.
    for (int repeat = 0; repeat < 3; ++repeat) ui::key_down(VK_F1);  // the key repeats while held
    ui::key_up(VK_F1);
    // All the rounds are pumped without an early exit, since a second request could only show
    // itself by arriving late.
    for (int i = 0; i < kRounds; ++i) pump();
    EXPECT_EQ(plat::user::help_requests().size(), 1u);
    close(dialog, IDCANCEL);
}

TEST_F(TamselOptions, TheAboutBoxIsModalOverTheOptionsAndThereIsOnlyOne) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    click_button(dialog, 1011);
    HWND about = other_window_called("About Box");
    ASSERT_NE(about, 0);
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "the options wait for the about box";
    // Asked for again all the same (a command posted to the dialog), the open box comes forward.
    click_button(dialog, 1011);
    for (int i = 0; i < kRounds; ++i) pump();
    int about_boxes = 0;
    // Counts visible top-level windows by caption; FindWindow would stop at the first and could
    // not reveal a second box.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char caption[32] = "";
        GetWindowText(w, caption, sizeof caption);
        if (IsWindowVisible(w) && std::string(caption) == "About Box") ++about_boxes;
    }
    EXPECT_EQ(about_boxes, 1);
    EXPECT_EQ(GetActiveWindow(), about);
    close(about, IDOK);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    close(dialog, IDCANCEL);
}

TEST_F(TamselOptions, FOneOnTheIconOpensTheHelpFileAndRemovesTheSplash) {
    start();
    ASSERT_NE(FindWindow("#32770", nullptr), 0);  // the splash
    plat::user::clear_help_requests();
    ui::press(VK_F1);
    for (int i = 0; i < kRounds && plat::user::help_requests().empty(); ++i) pump();
    EXPECT_EQ(plat::user::help_requests().size(), 1u);
    EXPECT_EQ(FindWindow("#32770", nullptr), 0);
    // With the splash gone the icon itself is made active, so the second press tests F1 arriving
    // there.
    SetActiveWindow(main_);
    pump();
    ui::press(VK_F1);
    for (int i = 0; i < kRounds && plat::user::help_requests().size() < 2; ++i) pump();
    ASSERT_EQ(plat::user::help_requests().size(), 2u);
    EXPECT_EQ(plat::user::help_requests()[1].file, "C:\\TAMSEL\\TAMSEL.HLP");
}

TEST_F(TamselOptions, RefusalsSayWhatIsWrongAndPutTheFocusOnTheRefusedEdit) {
    struct Case {
        const char* interval;
        const char* length;
        std::string wave;
        std::string message;
        int focus;  // 0: the focus is not checked (CheckTimes' refusals)
    };
    // Three characters of "C:\" and 253 letters make 256, one more than the edit accepts.
    const std::string long_wave = "C:\\" + std::string(253, 'W');  // 256 characters
    // Each row has a single fault. The last two use numbers within their ranges, so they get past
    // the edits' own checks and reach the comparison of the two times.
    const Case kCases[] = {
        {"abc", "3", kDefaultWave, "Please enter an integer.", IDC_INTERVAL},
        {"0", "3", kDefaultWave, "Please enter an integer between 2 and 600.", IDC_INTERVAL},
        {"601", "3", kDefaultWave, "Please enter an integer between 2 and 600.", IDC_INTERVAL},
        {"20", "0", kDefaultWave, "Please enter an integer between 1 and 600.", IDC_BREAK_LENGTH},
        {"20", "", kDefaultWave, "Please enter an integer.", IDC_BREAK_LENGTH},
        {"20", "3", long_wave, "Please enter no more than 255 characters.", IDC_WAVE_FILE},
        {"10", "10", kDefaultWave,
         "You cannot set the break length equal to the interval between breaks. This would mean that you are "
         "constantly on a break. Please increase the interval between breaks.",
         0},
        {"3", "5", kDefaultWave,
         "You cannot set the break length greater than the interval between breaks. This would mean that you want to "
         "take break longer than than the time between breaks.  Please make the interval between breaks greater.",
         0},
    };
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    for (const Case& c : kCases) {
        // The same dialog serves all the rows, so all three edits are set each time and nothing is
        // left over from the row before.
        SetDlgItemText(dialog, IDC_INTERVAL, c.interval);
        SetDlgItemText(dialog, IDC_BREAK_LENGTH, c.length);
        SetDlgItemText(dialog, IDC_WAVE_FILE, c.wave.c_str());
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        // The message box carries the program's title; it must be closed before the next row, as
        // the dialog waits for it.
        HWND box = other_window_called(kAppTitle);
        ASSERT_NE(box, 0) << c.message;
        EXPECT_EQ(plat::user::message_box_text(box), c.message);
        close(box, IDOK);
        EXPECT_TRUE(IsWindow(dialog)) << c.message;
        if (c.focus != 0) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.focus)) << c.message;
        }
    }
    close(dialog, IDCANCEL);
    // Neither a refused OK nor Cancel may save, so no file has appeared after all the rows.
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINDOWS/TAMSEL.INI")));
}

class TamselBrowse : public TamselOptions {
protected:
    HWND open_browse(HWND options) {
        click_button(options, IDC_BROWSE);
        return other_window_called("Open");
    }
};

TEST_F(TamselBrowse, AChosenWaveFileGoesIntoTheEditAndTheSentence) {
    // Four bytes are enough, as the file is only listed and chosen here, not played.
    write_file(drive_c("SOUNDS/CHIME.WAV"), "RIFF");
    // DING.WAV does not exist. Its directory alone matters, as the place where Browse should open.
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nWaveFile=C:\\SOUNDS\\DING.WAV\r\n");
    start();
    HWND options = open_options();
    ASSERT_NE(options, 0);
    HWND browse = open_browse(options);
    ASSERT_NE(browse, 0);
    // It starts in the directory of the file in the edit, showing wave files.
    char name[64] = {};
    GetDlgItemText(browse, edt1, name, sizeof name);
    EXPECT_STREQ(name, "*.wav");
    // Searching from -1 covers the list from its first entry. The result 0 means that chime.wav is
    // found there and stands first.
    EXPECT_EQ(SendDlgItemMessage(browse, lst1, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>("chime.wav")),
              0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(browse, chx1)));  // no read-only box
    SetDlgItemText(browse, edt1, "CHIME.WAV");
    close(browse, IDOK);
    EXPECT_FALSE(IsWindow(browse));
    // Lets the options dialog take over the chosen name and renew its sentence before the two are
    // read.
    pump();
    // The file dialog hands back the full path in lower case.
    EXPECT_EQ(text_of(options, IDC_WAVE_FILE), "c:\\sounds\\chime.wav");
    EXPECT_EQ(text_of(options, IDC_RESULT).rfind("The sound chime.wav will be played", 0), 0u);
    close(options, IDOK);
    EXPECT_NE(read_file(drive_c("WINDOWS/TAMSEL.INI")).find("WaveFile=c:\\sounds\\chime.wav"), std::string::npos);
}

TEST_F(TamselBrowse, CancellingChangesNothing) {
    start();
    HWND options = open_options();
    ASSERT_NE(options, 0);
    HWND browse = open_browse(options);
    ASSERT_NE(browse, 0);
    close(browse, IDCANCEL);
    EXPECT_FALSE(IsWindow(browse));
    // With no INI file the edit held the default wave, and it must still do so.
    EXPECT_EQ(text_of(options, IDC_WAVE_FILE), kDefaultWave);
    close(options, IDCANCEL);
}

TEST_F(TamselProgram, WithoutATimerItSaysSoAndEnds) {
    // Every timer the system has is taken.
    make_typing_window();
    std::vector<UINT> taken;
    // SetTimer returns 0 once no timer is left, which ends the loop. The ids are kept so that they
    // can be given back at the end.
    for (UINT id = 1; SetTimer(typing_, id, 60'000, nullptr) != 0; ++id) taken.push_back(id);
    ASSERT_FALSE(taken.empty());
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    HWND fatal = 0;
    // start() is not used here; the error dialog is awaited by its caption, with a pump after each
    // look.
    for (int i = 0; i < 40 && fatal == 0; ++i, pump()) fatal = FindWindow(nullptr, "Fatal Error in Tamsel");
    ASSERT_NE(fatal, 0);
    // The dialog's owner is the program's main window. Storing it in main_ lets TearDown close the
    // program if the test stops early.
    main_ = GetParent(fatal);
    char owner_class[32] = {};
    GetClassName(main_, owner_class, sizeof owner_class);
    EXPECT_STREQ(owner_class, "TamslClass");
    std::vector<std::string> texts;
    // Collects the texts of the children in window order, so the comparison below fixes both the
    // wording and the order of the controls.
    for (HWND child = GetWindow(fatal, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256] = {};
        GetWindowText(child, text, sizeof text);
        texts.emplace_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Tamsel was unable to start because a Windows timer could not be created.  Tamsel relies on "
                         "the use of a Windows timer.",
                         "Please close one or more applications which use a timer (for instance, a clock program) and "
                         "try restarting Tamsel.",
                         "Exit Tamsel"}));
    // Taken while the error is still showing, so that the count must drop once the program has
    // really ended and not merely closed its windows.
    const std::size_t tasks = system().scheduler().tasks().size();
    ui::press(VK_RETURN);
    for (int i = 0; i < 40 && IsWindow(main_); ++i) pump();
    settle();
    EXPECT_FALSE(IsWindow(fatal));
    EXPECT_FALSE(IsWindow(main_));
    EXPECT_LT(system().scheduler().tasks().size(), tasks);
    for (UINT id : taken) KillTimer(typing_, id);
}

// Lets a started copy run until it has ended again.
void wait_for_tasks(std::size_t count) {
    constexpr int kRounds = 40;
    for (int i = 0; i < kRounds && plat::system().scheduler().tasks().size() > count; ++i) ui::pump();
}

// The first top-level window in the order on the screen.
HWND topmost_window() { return GetWindow(GetDesktopWindow(), GW_CHILD); }

TEST_F(TamselOptions, ASecondCopyBringsTheFirstAndItsOpenDialogForwardAndEnds) {
    start();
    advance(3000 + kTickMs);  // the splash has gone
    make_typing_window();
    ASSERT_EQ(topmost_window(), typing_);
    // The number of tasks with one copy running. The second copy has ended when the count is back
    // to this.
    const std::size_t tasks = system().scheduler().tasks().size();
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    wait_for_tasks(tasks);
    EXPECT_EQ(topmost_window(), main_);
    EXPECT_EQ(system().scheduler().tasks().size(), tasks);

    HWND options = open_options();
    ASSERT_NE(options, 0);
    // The typing window covers the program again, otherwise the dialog would already be on top and
    // the second start would prove nothing.
    BringWindowToTop(typing_);
    pump();
    ASSERT_EQ(topmost_window(), typing_);
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    wait_for_tasks(tasks);
    // With a dialog open it is the dialog that must be in front, not the icon that owns the first
    // half of this test.
    EXPECT_EQ(topmost_window(), options);
    EXPECT_EQ(system().scheduler().tasks().size(), tasks);
    EXPECT_EQ(FindWindow("TamslClass", nullptr), main_);
    close(options, IDCANCEL);
}

TEST_F(TamselOptions, DoubleClickingTheIconOpensTheOptionsAndLeavesTheIcon) {
    start();
    advance(3000 + kTickMs);
    RECT icon{};
    GetWindowRect(main_, &icon);
    const POINT middle{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2};
    // Two clicks at the same spot with no advance() between them count as a double click.
    ui::click_screen(middle);
    ui::click_screen(middle);
    HWND options = 0;
    for (int i = 0; i < kRounds && (options = FindWindow(nullptr, kOptionsCaption)) == 0; ++i) pump();
    ASSERT_NE(options, 0);
    EXPECT_TRUE(IsIconic(main_));
    close(options, IDCANCEL);
    EXPECT_TRUE(IsIconic(main_));
}

TEST_F(TamselProgram, AReminderDialogWaitsWhileAWindowHoldsTheMouseCapture) {
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
    start();
    make_typing_window();
    // The capture is set after start() and before any tick, so it is held when the break falls
    // due.
    SetCapture(typing_);  // a drag in progress
    // Runs to 20:30. The reminder is due at 20:10, so it is held back at that tick and at the two
    // after it.
    work_for(20 * 60 * 1000 + 3 * kTickMs, true);
    EXPECT_EQ(FindWindow(nullptr, "Tamsel"), 0);
    ReleaseCapture();
    // One more tick is enough: a reminder held back is tried again at the next tick and does not
    // wait for another period.
    work_for(kTickMs, true);
    HWND reminder = FindWindow(nullptr, "Tamsel");
    ASSERT_NE(reminder, 0);
    PostMessage(reminder, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 40 && IsWindow(reminder); ++i) pump();
    EXPECT_FALSE(IsWindow(reminder));
}

// Input of any kind, to a window of another program, keeps the user at
// work; a rest of 30 seconds when the break falls due puts the reminder off.
enum class Input { Keys, MovesOverAnotherWindow, Clicks };

// Runs one scenario for several kinds of input, chosen by the test parameter. Keys go to whichever
// window has the focus, while moves and clicks are aimed at the typing window, which belongs to
// the test and not to the program.
class TamselInput : public TamselProgram, public ::testing::WithParamInterface<Input> {
protected:
    // Ticks of the timer with one input of the kind before each.
    void work(DWORD ms) {
        for (DWORD done = 0; done < ms; done += kTickMs, ++step_) {
            // Alternates between 0 and 20, so that each move really changes the position. step_
            // goes on counting from one work() call to the next, which keeps the alternation
            // across them.
            const int offset = step_ % 2 * 20;
            switch (GetParam()) {
            case Input::Keys: ui::press('A'); break;
            case Input::MovesOverAnotherWindow: ui::move_to(typing_, {40 + offset, 40 + offset}); break;
            case Input::Clicks: ui::click(typing_, {20 + offset, 20}); break;
            }
            // The input is handled before the time moves, so it counts as earlier than the tick.
            pump();
            advance(kTickMs);
        }
    }
    int step_ = 0;
};

TEST_P(TamselInput, CountsAsWorkAndARestWhenTheBreakFallsDuePutsTheReminderOff) {
    start();
    make_typing_window();
    work(19 * 60 * 1000);  // busy up to 19:00; the break is due at 20:10
    // From 19:00 to 20:10 without input, which is more than the 30 seconds of rest that put a
    // reminder off.
    advance(70'000);       // resting for 70 seconds over the due moment
    EXPECT_EQ(times_played(kDefaultWave), 0u);
    // A tick at 20:20 with the user back at work: the reminder must not come the moment the rest
    // is over.
    work(kTickMs);
    EXPECT_EQ(times_played(kDefaultWave), 0u);  // put off by the rest
    // Ends at 24:20. The postponed reminder has come by then, and a further period of 20 minutes
    // cannot have passed, so the count is exactly one.
    work(4 * 60 * 1000);
    EXPECT_EQ(times_played(kDefaultWave), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TamselInput,
                         ::testing::Values(Input::Keys, Input::MovesOverAnotherWindow, Input::Clicks));

// The two dialogs a user sees most look as their reference pictures; the
// screenshots stay in the test folder for a look by eye.
TEST_F(TamselOptions, TheOptionsAndTheReminderLookAsInTheirReferences) {
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
    start();
    advance(3000 + kTickMs);
    HWND options = open_options();
    ASSERT_NE(options, 0);
    // CheckRadioButton only moves the mark. The command posted next makes the dialog respond to
    // the choice as it would to a click.
    CheckRadioButton(options, 1100, 1102, 1100);
    click_button(options, 1100);
    for (int i = 0; i < 10; ++i) pump();
    std::filesystem::create_directories(screenshot_folder());
    // Saved before the comparison, so the picture is there to look at when the two differ.
    EXPECT_TRUE(plat::gdi::save_screen_png(screenshot_folder() / "tamsel_options.png"));
    velm::testing::expect_screen_like_reference("tamsel/tests/ref/tamsel_options.png");
    // Cancelling matters for the second half: the sound chosen above is dropped and the file's
    // PlaySoundType=1 still brings the reminder as a dialog.
    close(options, IDCANCEL);

    make_typing_window();
    work_for(20 * 60 * 1000 + kTickMs, true);
    HWND reminder = FindWindow(nullptr, "Tamsel");
    ASSERT_NE(reminder, 0);
    // Extra rounds let the dialog finish painting before the picture is taken.
    for (int i = 0; i < 10; ++i) pump();
    EXPECT_TRUE(plat::gdi::save_screen_png(screenshot_folder() / "tamsel_reminder.png"));
    velm::testing::expect_screen_like_reference("tamsel/tests/ref/tamsel_reminder.png");
    PostMessage(reminder, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 40 && IsWindow(reminder); ++i) pump();
}

}  // namespace

namespace {

using namespace tamsel_test;

// Input that changes nothing in whichever window has the focus.
void harmless_key() { ui::press(VK_SHIFT); }

TEST_F(TamselOptions, AReminderComesWhileTheOptionsDialogIsOpen) {
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
    start();
    HWND options = open_options();
    ASSERT_NE(options, 0);
    // The <= makes 121 ticks, not 120: one to start the period and 120 for its 20 minutes.
    for (DWORD done = 0; done <= 20 * 60 * 1000; done += kTickMs) {
        // The options dialog may have the focus, where a letter key would go into an edit; Shift
        // counts as input but types nothing.
        harmless_key();
        advance(kTickMs);
    }
    // FindWindow compares the whole caption, so the options dialog, whose title also begins with
    // "Tamsel", is not mistaken for the reminder.
    HWND reminder = FindWindow(nullptr, "Tamsel");
    ASSERT_NE(reminder, 0);
    EXPECT_NE(reminder, options);
    EXPECT_TRUE(IsWindow(options));
    close(reminder, IDOK);
    EXPECT_FALSE(IsWindow(reminder));
    // Answering the reminder must close that alone and leave the options as they were.
    EXPECT_TRUE(IsWindow(options));
    close(options, IDCANCEL);
    EXPECT_FALSE(IsWindow(options));
}

TEST_F(TamselOptions, NewTimesCountFromTheNextTickWithoutRestartingTheClock) {
    start();
    make_typing_window();
    work_for(10 * 60 * 1000, true);
    HWND options = open_options();
    ASSERT_NE(options, 0);
    SetDlgItemText(options, 1021, "12");
    close(options, IDOK);
    ASSERT_FALSE(IsWindow(options));
    // The dialog had the focus, so it is given back to the typing window for the keys that
    // work_for presses.
    SetActiveWindow(typing_);
    SetFocus(typing_);
    pump();
    // The period began at the first tick, 10 seconds in: due at 12:10, not 22:10.
    work_for(2 * 60 * 1000 - kTickMs, true);
    EXPECT_EQ(times_played(kDefaultWave), 0u);
    // Two ticks lead from 11:50 to 12:10, the first moment at which the new interval of 12 minutes
    // has passed.
    work_for(2 * kTickMs, true);
    EXPECT_EQ(times_played(kDefaultWave), 1u);
}

}  // namespace
