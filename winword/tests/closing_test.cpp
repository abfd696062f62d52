// Closing the program and ending the session never drop unsaved text: the
// program asks first, and where nobody can answer it keeps a copy that the
// next start offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/window_system.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace {

namespace ui = velm::testing::ui;

constexpr int kDocumentView = 1;

// Installs the program and starts it before each test. The tests about recovery call start() again
// after closing, which puts the new window's handle in main_window.
class ClosingTest : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("WINWORD.EXE", "WINWORD");
        start();
    }

    void start() {
        // WinExec answers a value above 31 on success and an error code below that.
        ASSERT_GT(WinExec("C:\\WINWORD\\WINWORD.EXE", SW_SHOWNORMAL), 32u);
        pump();
        main_window = ui::find_by_class("OpusApp");
        ASSERT_NE(main_window, 0);
    }

    void type_unsaved(const std::string& text) {
        ui::click(ui::find_control(main_window, kDocumentView), POINT{20, 20});
        ui::type(text);
        pump();
    }

    std::string document_text() const { return window_text(ui::find_control(main_window, kDocumentView)); }

    static std::string window_text(HWND window) {
        // Text beyond 255 characters is cut off, so the tests type only short phrases.
        char text[256] = "";
        GetWindowText(window, text, sizeof text);
        return text;
    }

    // The question the program put up, empty when there is none.
    static std::string question() {
        // Reads whichever window is active, so pump() has to run first to let the program put its
        // question up.
        const HWND box = GetActiveWindow();
        return plat::user::message_box_text(box);
    }

    HWND main_window = 0;
};

// One way for a user or another program to close the main window. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct CloseWay {
    const char* name;
    std::function<void(HWND)> close;
};

// GoogleTest finds this by its name and uses it to show the parameter by name rather than as raw
// bytes.
void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

const CloseWay kCloseWays[] = {
    {"AltF4", [](HWND) { ui::press(VK_F4, false, false, /*alt=*/true); }},
    {"SystemMenuClose",
     [](HWND) {
         ui::press(VK_SPACE, false, false, /*alt=*/true);
         ui::press('C');
     }},
    {"FileExit",
     [](HWND) {
         ui::press('F', false, false, /*alt=*/true);
         ui::press('X');
     }},
    {"CloseMessage", [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); }},
};

// Runs the fixture's start once for every entry of kCloseWays.
class ClosingWayTest : public ClosingTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(ClosingWayTest, ClosingWithUnsavedTextAsksAndCancelKeepsTheProgram) {
    type_unsaved("Unsaved words");
    GetParam().close(main_window);
    pump();
    EXPECT_EQ(question(), "Do you want to save changes to Document1?");
    ui::press(VK_ESCAPE);  // Cancel
    pump();
    // Stops here on failure, since the rest of the test needs the window.
    ASSERT_TRUE(IsWindow(main_window)) << "Cancel keeps the program running";
    // The text read back ends with the mark of the final paragraph, which was not typed.
    EXPECT_EQ(document_text(), "Unsaved words\r");

