// The sample structure as the library's start routine fills it, and the
// message box of the sample function shown and answered.
#include <gtest/gtest.h>

#include <string>

#include "platform/faults.h"
#include "platform/beeps.h"
#include "testing/desktop_test.h"
#include "testing/test_system.h"
#include "testing/ui.h"
#include "vialib/vialib.h"
#include "win16/win16.h"

extern "C" int LibMain(HINSTANCE, WORD, WORD, LPSTR);
extern "C" int WEP(int);

namespace {

using velm::testing::SystemTest;

class Sample : public SystemTest {
protected:
    void TearDown() override {
        plat::faults().global_alloc_successes.reset();
        plat::faults().global_lock_successes.reset();
        SystemTest::TearDown();
    }
    static int start() {
        char no_arguments[] = "";
        return LibMain(0, 0, 0, no_arguments);
    }
};

// The box is modal: the function runs on a macro task of its own while
// the test looks at the box and answers it.
class SampleBox : public velm::testing::DesktopTest {
protected:
    void TearDown() override {
        WEP(WEP_FREE_DLL);
        DesktopTest::TearDown();
    }
};

TEST_F(SampleBox, FunctionShowsTheHelloWorldBoxUntilItIsAnswered) {
    char no_arguments[] = "";
    ASSERT_EQ(LibMain(0, 0, 0, no_arguments), 1);
    const FARPROC function = VL_GETFUNCPTR(VL_GETSTRUCT(), VL_SAMPLE_FUNCTION_OFFSET);
    ASSERT_NE(ProcPointer(function), nullptr);
    plat::user::clear_beeps();
    bool returned = false;
    ASSERT_NE(system().scheduler().spawn("WORDMAC", 0, 0,
                                         [&] {
                                             VL_EXECVOIDFUNCPTR(function);
                                             returned = true;
                                         }),
              0);
    pump();

    const HWND box = velm::testing::ui::find_by_caption("BOX");
    ASSERT_NE(box, 0);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_EQ(GetWindow(box, GW_OWNER), 0);
    // Only an OK button, and the plain beep of a box without an icon.
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, 0);
    char label[16] = {};
    GetWindowText(ok, label, sizeof label);
    EXPECT_STREQ(label, "OK");
    EXPECT_EQ(GetDlgItem(box, IDCANCEL), 0);
    ASSERT_EQ(plat::user::beeps().size(), 1u);
    EXPECT_EQ(plat::user::beeps()[0].type, 0u);
    EXPECT_FALSE(returned);

    velm::testing::ui::press(VK_RETURN);
    pump();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(IsWindow(box));
}

TEST_F(Sample, BlockStaysLockedUntilTheExitProcedureFreesIt) {
    ASSERT_EQ(start(), 1);
    const HGLOBAL block = GlobalPtrHandle(VL_GETSTRUCT());
    ASSERT_NE(block, 0);
    EXPECT_EQ(GlobalSize(block), VL_SAMPLE_SIZE);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
    WEP(WEP_FREE_DLL);
    EXPECT_EQ(GlobalFlags(block), GMEM_INVALID_HANDLE);
    EXPECT_EQ(VL_GETSTRUCT(), nullptr);
}

TEST_F(Sample, StartFailsWithoutMemoryAndKeepsNothing) {
    plat::faults().global_alloc_successes = 0;
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(VL_GETSTRUCT(), nullptr);
    plat::faults().global_alloc_successes.reset();

    plat::faults().global_lock_successes = 0;
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(VL_GETSTRUCT(), nullptr);
}

}  // namespace
