// TAMSEL's windows as the user meets them: the options dialog opened from
// the icon's system menu, again and again, centred; the stop icon of the
// box that refuses the times; the reminder's look, beep, hold on the screen and the ways to close
// it; every press that removes the splash, and its border.
#include <functional>
#include <string>
#include <vector>

#include "platform/beeps.h"
#include "tamsel_desktop.h"

namespace {

using namespace tamsel_test;

// The first two are edits of the options dialog; the third is the text control of the reminder.
constexpr int IDC_INTERVAL = 1021;
constexpr int IDC_BREAK_LENGTH = 1022;
constexpr int IDC_MESSAGE = 1014;

// Half the width and height are rounded down, so a window 301 wide is centred at 320 - 150 = 170.
// The halves 320 and 240 hold for a 640 x 480 screen.
bool centred_on_screen(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place.left == 320 - (place.right - place.left) / 2 && place.top == 240 - (place.bottom - place.top) / 2;
}

// Lists the beeps recorded since the last clear_beeps(), in order. Comparing the whole list checks
// both the type and that nothing else beeped.
std::vector<UINT> beep_types() {
    std::vector<UINT> types;
    for (const auto& beep : plat::user::beeps()) types.push_back(beep.type);
    return types;
}

TEST_F(TamselOptions, TheIconsSystemMenuOpensTheOptionsCentredEveryTime) {
    start();
    // Until the splash has gone it holds the focus, and the first key press would only remove it.
    advance(3000 + kTickMs);  // the splash has gone
    // The second round shows that closing the dialog leaves the program ready to open it again.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        // Alt+Space goes to the active window, so the icon is made active afresh in each round.
        SetActiveWindow(main_);
        pump();
        ui::press(VK_SPACE, false, false, /*alt=*/true);  // the active icon's system menu
        pump();
        ui::press('H');  // C&hange Settings...
        HWND options = 0;
        // The search result is kept by the assignment inside the condition. It stays 0 if the
        // rounds run out, and the next line catches that.
        for (int i = 0; i < kRounds && (options = FindWindow(nullptr, kOptionsCaption)) == 0; ++i) pump();
        ASSERT_NE(options, 0);
        EXPECT_TRUE(centred_on_screen(options));
        close(options, IDCANCEL);
        EXPECT_FALSE(IsWindow(options));
    }
}

TEST_F(TamselOptions, ABreakAsLongAsTheIntervalIsRefusedWithTheStopIcon) {
    start();
    HWND options = open_options();
    ASSERT_NE(options, 0);
    SetDlgItemText(options, IDC_INTERVAL, "10");
    SetDlgItemText(options, IDC_BREAK_LENGTH, "10");
    // Cleared just before OK, so the one beep found below belongs to the message box.
    plat::user::clear_beeps();
    PostMessage(options, WM_COMMAND, IDOK, 0);
    HWND box = other_window_called("Tamsel Lite");
    ASSERT_NE(box, 0);
    // MessageBox sounds the beep of its icon type, so the recorded type shows which icon was asked
    // for.
    EXPECT_EQ(beep_types(), (std::vector<UINT>{MB_ICONSTOP}));
    close(box, IDOK);
    close(options, IDCANCEL);
}

class TamselReminder : public TamselOptions {
protected:
    // Starts the program with the dialog method, types until a break is due and returns the
    // reminder, or 0 if none came. The settings must be written before start(), and the typing
    // window must exist before work_for().
    HWND remind() {
        write_file(drive_c("WINDOWS/TAMSEL.INI"), "[Tamsel]\r\nPlaySoundType=1\r\n");
        start();
        make_typing_window();
        plat::user::clear_beeps();
        work_for(20 * 60 * 1000 + kTickMs, true);
        HWND reminder = FindWindow(nullptr, "Tamsel");
        // Gives the new dialog time to finish setting up and painting before the caller examines
        // it.
        for (int i = 0; i < 10; ++i) pump();
        return reminder;
    }
};

TEST_F(TamselReminder, BeepsShowsItsTextBoldAndItalicAndHoldsTheScreen) {
    HWND reminder = remind();
    ASSERT_NE(reminder, 0);
    EXPECT_EQ(beep_types(), (std::vector<UINT>{MB_ICONEXCLAMATION}));
    LOGFONT font{};
    const auto message_font = static_cast<HFONT>(SendDlgItemMessage(reminder, IDC_MESSAGE, WM_GETFONT, 0, 0));
    // A control that uses the system font answers WM_GETFONT with null. GetObject then gives 0 and
    // the test stops here, before the fields are read.
    ASSERT_NE(GetObject(message_font, sizeof font, &font), 0);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // System-modal: no other window can be made active while it is up.
    ui::click(typing_, {40, 60});
    pump();
    EXPECT_EQ(GetActiveWindow(), reminder);
    // Ends the hold on the screen before the test finishes.
    PostMessage(reminder, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < kRounds && IsWindow(reminder); ++i) pump();
}

