/*
 * Runs a desktop test on top of the booted platform: it sets the screen mode, pumps messages
 * between clock steps and saves the screen when the test has failed.
 */
#include "testing/desktop_test.h"

#include <cstdio>

#include "platform/window_system.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace velm::testing {

void DesktopTest::SetUp() {
    // The boot comes first, since the screen and window calls work on the platform it starts.
    SystemTest::SetUp();
    plat::gdi::set_screen_mode(screen_mode());
    plat::user::screen_changed();
    pump();
}

void DesktopTest::TearDown() {
    // The picture is taken before the base class shuts the platform down.
    if (HasFailure()) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
        // Parameterized tests have slashes in their names, which would read as folders:
        // "Modes/Suite.Case/0.png" becomes "Modes_Suite.Case_0.png".
        for (char& c : name)
            if (c == '/') c = '_';
        std::error_code ignored;
        std::filesystem::create_directories(screenshot_folder(), ignored);
        const std::filesystem::path file = screenshot_folder() / name;
        if (plat::gdi::save_screen_png(file)) std::printf("screenshot of the failing test: %s\n", file.c_str());
    }
    SystemTest::TearDown();
}

void DesktopTest::pump() { ui::pump(); }

void DesktopTest::advance(DWORD ms) {
    plat::Clock& clock = system().clock();
    const DWORD target = clock.ticks() + ms;
    // Messages already waiting may set or cancel deadlines, so they are handled before the first
    // deadline is looked up.
    pump();
    while (auto deadline = clock.next_deadline()) {
        if (*deadline > target) break;
        clock.set_ticks(*deadline);
        pump();
    }
    clock.set_ticks(target);
    pump();
}

std::uint32_t DesktopTest::screen_pixel(int x, int y) const {
    return plat::gdi::screen_pixel_rgb(x, y);
}

std::filesystem::path DesktopTest::screenshot_folder() {
    return std::filesystem::current_path() / "test-screenshots";
}

}  // namespace velm::testing
