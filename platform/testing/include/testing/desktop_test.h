// A booted platform with the window system and a screen: SystemTest plus
// pumping the test task's messages, and a screenshot when a test fails.
#pragma once

#include <filesystem>

#include "platform/screen.h"
#include "testing/test_system.h"

namespace velm::testing {

class DesktopTest : public SystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen the test runs on; override for another mode.
    virtual plat::gdi::ScreenMode screen_mode() const { return {640, 480, 8}; }

    // Handles every message of the test task (translated and dispatched)
    // and lets the other tasks run, until nothing is left to do.
    void pump();
    // Moves the manual clock on by `ms`, pumping at every deadline on the way.
    void advance(DWORD ms);

    // The colour of a screen pixel as 0x00RRGGBB.
    std::uint32_t screen_pixel(int x, int y) const;
    // Where a failing test leaves its screenshot.
    static std::filesystem::path screenshot_folder();
};

}  // namespace velm::testing
