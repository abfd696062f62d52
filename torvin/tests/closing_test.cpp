// Word closing and the add-in removed while it is loaded: Word's window
// has its own procedure again before the library leaves memory, and the
// unloader ends once the library is gone.
#include "platform/modules.h"
#include "platform/window_system.h"
#include "torvin_desktop.h"

namespace torvin_test {
namespace {

// What the window's procedure was when the add-in's library went.
struct UnloadWatch {
    HMODULE library = 0;
    HWND window = 0;
    FARPROC add_in_procedure = 0;
    bool unloaded = false;
    bool window_still_used_it = false;
};
UnloadWatch* g_watch = nullptr;

void watch_unloads() {
    static const bool installed = [] {
        plat::modules::on_unload([](HMODULE module) {
            if (g_watch == nullptr || module != g_watch->library) return;
            g_watch->unloaded = true;
            g_watch->window_still_used_it =
                IsWindow(g_watch->window) &&
                static_cast<FARPROC>(GetWindowLong(g_watch->window, GWL_WNDPROC)) == g_watch->add_in_procedure;
        });
        return true;
    }();
    (void)installed;
}

class TorvinClosing : public TorvinDesktop {
protected:
    void SetUp() override {
        TorvinDesktop::SetUp();
        watch_unloads();
    }
    void TearDown() override {
        g_watch = nullptr;
        TorvinDesktop::TearDown();
    }
    void start_watched_word() {
        start_word();
        watch.library = torvin();
        watch.window = main_window;
        watch.add_in_procedure = torvin_procedure();
        ASSERT_NE(watch.add_in_procedure, 0u);
        g_watch = &watch;
    }
    void expect_everything_gone(const char* how) {
        EXPECT_TRUE(watch.unloaded) << how;
        EXPECT_FALSE(watch.window_still_used_it) << how;
        EXPECT_EQ(torvin(), 0) << how;
        EXPECT_EQ(unloader_window(), 0) << how;
        EXPECT_EQ(unloader_copies(), 0) << how;
        EXPECT_TRUE(state_files().empty()) << how;
    }

    // The File menu, with the submenu of its Close item open.
    HMENU open_file_menu_and_the_close_submenu() {
        const HMENU file = open_menu('F', kFileMenu);
        for (UINT i = 0; i < kCloseItem; ++i) ui::press(VK_DOWN);
        ui::press(VK_RIGHT);
        pump();
        return file;
    }

