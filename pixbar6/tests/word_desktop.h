// The word-processor stand-in started on the test desktop with PIXBAR6 in
// its startup folder, and the helpers that run the editor from Word's menu
// and find its windows.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace pixbar6::testing {

// An argument of a call of Word's command entry point: a number or a text.
struct Argument {
    Argument(int value) : number(static_cast<short>(value)) {}
    Argument(const char* value) : text(value) {}
    short number = 0;
    const char* text = nullptr;
};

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

    // Word's answers through its command entry point, as an add-in gets them.
    WORD word_call(WORD command, std::initializer_list<Argument> arguments);
    short word_number(WORD command, std::initializer_list<Argument> arguments = {});
    std::string word_text(WORD command, std::initializer_list<Argument> arguments);
    // The command of every position of a toolbar, spaces empty.
    std::vector<std::string> toolbar_commands(const char* toolbar);

    HWND word = 0;
};

}  // namespace pixbar6::testing
