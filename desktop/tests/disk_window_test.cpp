/*
 * Drives the disk window with the messages that menu choices would send and checks what follows.
 * Each test starts with a folder holding one file, ready to insert but not yet in the drive. The
 * results are read from the menu's greyed items, from a DOS path on drive A: and from the pixels
 * on the screen, with a pump after each command before they are looked at.
 */
#include <gtest/gtest.h>

#include "disk_window.h"
#include "platform/dos_paths.h"
#include "testing/desktop_test.h"
#include "win16/win16.h"

namespace velm::desktop {
namespace {

namespace fs = std::filesystem;

class DiskWindowTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        floppy_ = root() / "floppy";
        fs::create_directories(floppy_);
        write_file(floppy_ / "LETTER.TXT", "on the disk");
        start_disk_window(root(), floppy_);
        pump();
        window_ = FindWindow("VelmDriveA", nullptr);
        ASSERT_NE(window_, 0);
        disk_menu_ = GetSubMenu(GetMenu(window_), 0);
        ASSERT_NE(disk_menu_, 0);
        // The command numbers are taken from the menu by position, so Insert has to stay its first
        // item and Eject its second.
        insert_ = GetMenuItemID(disk_menu_, 0);
        eject_ = GetMenuItemID(disk_menu_, 1);
    }
    void TearDown() override {
        // When SetUp fails before it finds the window, window_ is still 0 and there is nothing to
        // close.
        if (IsWindow(window_)) SendMessage(window_, WM_CLOSE, 0, 0);
        pump();
        DesktopTest::TearDown();
    }

    // Whether Insert and Eject are offered as the menu opens.
    std::pair<bool, bool> offered() {
        // Sent as if the menu were opening, so that the window can update its items before their
        // state is read.
        SendMessage(window_, WM_INITMENUPOPUP, disk_menu_, 0);
        return {!(GetMenuState(disk_menu_, insert_, MF_BYCOMMAND) & MF_GRAYED),
                !(GetMenuState(disk_menu_, eject_, MF_BYCOMMAND) & MF_GRAYED)};
    }
    bool letter_readable() {
        WORD error = 0;
        const auto host = plat::dos::host_path("A:\\LETTER.TXT", &error);
        return host && fs::exists(*host);
    }

    fs::path floppy_;
    HWND window_ = 0;
    HMENU disk_menu_ = 0;
    UINT insert_ = 0, eject_ = 0;
};

TEST_F(DiskWindowTest, TheDiskMenuPutsTheFolderInDriveAAndTakesItOut) {
    EXPECT_EQ(offered(), (std::pair{true, false}));
    EXPECT_FALSE(letter_readable());

    SendMessage(window_, WM_COMMAND, insert_, 0);
    pump();
    EXPECT_TRUE(letter_readable());
    EXPECT_EQ(offered(), (std::pair{false, true}));

    SendMessage(window_, WM_COMMAND, eject_, 0);
    pump();
    EXPECT_FALSE(letter_readable());
    EXPECT_EQ(offered(), (std::pair{true, false}));
    // Ejecting empties the drive but leaves the host folder and its file alone.
    EXPECT_TRUE(fs::exists(floppy_ / "LETTER.TXT"));
}

TEST_F(DiskWindowTest, TheWindowShowsWhatTheDriveHolds) {
    RECT client;
    GetClientRect(window_, &client);
    auto dark_pixels = [&] {
        POINT origin{0, 0};
        ClientToScreen(window_, &origin);
        int dark = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) dark += screen_pixel(origin.x + x, origin.y + y) == 0;
        return dark;
    };
    const int without_disk = dark_pixels();
    // Some text must show even without a disk, or the comparison below would pass against a blank
    // window.
    EXPECT_GT(without_disk, 0);
    SendMessage(window_, WM_COMMAND, insert_, 0);
    pump();
    // "Disk: floppy" is longer than "No disk".
    EXPECT_GT(dark_pixels(), without_disk);
}

}  // namespace
}  // namespace velm::desktop
