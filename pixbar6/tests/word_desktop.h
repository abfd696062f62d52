// The word-processor stand-in started on the test desktop with PIXBAR6 in
// its startup folder, and the helpers that run the editor from Word's menu
// and find its windows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace pixbar6::testing {

class WordDesktopTest : public velm::testing::DesktopTest {
protected:
    static constexpr const char* kSettingsFile = "WINWORD/STARTUP/PIXBAR6.INI";
    static constexpr const char* kCaption = "VELM 6 PixBar";

    void SetUp() override;
    void TearDown() override;

    void start_word();
    void close_word();
    // Chooses "VELM PixBar" in Word's Tools menu.
    void choose_pixbar();
    // The visible top-level window with that caption, other than Word's (0 when none).
    HWND window_called(const char* caption);
    // Sends a button's command to a dialog and lets it finish.
    void press_button(HWND dialog, int id);
    std::string settings() { return read_file(drive_c(kSettingsFile)); }

    HWND word = 0;
};

}  // namespace pixbar6::testing
