// Message boxes answered from the keyboard, their beeps, size and modality.
#include "dialogs_test_support.h"
#include "platform/beeps.h"

namespace velm::user_tests {
namespace {

namespace ui = velm::testing::ui;

// Opens message boxes in a program task, answers them with keys and compares what MessageBox
// returns. The answer stays kNotFinished while a box is up, and -100 is no button id, so an open
// box is told from an answered one. After the last key the tests pump the tasks, which lets
// MessageBox return and its answer be stored. One table covers button sets, defaults and
// mnemonics; the other tests look at beeps, size, icon and the windows a box disables.
constexpr int kNotFinished = -100;

// Shift defaults to false, so a row can write {VK_RETURN} and only Shift+Tab needs the second
// member.
struct Keystroke {
    BYTE vk;
    bool shift = false;
};

// One row of the table: the keys are pressed in order, and name goes into the failure trace to
// tell which row broke.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<Keystroke> keys;
    int answer;  // kNotFinished: the keys leave the box open
};

class MessageBoxTest : public DialogTest {
protected:
    // Returns with the box still open, as MessageBox blocks in its own task. The lambda copies the
    // pointers, not the strings, so the caller keeps those alive. A null caption is looked up as
    // Error, the title such a box takes.
    void open_box(UINT type, const char* text = "Save the changes?", const char* caption = "Box", HWND owner = 0) {
        answer_ = kNotFinished;
        run_task([=, this] { answer_ = MessageBox(owner, text, caption, type); });
        box_ = caption ? ui::find_by_caption(caption) : ui::find_by_caption("Error");
    }
    // The outer size in pixels, frame included; it can be taken only while the box is open.
    SIZE box_size() const {
        RECT r{};
        GetWindowRect(box_, &r);
        return {r.right - r.left, r.bottom - r.top};
    }
    int answer_ = kNotFinished;
    HWND box_ = 0;
};

TEST_F(MessageBoxTest, KeysAnswerEveryKindOfBox) {
    const BoxCase cases[] = {
        {"ok by enter", MB_OK, {{VK_RETURN}}, IDOK},
        {"ok by escape", MB_OK, {{VK_ESCAPE}}, IDOK},
        {"cancel by escape", MB_OKCANCEL, {{VK_ESCAPE}}, IDCANCEL},
        {"tab to cancel", MB_OKCANCEL, {{VK_TAB}, {VK_RETURN}}, IDCANCEL},
        {"no by mnemonic", MB_YESNO, {{'N'}}, IDNO},
        {"escape does nothing without cancel", MB_YESNO, {{VK_ESCAPE}}, kNotFinished},
        {"second default", MB_YESNOCANCEL | MB_DEFBUTTON2, {{VK_RETURN}}, IDNO},
        {"third default", MB_YESNOCANCEL | MB_DEFBUTTON3, {{VK_RETURN}}, IDCANCEL},
        {"yes by mnemonic", MB_YESNOCANCEL, {{'Y'}}, IDYES},
        {"ignore", MB_ABORTRETRYIGNORE, {{'I'}}, IDIGNORE},
        {"abort by default", MB_ABORTRETRYIGNORE | MB_ICONHAND, {{VK_RETURN}}, IDABORT},
        {"retry", MB_RETRYCANCEL | MB_ICONEXCLAMATION, {{'R'}}, IDRETRY},
        {"shift tab wraps", MB_RETRYCANCEL, {{VK_TAB, true}, {VK_RETURN}}, IDCANCEL},
        {"a default past the buttons is the first", MB_OK | MB_DEFBUTTON3, {{VK_RETURN}}, IDOK},
    };
    // A lone OK button answers Escape too, but a Yes and No box has nothing to cancel with and
    // stays. MB_DEFBUTTON3 on one button falls back to the first, and Shift+Tab from the first of
    // two buttons goes round to the second.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_box(c.type);
        ASSERT_NE(box_, 0);
        for (const Keystroke& k : c.keys) ui::press(k.vk, k.shift);
        pump_tasks();
        EXPECT_EQ(answer_, c.answer);
        // Enter closes a box that was meant to stay open. The rows share one caption, so a box
        // left over could be found in place of the next.
        if (answer_ == kNotFinished) {
            ui::press(VK_RETURN);
            pump_tasks();
            EXPECT_NE(answer_, kNotFinished);
        }
        EXPECT_FALSE(IsWindow(box_));
    }
}

