// A booted platform for one test: a fresh temporary root, the manual clock
// and the test's thread as the first task.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system.h"

namespace velm::testing {

class SystemTest : public ::testing::Test {
protected:
    // Monday, 3 January 1994, 09:00:00 UTC: the manual calendar's start.
    // Tests run with local time = UTC, so that dates read the same anywhere.
    static constexpr std::time_t kCalendarStart = 757587600;

    void SetUp() override;
    void TearDown() override;

    plat::System& system() { return *plat::System::get(); }
    const std::filesystem::path& root() const { return root_; }
    // The host path of C:\<relative>, e.g. drive_c("WINDOWS/WIN.INI").
    std::filesystem::path drive_c(const std::string& relative = "") const;

    // Moves the manual clock on by `ms`, letting every task handle each
    // deadline that falls due on the way, in order.
    void advance(DWORD ms);
    // Lets every other task run until none is ready.
    void settle();

    // Copies a module file of the build into C:\<folder> (e.g. "WINDOWS/SYSTEM").
    void install_module(const std::string& file, const std::string& folder,
                        const std::filesystem::path& from = module_directory()) const;
    static std::filesystem::path module_directory();

    static std::string read_file(const std::filesystem::path& path);
    static void write_file(const std::filesystem::path& path, const std::string& bytes);
    // The shared fixtures folder; tests that need it use VELM_NEED_FIXTURE.
    static std::filesystem::path fixtures();

private:
    std::filesystem::path root_;
};

}  // namespace velm::testing

// In a test (or its SetUp) that reads `needed` of the shared fixtures: skips
// the test when the fixtures folder is absent (the project checked out on
// its own), and fails it when the folder is there but `needed` is not, so
// that a checkout with the fixtures never passes by skipping.
#define VELM_NEED_FIXTURE(needed)                                                                        \
    do {                                                                                                \
        if (const std::filesystem::path velm_fixture_ = (needed); !std::filesystem::exists(velm_fixture_)) { \
            if (std::filesystem::exists(fixtures())) FAIL() << "the fixtures folder lacks " << velm_fixture_; \
            GTEST_SKIP() << "the shared fixtures folder is absent: " << fixtures();                     \
        }                                                                                               \
    } while (false)
