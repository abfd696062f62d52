// The sample structure as the library's start routine fills it, with the
// message box of the sample function recorded.
#include <gtest/gtest.h>

#include <string>

#include "platform/faults.h"
#include "sample_box_recorder.h"
#include "testing/test_system.h"
#include "vialib/vialib.h"
#include "win16/kernel.h"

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

TEST_F(Sample, FunctionShowsTheHelloWorldBox) {
    ASSERT_EQ(start(), 1);
    const FARPROC function = VL_GETFUNCPTR(VL_GETSTRUCT(), VL_SAMPLE_FUNCTION_OFFSET);
    EXPECT_NE(ProcPointer(function), nullptr);
    EXPECT_TRUE(vialib_test::shown_boxes().empty());
    VL_EXECVOIDFUNCPTR(function);
    ASSERT_EQ(vialib_test::shown_boxes().size(), 1u);
    EXPECT_EQ(vialib_test::shown_boxes()[0].text, "Hello World!");
    EXPECT_EQ(vialib_test::shown_boxes()[0].caption, "BOX");
    WEP(WEP_FREE_DLL);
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
