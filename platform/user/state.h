// The state of the one window system of the booted platform, and the
// per-task message queue. Only the task holding the processor touches
// either, so neither needs a lock.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/window_system.h"
#include "rects.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat::user {

// A message sent from one task to a window of another; the sender waits
// until `done`.
struct SentMessage {
    HWND window = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    HTASK sender = 0;
    LRESULT result = 0;
    bool done = false;
};

struct TaskQueue : TaskExtension {
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> incoming;
    // Messages from other tasks being handled now, innermost last.
    std::vector<std::shared_ptr<SentMessage>> handling;
    bool quit = false;
    int quit_code = 0;
    // Key state as of the last input message this task took.
    std::array<BYTE, 256> keys{};
    DWORD message_time = 0;
    POINT message_pos{0, 0};
};

// One event of the system queue, routed when a task takes it.
struct InputEvent {
    enum class Kind { MouseMove, MouseButton, Key, Char } kind = Kind::MouseMove;
    POINT point{0, 0};
    int button = 0;  // 0 left, 1 right, 2 middle
    bool down = false;
    BYTE vk = 0;
    BYTE scan = 0;
    bool extended = false;
    BYTE character = 0;
    DWORD time = 0;
    // The state around the event as it was queued.
    WPARAM mouse_keys = 0;  // MK_ flags
    bool was_down = false;
    bool alt = false;
    // Filled in when routed: the window it goes to and the hit-test code.
    HWND target = 0;
    int hit = HTNOWHERE;
    bool routed = false;
    bool hit_tested = false;
    std::vector<HWND> transparent;  // windows that answered HTTRANSPARENT
    // Tells one queued event from another when a procedure changed the queue.
    std::uint64_t serial = 0;
};

struct Timer {
    HWND window = 0;
    UINT id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    HTASK task = 0;
    DWORD due = 0;
};

struct Hook {
    HHOOK handle = 0;
    int id = 0;
    HOOKPROC proc = nullptr;
    HMODULE module = 0;
    HTASK task = 0;  // 0: every task
};

struct LastClick {
    HWND window = 0;
    UINT message = 0;
    DWORD time = 0;
    POINT point{0, 0};
    bool valid = false;
};

struct WindowSystem {
    HWND desktop = 0;
    std::vector<std::shared_ptr<struct WindowClass>> classes;
    ATOM next_class_atom = 0xC000;

    HWND active = 0;
    HWND focus = 0;
    HWND capture = 0;
    HTASK active_task = 0;

    std::deque<InputEvent> system_queue;
    std::uint64_t next_input_serial = 1;
    std::array<BYTE, 256> async_keys{};
    LastClick last_click;
    UINT double_click_ms = 500;

    POINT cursor_pos{0, 0};
    RECT cursor_clip{0, 0, 0, 0};
    bool cursor_clipped = false;
    HCURSOR cursor = 0;
    int cursor_count = 0;

    // How many overlapped windows took the default position.
    int cascade = 0;

    std::vector<Timer> timers;
    UINT next_task_timer_id = 0x7FF0;
    int deadline_source = 0;

    std::vector<Hook> hooks;  // newest first
    DWORD next_hook_serial = 1;

    std::map<std::string, UINT> registered_messages;
    DWORD next_registered_message = 0xC000;

    SystemMenuProvider system_menu;

    HWND task_list_window = 0;  // the shell's, which shows the task list

    bool session_ended = false;
    bool ending_session = false;  // ExitWindows is asking the windows

    // Icons and cursors loaded from modules, so that loading one twice
    // answers the same handle.
    std::map<std::pair<HINSTANCE, std::string>, HANDLE> loaded_pictures;
};

// The window system of the booted platform, made on first use.
WindowSystem& state();
bool has_state();
// The queue of a task, made on first use; the current task's when null.
TaskQueue& queue_of(Task& task);
TaskQueue* current_queue();
// Classes a module registered, when it is unloaded and no window uses them.
void unregister_classes_of_module(HMODULE module);
Task* current_task();

}  // namespace plat::user
