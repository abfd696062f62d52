// TAMSEL.EXE started on the test desktop with TAMHOOK2 beside it, and the
// helpers that find and close its dialogs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/help_requests.h"
#include "platform/sound.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace tamsel_test {

namespace ui = velm::testing::ui;

// Runs the real program on a simulated desktop and gives the tests means to drive it.
// TamselProgram installs the modules, starts the program, makes a window that stands for the
// user's other work and moves the time in timer ticks; TamselOptions adds finding and closing
// dialogs. A test calls start() first, because main_ is set there and the later helpers post to
// it. Waiting is done by pumping messages a limited number of times, so a window that never comes
// gives 0 instead of a hang.
constexpr const char* kProgram = "C:\\TAMSEL\\TAMSEL.EXE";
constexpr const char* kDefaultWave = "C:\\TAMSEL\\DEFAULT.WAV";
constexpr DWORD kTickMs = 10'000;
constexpr const char* kTypingClass = "TamselTestTyping";

class TamselProgram : public velm::testing::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        install_module("TAMSEL.EXE", "TAMSEL");
        install_module("TAMHOOK2.DLL", "TAMSEL");
        install_module("DEFAULT.WAV", "TAMSEL");
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kTypingClass;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override {
        // A test may have ended the program already or never started it; the window is closed only
        // if it still exists.
        if (IsWindow(main_)) {
            PostMessage(main_, WM_CLOSE, 0, 0);
            pump();
        }
        DesktopTest::TearDown();
    }

    void start() {
        // A failed ASSERT here leaves only start(), not the test that called it, and main_ then
        // stays 0.
        ASSERT_GT(WinExec(kProgram, SW_SHOWNORMAL), 32u);
        pump();
        main_ = FindWindow("TamslClass", nullptr);
        ASSERT_NE(main_, 0);
    }
    // A window of the test's own that takes the typing.
    void make_typing_window() {
        typing_ = CreateWindow(kTypingClass, "Work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, 0, 0, 0,
                               nullptr);
        SetActiveWindow(typing_);
        SetFocus(typing_);
        pump();
    }
    std::size_t times_played(const std::string& source) const {
        // The list is searched by the exact source string, so the spelling and case of the path
        // matter.
        const auto& played = plat::sound::played();
        return static_cast<std::size_t>(std::count_if(played.begin(), played.end(),
                                                      [&](const auto& p) { return p.source == source; }));
    }
    // Ticks of the program's timer, typing before each one when asked.
    void work_for(DWORD ms, bool typing) {
        // Counts whole ticks and rounds up: 25 seconds would run three. The key comes before the
        // time moves, so at each tick the last input is at most 10 seconds old.
        for (DWORD done = 0; done < ms; done += kTickMs) {
            if (typing) ui::press('A');
            advance(kTickMs);
        }
    }

    HWND main_ = 0;
    HWND typing_ = 0;
};

constexpr const char* kOptionsCaption = "Tamsel Remind Options";

class TamselOptions : public TamselProgram {
protected:
    static constexpr int kRounds = 40;

    HWND open_options() {
        // Posted, not sent, because the command opens a dialog and a sent message could keep the
        // test waiting inside it.
        PostMessage(main_, WM_COMMAND, 32768, 0);
        HWND dialog = 0;
        for (int i = 0; i < kRounds && (dialog = FindWindow(nullptr, kOptionsCaption)) == 0; ++i) pump();
        return dialog;
    }
    static std::string text_of(HWND dialog, int id) {
        char text[1024] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    // A top-level window with this caption other than the program's icon.
    HWND other_window_called(const char* caption) {
        for (int i = 0; i < kRounds; ++i) {
            // The walk starts again from the first window each round, since pumping may create,
            // destroy or reorder windows.
            for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
                char text[64] = {};
                GetWindowText(w, text, sizeof text);
                if (w != main_ && IsWindowVisible(w) && std::string(text) == caption) return w;
            }
            pump();
        }
        return 0;
    }
    void close(HWND window, int command) {
        PostMessage(window, WM_COMMAND, static_cast<WPARAM>(command), 0);
        // Gives up silently after kRounds; callers for whom it matters check IsWindow themselves.
        for (int i = 0; i < kRounds && IsWindow(window); ++i) pump();
    }
};

}  // namespace tamsel_test
