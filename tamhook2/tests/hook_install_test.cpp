// Installing the pair of hooks when the window system refuses one of them.
#include <gtest/gtest.h>

#include <vector>

#include "activity_data.h"
#include "hook_install.h"
#include "win16/user.h"

namespace {

using namespace tamhook2;

constexpr HHOOK kKeyboardHandle = 0x00480101;
constexpr HHOOK kMouseHandle = 0x00480102;

// What the fakes saw: hook ids in the order they were asked for, including a refused one, and
// handles in the order they were taken out.
struct Recorder {
    std::vector<int> set_ids;
    std::vector<HHOOK> removed;
    // The default equals neither WH_KEYBOARD nor WH_MOUSE, so the fake grants both unless a test
    // sets this.
    int refused_id = -100;
};
Recorder g_recorder;

HHOOK fake_set(int id, HOOKPROC, HINSTANCE, HTASK task) {
    EXPECT_EQ(task, 0u);  // every task
    g_recorder.set_ids.push_back(id);
    // The id is noted before the refusal, so set_ids lists attempts, not successes. A handle of 0
    // is how SetWindowsHookEx reports failure.
    if (id == g_recorder.refused_id) return 0;
    return id == WH_KEYBOARD ? kKeyboardHandle : kMouseHandle;
}

BOOL fake_remove(HHOOK hook) {
    g_recorder.removed.push_back(hook);
    return TRUE;
}

constexpr HookCalls kFakeCalls{fake_set, fake_remove};

class HookInstall : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder and the library's variables are globals that outlive a test, so each test
        // has to start by clearing them.
        g_recorder = {};
        g_bInstalled = 0;
        g_hhookKeyboard = 0;
        g_hhookMouse = 0;
        start_library(0x0042);
    }
};

TEST_F(HookInstall, ARefusedHookLeavesNoHookBehind) {
    struct Case {
        int refused;
        std::vector<int> tried;
        std::vector<HHOOK> removed;
    };
    // The keyboard hook is asked for first. If it is refused, the mouse hook is not tried and
    // there is nothing to undo; if the mouse hook is refused, the keyboard hook is already in and
    // must come out again.
    const Case kCases[] = {
        {WH_KEYBOARD, {WH_KEYBOARD}, {}},
        {WH_MOUSE, {WH_KEYBOARD, WH_MOUSE}, {kKeyboardHandle}},
    };
    for (const Case& c : kCases) {
        // This also puts refused_id back to its default, so it has to run before the case sets its
        // own.
        SetUp();
        g_recorder.refused_id = c.refused;
        EXPECT_EQ(install_hooks(1, kFakeCalls), 0);
        EXPECT_EQ(g_recorder.set_ids, c.tried);
        EXPECT_EQ(g_recorder.removed, c.removed);
        EXPECT_EQ(g_bInstalled, 0);
        // Not installed, so removing does nothing and a later try starts over.
        EXPECT_EQ(install_hooks(0, kFakeCalls), 0);
        EXPECT_EQ(g_recorder.removed, c.removed);
    }
}

TEST_F(HookInstall, RemovingTakesKeyboardThenMouseAndAnswersTheMouseResult) {
    ASSERT_EQ(install_hooks(1, kFakeCalls), 1);
    EXPECT_EQ(g_hhookKeyboard, kKeyboardHandle);
    EXPECT_EQ(g_hhookMouse, kMouseHandle);
    EXPECT_EQ(install_hooks(0, kFakeCalls), 1);
    EXPECT_EQ(g_recorder.removed, (std::vector<HHOOK>{kKeyboardHandle, kMouseHandle}));
    EXPECT_EQ(g_bInstalled, 0);
}

TEST_F(HookInstall, UnloadRemovesOnlyWhatIsInstalled) {
    remove_hooks_before_unload(kFakeCalls);
    EXPECT_TRUE(g_recorder.removed.empty());
    ASSERT_EQ(install_hooks(1, kFakeCalls), 1);
    remove_hooks_before_unload(kFakeCalls);
    EXPECT_EQ(g_recorder.removed, (std::vector<HHOOK>{kKeyboardHandle, kMouseHandle}));
    EXPECT_EQ(g_bInstalled, 0);
}

}  // namespace