TEST_F(MessageBoxTest, TheBoxBeepsWithItsIconAndAnUnknownTypeFails) {
    // Beeps from earlier tests would spoil the count of one.
    plat::user::clear_beeps();
    open_box(MB_OK | MB_ICONQUESTION);
    ui::press(VK_RETURN);
    pump_tasks();
    const auto heard = plat::user::beeps();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, MB_ICONQUESTION);

    // Called directly and not in a task, because a refused type returns 0 at once instead of
    // waiting for an answer.
    EXPECT_EQ(MessageBox(0, "text", "Bad", 0x000F), 0);
    MessageBeep(0xFFFF);
    EXPECT_EQ(plat::user::beeps().back().type, 0xFFFFu);
}

TEST_F(MessageBoxTest, TheBoxGrowsWithItsTextAndNamesItselfErrorWithoutACaption) {
    open_box(MB_OK, "Short.", nullptr);
    ASSERT_NE(box_, 0);
    EXPECT_EQ(text_of_window(box_), "Error");
    // Measured before Enter, as the window is gone afterwards.
    const SIZE small = box_size();
    ui::press(VK_RETURN);
    pump_tasks();

    const std::string long_text(400, 'w');
    std::string words;
    // Sixty times 14 characters make 840, too many for one line, so the box has to grow in both
    // directions.
    for (int i = 0; i < 60; ++i) words += "several words ";
    open_box(MB_OK, words.c_str(), "Long");
    ASSERT_NE(box_, 0);
    const SIZE large = box_size();
    EXPECT_GT(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy);
    // The box stays on the screen, centred.
    RECT r{};
    GetWindowRect(box_, &r);
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, 640);
    // One pixel of tolerance covers the rounding when an odd sum is halved.
    EXPECT_NEAR((r.left + r.right) / 2, 320, 1);
    ui::press(VK_RETURN);
    pump_tasks();
    EXPECT_EQ(answer_, IDOK);
}

TEST_F(MessageBoxTest, TheIconIsDrawnAndTheOwnerWaits) {
    const HWND owner = make_window("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300});
    open_box(MB_YESNO | MB_ICONHAND, "Delete it?", "Icon box", owner);
    ASSERT_NE(box_, 0);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), box_);
    // Somewhere in the icon's square the screen differs from the face.
    POINT origin{0, 0};
    ClientToScreen(box_, &origin);
    // The point (2, 2) lies outside the icon's square, which starts at (16, 16), and so gives the
    // plain background colour.
    const std::uint32_t face = screen_pixel(origin.x + 2, origin.y + 2);
    int differing = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (screen_pixel(origin.x + 16 + x, origin.y + 16 + y) != face) ++differing;
    // More than 50 of the 1024 pixels is a loose bound that does not tie the test to the icon's
    // exact drawing.
    EXPECT_GT(differing, 50);
    ui::press('Y');
    pump_tasks();
    EXPECT_EQ(answer_, IDYES);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, ATaskModalBoxWithoutOwnerDisablesTheTasksWindows) {
    HWND first = 0;
    bool enabled_after = false;
    run_task([&] {
        // Created inside the task and therefore owned by it, which is what MB_TASKMODAL goes by;
        // the window made by the test itself stays enabled.
        first = CreateWindow("LogWindow", "Program window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0,
                             nullptr);
        answer_ = MessageBox(0, "Task modal", "Task box", MB_OK | MB_TASKMODAL);
        // Read inside the task, which ends right after this line.
        enabled_after = IsWindowEnabled(first) != 0;
    });
    const HWND test_window = make_window("Test window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 300, 500, 400});
    box_ = ui::find_by_caption("Task box");
    ASSERT_NE(box_, 0);
    EXPECT_FALSE(IsWindowEnabled(first));
    EXPECT_TRUE(IsWindowEnabled(test_window));
    // The test window came up with the box and may be the active one, so the box is activated
    // before Enter is pressed.
    SetActiveWindow(box_);
    pump_tasks();
    ui::press(VK_RETURN);
    pump_tasks();
    EXPECT_EQ(answer_, IDOK);
    EXPECT_TRUE(enabled_after);
}

}  // namespace
}  // namespace velm::user_tests
