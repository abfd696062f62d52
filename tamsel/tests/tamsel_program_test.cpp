// TAMSEL.EXE started on the test desktop with TAMHOOK2 beside it: one
// iconic copy whose timer drives the break clock from the input it sees.
#include "tamsel_desktop.h"

namespace {

using namespace tamsel_test;

// The iconic main window still answers for its title and system menu, so both are read without
// opening it. The two added items are looked up by command id, not by position, so the standard
// items around them don't matter.
TEST_F(TamselProgram, RunsAsAnIconWithItsTitleAndSystemMenuItems) {
    start();
    EXPECT_TRUE(IsIconic(main_));
    char caption[64] = {};
    GetWindowText(main_, caption, sizeof caption);
    EXPECT_STREQ(caption, "Tamsel Lite");
    HMENU system_menu = GetSystemMenu(main_, FALSE);
    ASSERT_NE(system_menu, 0);
    char item[64] = {};
    // MF_BYCOMMAND makes the number a command id. The same two ids are posted to the main window
    // as WM_COMMAND in the options tests, so a changed id must be changed there too.
    GetMenuString(system_menu, 57664, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, "&About Tamsel...");
    GetMenuString(system_menu, 32768, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, "C&hange Settings...");
    // Opening the icon keeps it an icon.
    EXPECT_EQ(SendMessage(main_, WM_QUERYOPEN, 0, 0), 0);
    // The refusal above is only the answer to a question. After the queue has run, the window must
    // still be an icon.
    pump();
    EXPECT_TRUE(IsIconic(main_));
}

// With a 10-second tick, the clock starts at 10 s. After 1,200,000 ms it has counted 1,190,000,
// one tick short of the interval. The next tick completes 20 minutes and plays the sound. Playing
// restarts the count, so the second sound comes after exactly 20 more minutes.
TEST_F(TamselProgram, TypingWithoutABreakPlaysTheSoundEveryInterval) {
    start();
    make_typing_window();
    // The clock starts at the first tick, 10 seconds in; 20 minutes later the break is due.
    work_for(20 * 60 * 1000, true);
    EXPECT_EQ(times_played(kDefaultWave), 0u);
    work_for(kTickMs, true);
    EXPECT_EQ(times_played(kDefaultWave), 1u);
    work_for(20 * 60 * 1000, true);
    EXPECT_EQ(times_played(kDefaultWave), 2u);
}

// The stretches add up to 34 minutes, so a clock that ignored the rest would come due inside the
// last one. Since 4 minutes exceeds the 3-minute break, counting starts again and the final 15
// minutes stay under the 20-minute interval.
TEST_F(TamselProgram, RestingCountsAsABreakAndNoReminderComes) {
    start();
    make_typing_window();
    work_for(15 * 60 * 1000, true);
    work_for(4 * 60 * 1000, false);  // a break of more than three minutes
    // This stretch runs from minute 19 to minute 34, across the moment when an unbroken period
    // would have ended.
    work_for(15 * 60 * 1000, true);
    EXPECT_TRUE(plat::sound::played().empty());
}

TEST_F(TamselProgram, TakesItsSettingsFromTamselIni) {
    // Written before start() so that the program finds it when it comes up. BreakInterval is in
    // minutes, and keys left out keep their defaults.
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nBreakInterval=5\r\nWaveFile=C:\\TAMSEL\\DEFAULT.WAV\r\n");
    start();
    make_typing_window();
    // 5 minutes plus the tick that starts the clock, 310,000 ms in all. With the default of 20
    // minutes nothing would have played yet.
    work_for(5 * 60 * 1000 + kTickMs, true);
    EXPECT_EQ(times_played(kDefaultWave), 1u);
}

TEST_F(TamselProgram, ASecondCopyEndsAndLeavesTheFirstRunning) {
    start();
    // Counted once the first copy is running, so an equal count later means that the second copy's
    // task has ended, not merely that its window is missing.
    const std::size_t tasks = system().scheduler().tasks().size();
    // WinExec reports failure through small return values. Without this check a copy that never
    // started would pass for one that ended.
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    pump();
    settle();
    EXPECT_EQ(system().scheduler().tasks().size(), tasks);
    EXPECT_TRUE(IsWindow(main_));
    // The search goes by window class, so it would also find a window left by the second copy.
    EXPECT_EQ(FindWindow("TamslClass", nullptr), main_);
}

TEST_F(TamselProgram, ClosingTheIconEndsTheProgram) {
    start();
    const std::size_t tasks = system().scheduler().tasks().size();
    // Posted, so the program's own message loop takes the close and can run on to its end.
    PostMessage(main_, WM_CLOSE, 0, 0);
    pump();
    settle();
    EXPECT_FALSE(IsWindow(main_));
    // The window can go before the task does, so the task count is compared as well, after
    // settle().
    EXPECT_LT(system().scheduler().tasks().size(), tasks);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TamselReminderDialog : public TamselProgram {};

TEST_F(TamselReminderDialog, TheDialogMethodShowsOneReminderUntilItIsClosed) {
    // PlaySoundType=1 selects the dialog in place of the sound, which is why the list of played
    // sounds must stay empty below.
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
    start();
    make_typing_window();
    work_for(20 * 60 * 1000 + kTickMs, true);
    // FindWindow compares the whole caption, so "Tamsel" does not match the main window's "Tamsel
    // Lite".
    HWND reminder = FindWindow(nullptr, "Tamsel");
    ASSERT_NE(reminder, 0);
    char text[256] = {};
    GetDlgItemText(reminder, 1014, text, sizeof text);
    EXPECT_STREQ(text, "TAKE A BREAK!  You have not given your hands at least a 3 minute break in the last 20 minutes!");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(reminder, 1012)));
    EXPECT_TRUE(plat::sound::played().empty());
    // Bitmap 111 centred on the hidden placeholder: the cup's dark red in its middle.
    constexpr int kPaintRounds = 10;
    // Painting happens through messages, so several rounds are run before the screen is read.
    for (int i = 0; i < kPaintRounds; ++i) pump();
    // A hidden control still has a rectangle, and GetWindowRect gives it in the screen coordinates
    // that screen_pixel() takes.
    RECT picture{};
    GetWindowRect(GetDlgItem(reminder, 1012), &picture);
    EXPECT_EQ(screen_pixel((picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2), 0x800000u);
    // Centred on the 640 x 480 screen.
    RECT place{};
    GetWindowRect(reminder, &place);
    // Half the width is rounded down: a dialog 301 wide belongs at 320 - 150 = 170.
    EXPECT_EQ(place.left, 320 - (place.right - place.left) / 2);
    EXPECT_EQ(place.top, 240 - (place.bottom - place.top) / 2);
    // Ticks while it is open open no second one.
    advance(3 * kTickMs);
    EXPECT_EQ(FindWindow(nullptr, "Tamsel"), reminder);
    // Posting IDOK as a command does what pressing the button does, without depending on the
    // focus.
    PostMessage(reminder, WM_COMMAND, IDOK, 0);
    constexpr int kMaxRounds = 32;
    // Stops as soon as the dialog is gone; the limit keeps a dialog that won't close from hanging
    // the test.
    for (int round = 0; round < kMaxRounds && IsWindow(reminder); ++round) pump();
    EXPECT_FALSE(IsWindow(reminder));
    EXPECT_TRUE(IsWindow(main_));
    // A new work period started: nothing is due for another 20 minutes.
    work_for(19 * 60 * 1000, true);
    EXPECT_EQ(FindWindow(nullptr, "Tamsel"), 0);
}

}  // namespace

