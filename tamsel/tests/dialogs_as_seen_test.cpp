// TAMSEL's dialogs as the user sees them: the controls inside the options
// dialog's group boxes take clicks (a picture of it after a click in the
// wave file's edit is written for the record), and the about box's title
// has room for the lines it wraps to.
#include "tamsel_desktop.h"

#include "platform/screen.h"

namespace {

using namespace tamsel_test;

constexpr int IDC_WAVE_FILE = 1008;
constexpr int IDC_PLAY = 1009;
constexpr int IDC_INTERVAL = 1021;
constexpr int IDC_PLAY_SOUND = 1100;
constexpr int IDC_BEEP = 1102;

POINT centre_of(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return {r.right / 2, r.bottom / 2};
}

TEST_F(TamselOptions, TheControlsInsideTheGroupBoxesTakeTheMouse) {
    start();
    HWND dialog = open_options();
    ASSERT_NE(dialog, 0);
    HWND wave = GetDlgItem(dialog, IDC_WAVE_FILE);
    ui::click(wave, centre_of(wave));
    pump();
    EXPECT_EQ(GetFocus(), wave) << "a click in the wave file's edit puts the caret there";
    std::filesystem::create_directories(screenshot_folder());
    EXPECT_TRUE(plat::gdi::save_screen_png(screenshot_folder() / "tamsel_options_after_click_in_edit.png"));

    HWND interval = GetDlgItem(dialog, IDC_INTERVAL);
    POINT at = centre_of(interval);
    ClientToScreen(interval, &at);
    EXPECT_EQ(WindowFromPoint(at), interval);
    ui::click(interval, centre_of(interval));
    pump();
    EXPECT_EQ(GetFocus(), interval);

    HWND beep = GetDlgItem(dialog, IDC_BEEP);
    ui::click(beep, POINT{4, 4});
    pump();
    EXPECT_EQ(SendMessage(beep, BM_GETCHECK, 0, 0), 1) << "the radio button took the click";
    EXPECT_FALSE(IsWindowEnabled(wave));
    HWND play_sound = GetDlgItem(dialog, IDC_PLAY_SOUND);
    ui::click(play_sound, POINT{4, 4});
    pump();
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PLAY)));
    close(dialog, IDCANCEL);
}

TEST_F(TamselOptions, TheAboutBoxTitleHasRoomForEveryLineItWrapsTo) {
    start();
    PostMessage(main_, WM_COMMAND, 57664, 0);
    HWND about = other_window_called("About Box");
    ASSERT_NE(about, 0);
    HWND title = GetDlgItem(about, 1012);
    RECT box;
    GetClientRect(title, &box);
    // The text as the title's own font lays it out in the title's width.
    HDC dc = GetDC(title);
    HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(SendMessage(title, WM_GETFONT, 0, 0)));
    RECT needed = box;
    DrawText(dc, "Typing / Mousing Break Reminder", -1, &needed, DT_WORDBREAK | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(title, dc);
    EXPECT_GT(needed.bottom, box.bottom / 2) << "the large font wraps the title";
    EXPECT_LE(needed.bottom, box.bottom) << "its last line is not cut";
    RECT title_on_screen, product;
    GetWindowRect(title, &title_on_screen);
    GetWindowRect(GetDlgItem(about, 1031), &product);
    EXPECT_LE(title_on_screen.bottom, product.top) << "\"For Windows\" stands below the title";
    close(about, IDOK);
}

}  // namespace
