// A desktop with a window class whose procedure logs every message and
// lets a test answer some of them itself.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace velm::user_tests {

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowTest : public velm::testing::DesktopTest {
protected:
    static constexpr const char* kClass = "LogWindow";
    static constexpr const char* kDoubleClickClass = "LogDoubleClicks";
    // The logging class with an icon, for windows that become icons.
    static constexpr const char* kIconClass = "WithIcon";

    void SetUp() override;
    void TearDown() override;

    // A top-level or child window of the logging class.
    HWND make_window(const char* title, DWORD style, RECT r, HWND parent = 0, const char* cls = kClass);

    // The logged messages of one kind of interest (those in `wanted`), in order.
    std::vector<UINT> messages_of(HWND hwnd, const std::vector<UINT>& wanted) const;
    std::vector<LoggedMessage> log_of(UINT message) const;
    // The messages of interest of every window, in the order they came.
    struct Received {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        bool operator==(const Received&) const = default;
    };
    std::vector<Received> received(const std::vector<UINT>& wanted) const;
    friend void PrintTo(const Received& r, std::ostream* out) {
        *out << "{window " << r.hwnd << ", message 0x" << std::hex << r.message << std::dec << ", wParam " << r.wParam
             << "}";
    }
    void clear_log() { log_.clear(); }

    // A menu that opens closes again as soon as its loop waits for input.
    void close_menus_when_idle();
    // A key pressed, queued without handling it, so that a loop it opens
    // reads what is queued after it.
    static void queue_press(BYTE vk, bool alt = false);

    // Answers a message instead of DefWindowProc; return false to pass it on.
    using Answer = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
    void answer_with(Answer answer) { answer_ = std::move(answer); }

    static LRESULT CALLBACK logging_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<LoggedMessage> log_;
    Answer answer_;
    static WindowTest* current_;
};

}  // namespace velm::user_tests
