// TAMSEL.EXE started on the test desktop with TAMHOOK2 beside it: one
// iconic copy whose timer drives the break clock from the input it sees.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

constexpr const char* kProgram = "C:\\TAMSEL\\TAMSEL.EXE";
constexpr const char* kDefaultWave = "C:\\TAMSEL\\DEFAULT.WAV";
constexpr DWORD kTickMs = 10'000;
constexpr const char* kTypingClass = "TamselTestTyping";

class TamselProgram : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("TAMSEL.EXE", "TAMSEL");
        install_module("TAMHOOK2.DLL", "TAMSEL");
        install_module("DEFAULT.WAV", "TAMSEL");
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kTypingClass;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override {
        if (IsWindow(main_)) {
            PostMessage(main_, WM_CLOSE, 0, 0);
            pump();
        }
        DesktopTest::TearDown();
    }

    void start() {
        ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
        pump();
        main_ = FindWindow("TamslClass", nullptr);
        ASSERT_NE(main_, 0);
    }
    // A window of the test's own that takes the typing.
    void make_typing_window() {
        typing_ = CreateWindow(kTypingClass, "Work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, 0, 0, 0,
                               nullptr);
        SetActiveWindow(typing_);
        SetFocus(typing_);
        pump();
    }
    std::size_t times_played(const std::string& source) const {
        const auto& played = plat::sound::played();
        return static_cast<std::size_t>(std::count_if(played.begin(), played.end(),
                                                      [&](const auto& p) { return p.source == source; }));
    }
    // Ticks of the program's timer, typing before each one when asked.
    void work_for(DWORD ms, bool typing) {
        for (DWORD done = 0; done < ms; done += kTickMs) {
            if (typing) ui::press('A');
            advance(kTickMs);
        }
    }

    HWND main_ = 0;
    HWND typing_ = 0;
};

TEST_F(TamselProgram, RunsAsAnIconWithItsTitleAndSystemMenuItems) {
    start();
    EXPECT_TRUE(IsIconic(main_));
    char caption[64] = {};
    GetWindowText(main_, caption, sizeof caption);
    EXPECT_STREQ(caption, "Tamsel Lite");
    HMENU system_menu = GetSystemMenu(main_, FALSE);
    ASSERT_NE(system_menu, 0);
    char item[64] = {};
    GetMenuString(system_menu, 57664, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, "&About Tamsel...");
    GetMenuString(system_menu, 32768, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, "C&hange Settings...");
    // Opening the icon keeps it an icon.
    EXPECT_EQ(SendMessage(main_, WM_QUERYOPEN, 0, 0), 0);
    pump();
    EXPECT_TRUE(IsIconic(main_));
}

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

TEST_F(TamselProgram, RestingCountsAsABreakAndNoReminderComes) {
    start();
    make_typing_window();
    work_for(15 * 60 * 1000, true);
    work_for(4 * 60 * 1000, false);  // a break of more than three minutes
    work_for(15 * 60 * 1000, true);
    EXPECT_TRUE(plat::sound::played().empty());
}

TEST_F(TamselProgram, TakesItsSettingsFromTamselIni) {
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nBreakInterval=5\r\nWaveFile=C:\\TAMSEL\\DEFAULT.WAV\r\n");
    start();
    make_typing_window();
    work_for(5 * 60 * 1000 + kTickMs, true);
    EXPECT_EQ(times_played(kDefaultWave), 1u);
}

TEST_F(TamselProgram, ASecondCopyEndsAndLeavesTheFirstRunning) {
    start();
    const std::size_t tasks = system().scheduler().tasks().size();
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    pump();
    settle();
    EXPECT_EQ(system().scheduler().tasks().size(), tasks);
    EXPECT_TRUE(IsWindow(main_));
    EXPECT_EQ(FindWindow("TamslClass", nullptr), main_);
}

TEST_F(TamselProgram, ClosingTheIconEndsTheProgram) {
    start();
    const std::size_t tasks = system().scheduler().tasks().size();
    PostMessage(main_, WM_CLOSE, 0, 0);
    pump();
    settle();
    EXPECT_FALSE(IsWindow(main_));
    EXPECT_LT(system().scheduler().tasks().size(), tasks);
}

}  // namespace

namespace {

class TamselReminderDialog : public TamselProgram {};

TEST_F(TamselReminderDialog, TheDialogMethodShowsOneReminderUntilItIsClosed) {
    write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
    start();
    make_typing_window();
    work_for(20 * 60 * 1000 + kTickMs, true);
    HWND reminder = FindWindow(nullptr, "Tamsel");
    ASSERT_NE(reminder, 0);
    char text[256] = {};
    GetDlgItemText(reminder, 1014, text, sizeof text);
    EXPECT_STREQ(text, "TAKE A BREAK!  You have not given your hands at least a 3 minute break in the last 20 minutes!");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(reminder, 1012)));
    EXPECT_TRUE(plat::sound::played().empty());
    // Centred on the 640 x 480 screen.
    RECT place{};
    GetWindowRect(reminder, &place);
    EXPECT_EQ(place.left, 320 - (place.right - place.left) / 2);
    EXPECT_EQ(place.top, 240 - (place.bottom - place.top) / 2);
    // Ticks while it is open open no second one.
    advance(3 * kTickMs);
    EXPECT_EQ(FindWindow(nullptr, "Tamsel"), reminder);
    PostMessage(reminder, WM_COMMAND, IDOK, 0);
    constexpr int kMaxRounds = 32;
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
        HWND dialog = FindWindow("#32770", nullptr);
        if (dialog == 0) return 0;
        char product[32] = {};
        GetDlgItemText(dialog, 1031, product, sizeof product);
        return std::string(product) == "For Windows" ? dialog : 0;
    }
};

TEST_F(TamselSplash, ShowsAtStartAndGoesAtTheFirstIdleMomentAfterTwoAndAHalfSeconds) {
    start();
    HWND shown = splash();
    ASSERT_NE(shown, 0);
    EXPECT_TRUE(IsWindowVisible(shown));
    char version[32] = {};
    GetDlgItemText(shown, 1019, version, sizeof version);
    EXPECT_STREQ(version, "Version 1.0");
    EXPECT_EQ(GetFocus(), shown);
    // The raised border: light on the top and left, dark on the right and bottom.
    RECT client{};
    GetClientRect(shown, &client);
    POINT top_left{0, 0}, bottom_right{client.right - 1, client.bottom - 1};
    ClientToScreen(shown, &top_left);
    ClientToScreen(shown, &bottom_right);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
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
    ui::press('X');
    EXPECT_FALSE(IsWindow(shown));
}

TEST_F(TamselSplash, ASecondCopyShowsNoSplash) {
    start();
    advance(3000 + kTickMs);
    ASSERT_EQ(splash(), 0);
    ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
    pump();
    EXPECT_EQ(splash(), 0);
}

}  // namespace