namespace {

class TamselSplash : public TamselProgram {
protected:
    // The splash is the program's dialog showing "For Windows".
    HWND splash() {
        // "#32770" is the window class of standard dialogs, so the product text must tell the
        // splash from the others. The About box shows the same text in control 1031, so this
        // helper is of use only while that box is closed.
        HWND dialog = FindWindow("#32770", nullptr);
        if (dialog == 0) return 0;
        char product[32] = {};
        GetDlgItemText(dialog, 1031, product, sizeof product);
        return std::string(product) == "For Windows" ? dialog : 0;
    }
};

// The splash must outlast the first 2500 ms and be gone within the following tick's span. The main
// window has to survive it.
TEST_F(TamselSplash, ShowsAtStartAndGoesAtTheFirstIdleMomentAfterTwoAndAHalfSeconds) {
    start();
    HWND shown = splash();
    ASSERT_NE(shown, 0);
    EXPECT_TRUE(IsWindowVisible(shown));
    char version[32] = {};
    GetDlgItemText(shown, 1019, version, sizeof version);
    EXPECT_STREQ(version, "Version 1.0");
    // The focus matters to the key tests: a key press reaches the splash only while it has the
    // focus.
    EXPECT_EQ(GetFocus(), shown);
    // The raised border: light on the top and left, dark on the right and bottom.
    RECT client{};
    GetClientRect(shown, &client);
    // The client rectangle's right and bottom lie just outside it, so the last pixel is one less
    // on each axis.
    POINT top_left{0, 0}, bottom_right{client.right - 1, client.bottom - 1};
    ClientToScreen(shown, &top_left);
    ClientToScreen(shown, &bottom_right);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    // A COLORREF keeps red in its low byte, while screen_pixel() has red on top. Dark red,
    // 0x000080 as a COLORREF, becomes 0x800000.
    auto rgb = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    EXPECT_EQ(screen_pixel(top_left.x, top_left.y), static_cast<std::uint32_t>(rgb(light)));
    EXPECT_EQ(screen_pixel(bottom_right.x, bottom_right.y), static_cast<std::uint32_t>(rgb(dark)));
    advance(2500);
    EXPECT_TRUE(IsWindow(shown));
    advance(kTickMs);
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_TRUE(IsWindow(main_));
}

TEST_F(TamselSplash, AKeyPressBeforeThenRemovesItAtOnce) {
    start();
    HWND shown = splash();
    ASSERT_NE(shown, 0);
    // No time is advanced here, so only the key can have removed the splash.
    ui::press('X');
    EXPECT_FALSE(IsWindow(shown));
}

TEST_F(TamselSplash, AMousePressBeforeThenRemovesItAtOnce) {
    start();
    HWND shown = splash();
    ASSERT_NE(shown, 0);
    // One second is well inside the 2.5 seconds, and the check after it proves that the click
    // finds the splash still up.
    advance(1000);
    ASSERT_TRUE(IsWindow(shown));
    ui::click(shown, {10, 10});
    EXPECT_FALSE(IsWindow(shown));
}

TEST_F(TamselSplash, ASecondCopyShowsNoSplash) {
    start();
    // 13 seconds take the first copy's splash away. If it were still up, the last check would find
    // it and blame the second copy.
    advance(3000 + kTickMs);
    ASSERT_EQ(splash(), 0);
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    pump();
    EXPECT_EQ(splash(), 0);
}

}  // namespace