    static constexpr UINT kCloseItem = 2;
    UnloadWatch watch;
};

TEST_F(TorvinClosing, WordClosesWithTheAddInLoaded) {
    start_watched_word();
    close_word();
    EXPECT_FALSE(IsWindow(main_window));
    expect_everything_gone("closed");
}

// The session ended without a question (the desktop stopped) while a dialog
// of Word's runs inside the add-in's window procedure: every holder lets go,
// but the library stays until that procedure has returned.
TEST_F(TorvinClosing, TheSessionsEndNeverFreesTheLibraryUnderItsOwnProcedure) {
    start_watched_word();
    ui::press('F', false, false, /*alt=*/true);
    ui::press('O');  // Open..., a modal dialog run from the menu command
    pump();
    ASSERT_NE(GetActiveWindow(), main_window) << "the Open dialog is up";
    plat::user::end_session_unasked();
    for (int i = 0; i < 8; ++i) pump();
    EXPECT_FALSE(watch.unloaded) << "the add-in's procedure is still running below the dialog";
    EXPECT_EQ(GetModuleUsage(torvin()), 1) << "only the procedure's own hold is left";
}

TEST_F(TorvinClosing, AfterACancelledCloseTheAddInStaysInFrontOfWord) {
    write_definitions("[Torvin]\r\n&Open...=1\r\n");
    start_watched_word();
    ui::click(ui::find_by_class("OpusDoc"), POINT{30, 14});
    ui::type("Unsaved");
    pump();
    PostMessage(main_window, WM_CLOSE, 0, 0);
    pump();
    ASSERT_NE(GetActiveWindow(), main_window) << "Word asks to save";
    ui::press(VK_ESCAPE);
    pump();
    ASSERT_TRUE(IsWindow(main_window));
    EXPECT_EQ(word_procedure(), torvin_procedure());
    EXPECT_EQ(GetModuleUsage(torvin()), 2);
    EXPECT_TRUE(is_grey(open_menu('F', kFileMenu), kOpenItem)) << "the menus are still changed";
    close_menus();
    close_word();
    expect_everything_gone("closed after all");
}

// Pictures on the File menu's Open item, on its Close item, and on an item
// of the submenu that the Close item becomes.
constexpr const char* kPictures =
    "[Torvin]\r\n&Open...=64\r\n&Close=96,Extra\r\nFirst=64\r\n[Extra]\r\n1=First\r\n";

TEST_F(TorvinClosing, RemovalTakesThePicturesOffAndLeavesTheSubmenus) {
    write_definitions(kPictures);
    start_watched_word();
    // Another holder keeps the library, and so its pictures, after the
    // removal: a picture left on an item would still show.
    const HINSTANCE other_holder = LoadLibrary("C:\\WINWORD\\STARTUP\\TORVIN.WLL");
    ASSERT_EQ(other_holder, torvin());
    open_file_menu_and_the_close_submenu();
    ASSERT_GT(red_pixels_in_open_menu(), 0);
    ASSERT_GT(red_pixels_in_submenu(), 0);
    close_menus();

    remove_in_the_addins_dialog();
    EXPECT_EQ(word_procedure(), word_class_procedure()) << "Word has its own procedure back";
    EXPECT_EQ(GetModuleUsage(torvin()), 1) << "the unloader let go of its reference";
    EXPECT_NE(unloader_window(), 0) << "and keeps running while the library is loaded";
    const HMENU file = open_file_menu_and_the_close_submenu();
    EXPECT_EQ(red_pixels_in_open_menu(), 0) << "the pictures are off Open and Close";
    EXPECT_NE(GetSubMenu(file, kCloseItem), 0) << "Close stays a submenu";
    EXPECT_EQ(red_pixels_in_submenu(), 0) << "the picture is off the submenu's item";
    close_menus();

    FreeLibrary(other_holder);
    pump();
    expect_everything_gone("freed by the other holder");
}

TEST_F(TorvinClosing, RemovalThroughAMenuCommandFreesTheLibraryOnceTheCommandHasReturned) {
    write_definitions(kPictures);
    start_watched_word();
    remove_in_the_addins_dialog();
    expect_everything_gone("removed");
    EXPECT_EQ(word_procedure(), word_class_procedure());
}

TEST_F(TorvinClosing, TheUnloaderGivesBackTheProcedureTheStateFileRecords) {
    start_watched_word();
    const FARPROC forwarding = record_forwarding_procedure();
    remove_in_the_addins_dialog();
    EXPECT_EQ(word_procedure(), forwarding);
    expect_everything_gone("removed");
}

// Somebody refused to end the session: the unloader hears that it goes on
// and keeps the add-in in front of Word.
TEST_F(TorvinClosing, ASessionThatGoesOnLeavesWordWithTheAddIn) {
    start_watched_word();
    const int holds = GetModuleUsage(torvin());
    SendMessage(unloader_window(), WM_ENDSESSION, FALSE, 0);
    pump();
    EXPECT_EQ(word_procedure(), torvin_procedure());
    EXPECT_EQ(GetModuleUsage(torvin()), holds);
    close_word();
    expect_everything_gone("closed afterwards");
}

TEST_F(TorvinClosing, TwoCopiesOfWordEachHaveTheirOwnWindowTakenOverAndGivenBack) {
    start_watched_word();
    const HWND first = main_window;
    ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
    pump();
    HWND second = 0;
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[16] = "";
        GetClassName(w, name, sizeof name);
        if (w != first && std::string(name) == "OpusApp") second = w;
    }
    ASSERT_NE(second, 0);
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(first, GWL_WNDPROC)), torvin_procedure());
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(second, GWL_WNDPROC)), torvin_procedure());
    EXPECT_EQ(GetModuleUsage(torvin()), 4) << "each copy of Word and the unloader for each";
    EXPECT_EQ(unloader_copies(), 1);

    // The first copy, the one below, closes first; the second keeps the add-in.
    close_word();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(static_cast<FARPROC>(GetWindowLong(second, GWL_WNDPROC)), torvin_procedure());
    EXPECT_EQ(GetModuleUsage(torvin()), 2);
    main_window = second;
    close_word();
    expect_everything_gone("both closed");
}

TEST_F(TorvinClosing, WithoutTheUnloaderWordStillCloses) {
    start_watched_word();
    // Someone ends the unloader (it keeps the reference it took).
    PostMessage(unloader_window(), WM_CLOSE, 0, 0);
    pump();
    ASSERT_EQ(unloader_window(), 0);
    close_word();
    EXPECT_FALSE(IsWindow(main_window)) << "Word's close request was passed on";
    EXPECT_FALSE(watch.window_still_used_it);
}

TEST_F(TorvinClosing, TamperedRecordsNeverStopWordsMessages) {
    start_watched_word();
    const std::string file = state_files().at(0);
    const HWND document = ui::find_by_class("OpusDoc");
    const std::string values[] = {std::to_string(torvin_procedure()), "1", "garbage", "4294967295"};
    std::string typed;
    for (const std::string& value : values) {
        WritePrivateProfileString("Prop", window_key().c_str(), value.c_str(), file.c_str());
        ui::click(document, POINT{30, 14});
        ui::type("a");
        pump();
        typed += "a";
        char text[64] = "";
        GetWindowText(document, text, sizeof text);
        EXPECT_EQ(std::string(text), typed + "\r") << value;
        SendMessage(main_window, WM_SIZE, 0, MAKELPARAM(500, 400));  // reaches Word's procedure
    }
    close_word();
    EXPECT_FALSE(IsWindow(main_window));
    expect_everything_gone("closed after tampering");
}

}  // namespace
}  // namespace torvin_test