    // The same way is used a second time to show that a cancelled close can be repeated and still
    // asks.
    GetParam().close(main_window);
    pump();
    ui::press('N');  // No: close without saving
    pump();
    EXPECT_FALSE(IsWindow(main_window));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingWayTest, ::testing::ValuesIn(kCloseWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClosingTest, ClosingWithNothingUnsavedAsksNothing) {
    PostMessage(main_window, WM_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(IsWindow(main_window));
}

TEST_F(ClosingTest, EndingTheSessionAsksAndARefusalKeepsEverything) {
    type_unsaved("Keep me");
    // Another task ends the session (the program manager does), so that
    // the test is free to answer the question.
    std::optional<BOOL> ended;
    // ended stays empty until ExitWindows returns in the other task, which tells a session still
    // waiting from one that was refused (FALSE).
    system().scheduler().spawn("EXIT", 0, 0, [&ended] { ended = ExitWindows(0, 0); });
    pump();
    EXPECT_EQ(question(), "Do you want to save changes to Document1?");
    EXPECT_FALSE(ended.has_value()) << "the session waits for the answer";
    ui::press(VK_ESCAPE);  // Cancel
    pump();
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(*ended);
    EXPECT_FALSE(plat::user::session_ended());
    ASSERT_TRUE(IsWindow(main_window));
    EXPECT_EQ(document_text(), "Keep me\r");
}

TEST_F(ClosingTest, AnEndNobodyCouldAnswerKeepsTheTextForTheNextStart) {
    type_unsaved("Recover me");
    // Ends the session without a chance to answer, so the program has to write its copy on its
    // own. The program itself is still running afterwards and is closed by the message below.
    plat::user::end_session_unasked();
    pump();
    const std::string recovered = read_file(drive_c("WINWORD/RECOVER/DOC1.DOC"));
    EXPECT_FALSE(recovered.empty()) << "a copy of the unsaved document was written";
    PostMessage(main_window, WM_CLOSE, 0, 0);
    pump();
    ASSERT_FALSE(IsWindow(main_window)) << "nothing was left unsaved to ask about";

    start();
    EXPECT_NE(question().find("Open the recovered document?"), std::string::npos) << question();
    ui::press('Y');
    pump();
    EXPECT_EQ(document_text(), "Recover me\r");
    // The recovered text comes up as a new Document1, not under the name of the copy.
    EXPECT_EQ(window_text(main_window), "Word - Document1");
    EXPECT_FALSE(std::filesystem::exists(drive_c("WINWORD/RECOVER/DOC1.DOC"))) << "offered once";
    // The recovered text counts as unsaved.
    PostMessage(main_window, WM_CLOSE, 0, 0);
    pump();
    EXPECT_EQ(question(), "Do you want to save changes to Document1?");
}

// Goes through three starts on one copy: cut short and answered Yes, offered again and answered
// No, then gone.
TEST_F(ClosingTest, ARecoveredCopyGoesOnNoAndStaysWhileItCannotBeRead) {
    const std::filesystem::path copy = drive_c("WINWORD/RECOVER/DOC1.DOC");
    // Writes a copy of what is unsaved, then closes. The ASSERT leaves only this lambda, so a
    // failure here does not stop the test.
    const auto close_without_asking = [&] {
        plat::user::end_session_unasked();
        pump();
        PostMessage(main_window, WM_CLOSE, 0, 0);
        pump();
        ASSERT_FALSE(IsWindow(main_window));
    };
    // A copy that cannot be read is named and offered again at the next start.
    type_unsaved("Damaged");
    close_without_asking();
    ASSERT_TRUE(std::filesystem::exists(copy));
    const std::string damaged = read_file(copy).substr(0, 1000);  // a compound file cut short
    // Written while the program is closed, so that the next start finds the shortened copy.
    write_file(copy, damaged);
    start();
    ASSERT_NE(question().find("Open the recovered document?"), std::string::npos) << question();
    ui::press('Y');
    pump();
    EXPECT_NE(question(), "") << "the copy that cannot be read is named";
    // Dismisses the message so that the document behind it can be looked at.
    ui::press(VK_RETURN);
    pump();
    // Compared byte for byte: the failed attempt must neither delete the copy nor rewrite it.
    EXPECT_EQ(read_file(copy), damaged) << "and kept";
    EXPECT_EQ(document_text(), "\r") << "an empty document";
    // Nothing was typed in this run, so the copy offered next is still the damaged one.
    close_without_asking();
    start();
    ASSERT_NE(question().find("Open the recovered document?"), std::string::npos) << "offered again";
    // No deletes it, and the next start asks nothing.
    ui::press('N');
    pump();
    // Checked before the next start, so the deletion is known to come from the answer No.
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(document_text(), "\r") << "an empty document";
    close_without_asking();
    start();
    EXPECT_EQ(question(), "") << "nothing is left to offer";
}

}  // namespace