namespace {

TEST_F(TamselOptions, ShowTheSettingsAndASentenceThatFollowsTheTyping) {
    start();
    make_typing_window();
    // The clock starts at the 10-second tick, so after 310 seconds it has counted the 5 minutes
    // quoted in the sentence.
    work_for(5 * 60 * 1000 + kTickMs, true);
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(text_of(dialog, 1021), "20");
    EXPECT_EQ(text_of(dialog, 1022), "3");
    EXPECT_EQ(text_of(dialog, 1008), kDefaultWave);
    EXPECT_TRUE(IsDlgButtonChecked(dialog, 1100));
    EXPECT_EQ(text_of(dialog, 1025),
              "The sound DEFAULT.WAV will be played if you do not take a 3 minute break from your keyboard and mouse "
              "every 20 minutes. It has been 5 minutes since your last break.");
    // An emptied edit counts as 0 in the sentence, which is rebuilt at each change and doesn't
    // wait for OK.
    SetDlgItemText(dialog, 1021, "");
    pump();
    EXPECT_NE(text_of(dialog, 1025).find("every 0 minutes."), std::string::npos);
    // The method button chosen, as a click leaves it.
    CheckRadioButton(dialog, 1100, 1102, 1102);
    // CheckRadioButton only moves the mark and sends no notification, so the click is reported by
    // hand. The control's handle goes in the low word and the code in the high word.
    SendMessage(dialog, WM_COMMAND, 1102, MAKELPARAM(GetDlgItem(dialog, 1102), BN_CLICKED));
    pump();
    for (int id : {1008, 1009, 1010}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(text_of(dialog, 1025).rfind("A dialog box will be displayed if", 0), 0u);
    close(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINDOWS/TAMSEL.INI")));  // cancelled: nothing saved
}

TEST_F(TamselOptions, RefusedTimesKeepTheDialogOpenAndAcceptedOnesAreSaved) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    SetDlgItemText(dialog, 1021, "0");
    // Posted, because a SendMessage would not return until the message box is closed, and it is
    // the test that closes it.
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
    // The box has the same caption as the main window, so a plain search by caption could return
    // the icon.
    HWND box = other_window_called("Tamsel Lite");  // the range message
    ASSERT_NE(box, 0);
    close(box, IDOK);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1021));