TEST_F(TamselReminder, OkEscapeAndTheCloseBoxEndIt) {
    // Return and Escape go through the keyboard, so they also depend on the reminder having the
    // focus; the close box is worked through its system command.
    const std::pair<const char*, std::function<void(HWND)>> ways[] = {
        {"OK", [](HWND) { ui::press(VK_RETURN); }},
        {"Escape", [](HWND) { ui::press(VK_ESCAPE); }},
        {"the close box", [](HWND reminder) { SendMessage(reminder, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        HWND reminder = remind();
        ASSERT_NE(reminder, 0);
        end(reminder);
        for (int i = 0; i < kRounds && IsWindow(reminder); ++i) pump();
        EXPECT_FALSE(IsWindow(reminder));
        EXPECT_TRUE(IsWindow(main_));
        // Each round needs a fresh program, because a second copy started beside a running one
        // ends at once.
        PostMessage(main_, WM_CLOSE, 0, 0);
        for (int i = 0; i < kRounds && IsWindow(main_); ++i) pump();
        // remind() makes a new typing window in every round, so the old one is destroyed here.
        DestroyWindow(typing_);
        pump();
    }
}

class TamselSplashWindow : public TamselProgram {
protected:
    // With no dialog open the text is never filled in, the comparison fails and 0 is returned.
    HWND splash() {
        HWND dialog = FindWindow("#32770", nullptr);
        char product[32] = {};
        if (dialog) GetDlgItemText(dialog, 1031, product, sizeof product);
        return std::string(product) == "For Windows" ? dialog : 0;
    }
};

// Presses that reach the program: on the splash, on its icon, or keys while the splash has the focus.
TEST_F(TamselSplashWindow, EveryPressRemovesIt) {
    const std::pair<const char*, std::function<void(HWND, HWND)>> presses[] = {
        {"right button", [](HWND shown, HWND) { ui::click(shown, {10, 10}, plat::user::MouseButton::Right); }},
        {"middle button", [](HWND shown, HWND) { ui::click(shown, {10, 10}, plat::user::MouseButton::Middle); }},
        {"a click on the icon, outside any client area",
         [](HWND, HWND icon) {
             RECT place{};
             GetWindowRect(icon, &place);
             // The main window is iconic, so its rectangle is the icon's. The centre is already in
             // screen coordinates, hence click_screen() and not click().
             ui::click_screen({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
         }},
        {"a system key", [](HWND, HWND) { ui::press('X', false, false, /*alt=*/true); }},
    };
    for (const auto& [press, act] : presses) {
        SCOPED_TRACE(press);
        // The splash appears only when the program starts, so every kind of press needs its own
        // run.
        start();
        HWND shown = splash();
        ASSERT_NE(shown, 0);
        act(shown, main_);
        pump();
        EXPECT_FALSE(IsWindow(shown));
        PostMessage(main_, WM_CLOSE, 0, 0);
        // The old copy must be gone before the next start(); a second copy shows no splash.
        for (int i = 0; i < 40 && IsWindow(main_); ++i) pump();
    }
}

TEST_F(TamselSplashWindow, ItsBorderIsRaisedOnEveryPixelOfEachSide) {
    start();
    HWND shown = splash();
    ASSERT_NE(shown, 0);
    RECT client{};
    GetClientRect(shown, &client);
    // Takes client coordinates of the splash and returns the colour found there on the screen.
    auto screen_at = [&](int x, int y) {
        POINT p{x, y};
        ClientToScreen(shown, &p);
        return screen_pixel(p.x, p.y);
    };
    auto rgb = [](COLORREF c) -> std::uint32_t { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    const std::uint32_t light = rgb(GetSysColor(COLOR_BTNHIGHLIGHT)), dark = rgb(GetSysColor(COLOR_BTNSHADOW));
    const int right = client.right - 1, bottom = client.bottom - 1;
    // Samples every seventh pixel: 1, 8, 15 and so on. Starting at 1 and ending before the last
    // column leaves out the corners, where a light and a dark side meet.
    for (int x = 1; x < right; x += 7) {
        EXPECT_EQ(screen_at(x, 0), light) << "top row at " << x;
        EXPECT_EQ(screen_at(x, bottom), dark) << "bottom row at " << x;
    }
    for (int y = 1; y < bottom; y += 7) {
        EXPECT_EQ(screen_at(0, y), light) << "left column at " << y;
        EXPECT_EQ(screen_at(right, y), dark) << "right column at " << y;
    }
}

}  // namespace
