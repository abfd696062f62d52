// VIALIB.DLL loaded as a macro's declaration loads it, its exports called
// by ordinal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/faults.h"
#include "test_callees.h"
#include "testing/test_system.h"
#include "vialib/vialib.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;
namespace fs = std::filesystem;

class VialibModule : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        fs::create_directories(drive_c("VELM"));
        fs::copy_file(fs::path(VELM_MODULE_DIR) / "VIALIB.DLL", drive_c("VELM/VIALIB.DLL"));
    }
    void TearDown() override {
        plat::faults().global_alloc_successes.reset();
        if (module_ > 32) FreeLibrary(module_);
        SystemTest::TearDown();
    }
    void load() {
        module_ = LoadLibrary("C:\\VELM\\VIALIB.DLL");
        ASSERT_GT(module_, 32);
    }

    template <class Fn>
    Fn* export_at(WORD ordinal) {
        Fn* fn = ProcPointerAs<Fn>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
        EXPECT_NE(fn, nullptr) << "ordinal " << ordinal;
        return fn;
    }
    LPVOID sample() { return export_at<decltype(VL_GETSTRUCT)>(2)(); }

    HINSTANCE module_ = 0;
};

TEST_F(VialibModule, EveryExportHasItsOrdinal) {
    load();
    const struct {
        const char* name;
        WORD ordinal;
    } exports[] = {
        {"WEP", 1},           {"VL_GETSTRUCT", 2},   {"VL_EXECVAFUNCPTR", 3}, {"VL_EXECLONGFUNCPTR", 4},
        {"VL_EXECINTFUNCPTR", 5}, {"VL_EXECVOIDFUNCPTR", 6}, {"VL_SETSTRING", 7}, {"VL_SETDOUBLE", 8},
        {"VL_SETFLOAT", 9},   {"VL_SETLONG", 10},    {"VL_SETINT", 11},       {"VL_POKE", 12},
        {"VL_GETFUNCPTR", 13}, {"VL_GETSTRING", 14}, {"VL_GETDOUBLE", 15},    {"VL_GETFLOAT", 16},
        {"VL_GETLONG", 17},   {"VL_GETINT", 18},     {"VL_PEEK", 19},
    };
    for (const auto& e : exports) {
        const FARPROC by_ordinal = GetProcAddress(module_, MAKEINTRESOURCE(e.ordinal));
        EXPECT_NE(by_ordinal, 0u) << e.name;
        EXPECT_EQ(GetProcAddress(module_, e.name), by_ordinal) << e.name;
    }
}

TEST_F(VialibModule, SampleStructureHoldsItsValues) {
    load();
    LPVOID structure = sample();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(export_at<decltype(VL_GETINT)>(18)(structure, VL_SAMPLE_INT_OFFSET), 3);
    EXPECT_EQ(export_at<decltype(VL_GETLONG)>(17)(structure, VL_SAMPLE_LONG_OFFSET), 1234567);
    EXPECT_EQ(export_at<decltype(VL_GETFLOAT)>(16)(structure, VL_SAMPLE_FLOAT_OFFSET), static_cast<double>(3.14159f));
    EXPECT_EQ(static_cast<DWORD>(export_at<decltype(VL_GETLONG)>(17)(structure, VL_SAMPLE_FLOAT_OFFSET)), 0x40490FD0u);
    EXPECT_EQ(export_at<decltype(VL_GETDOUBLE)>(15)(structure, VL_SAMPLE_DOUBLE_OFFSET), 0.123456);
    const std::string text = export_at<decltype(VL_GETSTRING)>(14)(structure, VL_SAMPLE_STRING_OFFSET);
    EXPECT_EQ(text, "This is a string" + std::string(VL_SAMPLE_TEXT_LENGTH - 16, ' '));
    EXPECT_EQ(text.size(), 71u);
    EXPECT_EQ(export_at<decltype(VL_PEEK)>(19)(structure, VL_SAMPLE_INT_OFFSET), 3);

    // The sample function is a procedure of the library (its box is
    // shown and answered in the sample box test).
    const FARPROC function = export_at<decltype(VL_GETFUNCPTR)>(13)(structure, VL_SAMPLE_FUNCTION_OFFSET);
    ASSERT_NE(ProcPointer(function), nullptr);

    // Every caller sees the same one block.
    HINSTANCE second = LoadLibrary("VIALIB.DLL");
    EXPECT_EQ(second, module_);
    EXPECT_EQ(sample(), structure);
    FreeLibrary(second);
}

TEST_F(VialibModule, CallsWithArgumentListsThroughTheModule) {
    load();
    using vialib_test::received;
    const VLARGUMENT list[] = {{7, VL_ARG_WORD}, {65538, VL_ARG_LONG}};
    auto* call = export_at<decltype(VL_EXECVAFUNCPTR)>(3);
    EXPECT_EQ(call(vialib_test::recorder_handle<DWORD, 2>(), list, 2), 2);
    EXPECT_EQ(received(), (std::vector<DWORD>{7, 65538}));

    std::vector<VLARGUMENT> twenty_one(21, VLARGUMENT{1, VL_ARG_LONG});
    received().clear();
    EXPECT_EQ(call(vialib_test::recorder_handle<DWORD, 21>(), twenty_one.data(), 21), 0);
    EXPECT_TRUE(received().empty());
}

TEST_F(VialibModule, TheBlockGoesWithTheLibrary) {
    load();
    const HGLOBAL block = GlobalPtrHandle(sample());
    ASSERT_NE(block, 0);
    FreeLibrary(module_);
    module_ = 0;
    EXPECT_EQ(GlobalFlags(block), GMEM_INVALID_HANDLE);
}

TEST_F(VialibModule, LoadFailsWhenTheSampleCannotBeHad) {
    plat::faults().global_alloc_successes = 0;
    EXPECT_LE(LoadLibrary("C:\\VELM\\VIALIB.DLL"), 32);
    EXPECT_EQ(GetModuleHandle("VIALIB"), 0);
    plat::faults().global_alloc_successes.reset();
    load();
}

}  // namespace