    SetDlgItemText(dialog, 1021, "10");
    SetDlgItemText(dialog, 1022, "10");
    PostMessage(dialog, WM_COMMAND, IDOK, 0);
    box = other_window_called("Tamsel Lite");  // equal times
    ASSERT_NE(box, 0);
    close(box, IDOK);
    EXPECT_TRUE(IsWindow(dialog));

    // 11 against 10 is the smallest interval accepted for this break length; the equal pair was
    // refused just before.
    SetDlgItemText(dialog, 1021, "11");
    close(dialog, IDOK);
    EXPECT_FALSE(IsWindow(dialog));
    const std::string ini = read_file(drive_c("WINDOWS/TAMSEL.INI"));
    EXPECT_NE(ini.find("BreakInterval=11"), std::string::npos) << ini;
    EXPECT_NE(ini.find("BreakLength=10"), std::string::npos) << ini;
    // The wave file was never edited, yet it is saved along with the two times.
    EXPECT_NE(ini.find("WaveFile=C:\\TAMSEL\\DEFAULT.WAV"), std::string::npos) << ini;
}

TEST_F(TamselOptions, AskingAgainWhileTheDialogIsOpenDoesNothing) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    // The same command that opens the dialog. A request merely queued would open a second dialog
    // after the first closes, so the caption is searched for again after ten more rounds.
    PostMessage(main_, WM_COMMAND, 32768, 0);
    for (int i = 0; i < 10; ++i) pump();
    close(dialog, IDCANCEL);
    for (int i = 0; i < 10; ++i) pump();
    EXPECT_EQ(FindWindow(nullptr, kOptionsCaption), 0);
}

TEST_F(TamselOptions, TheAboutBoxShowsTheProductAndVersion) {
    start();
    PostMessage(main_, WM_COMMAND, 57664, 0);
    HWND about = other_window_called("About Box");
    ASSERT_NE(about, 0);
    EXPECT_EQ(text_of(about, 1031), "For Windows");
    EXPECT_EQ(text_of(about, 1019), "Version 1.0");
    // Control ids belong to their dialog: 1012 is a text here but the hidden picture placeholder
    // in the reminder.
    EXPECT_EQ(text_of(about, 1012), "Typing / Mousing Break Reminder");
    close(about, IDOK);
    EXPECT_FALSE(IsWindow(about));
}

}  // namespace

namespace {

TEST_F(TamselOptions, TheHelpButtonOpensTheHelpFileBesideTheProgram) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    // Leaves only the requests caused by the button in the record, so exactly one is expected.
    plat::user::clear_help_requests();
    PostMessage(dialog, WM_COMMAND, 57669, MAKELPARAM(GetDlgItem(dialog, 57669), BN_CLICKED));
    for (int i = 0; i < kRounds && plat::user::help_requests().empty(); ++i) pump();
    const auto requests = plat::user::help_requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "C:\\TAMSEL\\TAMSEL.HLP");
    EXPECT_EQ(requests[0].command, static_cast<UINT>(HELP_INDEX));
    EXPECT_TRUE(IsWindow(dialog));
    close(dialog, IDCANCEL);
}

}  // namespace

namespace {

TEST_F(TamselOptions, PlayPlaysTheWaveFileInTheEditWithoutWaiting) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    SetDlgItemText(dialog, 1008, "C:\\TAMSEL\\DEFAULT.WAV");
    SendMessage(dialog, WM_COMMAND, 1009, MAKELPARAM(GetDlgItem(dialog, 1009), BN_CLICKED));
    // Checked straight after the send, with no pump() between.
    EXPECT_EQ(times_played(kDefaultWave), 1u);
    SetDlgItemText(dialog, 1008, "");
    SendMessage(dialog, WM_COMMAND, 1009, MAKELPARAM(GetDlgItem(dialog, 1009), BN_CLICKED));
    // Counts every sound played, not just the default wave, so a fallback sound would show up too.
    EXPECT_EQ(plat::sound::played().size(), 1u);  // an empty edit plays nothing
    EXPECT_TRUE(IsWindow(dialog));
    close(dialog, IDCANCEL);
}

}  // namespace
