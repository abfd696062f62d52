// A desktop with an owner window whose procedure and a WH_CALLWNDPROC hook
// both record the menu messages, and a script of steps that run each time
// the menu loop goes idle (WM_ENTERIDLE), so a test drives open menus.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/input.h"
#include "testing/desktop_test.h"
#include "testing/ui.h"
#include "win16/win16.h"

namespace velm::menus_tests {

struct Recorded {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool from_hook;
};

class MenuTest : public velm::testing::DesktopTest {
protected:
    static constexpr const char* kOwnerClass = "MenuOwner";

    void SetUp() override;
    void TearDown() override;

    // A shown, active top-level window of the owner class with `bar` as its menu.
    HWND make_owner(HMENU bar, DWORD style = WS_OVERLAPPEDWINDOW, RECT r = {40, 30, 440, 330});

    // Runs `step` the next time the menu loop waits for input; a step that
    // queues no input is followed by Esc.
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // Input that only queues, for steps inside the menu loop.
    static void queue_click(POINT screen, plat::user::MouseButton button = plat::user::MouseButton::Left);
    static void queue_key(BYTE vk);

    // The recorded messages of one kind, from the hook or the procedure.
    std::vector<Recorded> recorded(UINT message, bool from_hook = false) const;
    // The menu messages the procedure got, in order, as message numbers.
    std::vector<UINT> sequence() const;
    void clear_records() { records_.clear(); }

    // The innermost open popup window, 0 when none is open.
    static HWND open_popup();
    // Every open popup window, the innermost first.
    static std::vector<HWND> open_popups();
    // The centre of item `n` of an open popup whose items are all text
    // items of one height.
    static POINT popup_item_point(HWND popup, int n, int count);
    // A point on the first item of the owner's menu bar.
    static POINT first_bar_item_point(HWND owner);

    // Answers messages of the owner before DefWindowProc; false passes on.
    using Answer = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
    void answer_with(Answer answer) { answer_ = std::move(answer); }
    // A hook step run for every message the hook sees (after recording).
    using HookStep = std::function<void(const CWPSTRUCT&)>;
    void in_hook(HookStep step) { hook_step_ = std::move(step); }

    int idle_count() const { return idle_count_; }

private:
    static LRESULT CALLBACK owner_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK hook_proc(int code, WPARAM wParam, LPARAM lParam);
    void on_idle();

    std::vector<Recorded> records_;
    std::deque<std::function<void()>> steps_;
    Answer answer_;
    HookStep hook_step_;
    HHOOK hook_ = 0;
    HWND owner_ = 0;
    int idle_count_ = 0;
    int idle_without_steps_ = 0;
    static MenuTest* current_;
};

}  // namespace velm::menus_tests
