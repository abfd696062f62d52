// Tasks and the one system lock. Every program runs as a task on a thread of
// its own, but exactly one task runs at a time: a task hands the processor on
// only where the 16-bit system switched tasks (waiting for a message,
// yielding). Code running as a task therefore needs no locks of its own.
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/handles.h"

namespace plat {

class Clock;

// Per-task state kept by other parts of the platform (message queue, hooks).
struct TaskExtension {
    virtual ~TaskExtension() = default;
};

class Task : public Object {
public:
    enum class State { Ready, Running, Waiting, Done };

    std::string name;
    HTASK handle = 0;
    HINSTANCE instance = 0;
    HMODULE module = 0;

    // DOS state: current drive (0 = A) and the current directory of each
    // drive, without drive letter and leading backslash ("WINWORD\STARTUP").
    int current_drive = 2;
    std::array<std::string, 26> current_dirs{};

    // Slots for the window system and drawing layers.
    std::unique_ptr<TaskExtension> user;
    std::unique_ptr<TaskExtension> gdi;

private:
    friend class Scheduler;
    State state_ = State::Ready;
    std::function<bool()> ready_when_;
    std::condition_variable wake_;
    std::thread thread_;
    bool adopted_ = false;
};

class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Makes the calling thread a task that holds the processor (the test
    // thread, the desktop's start-up). It stays a task until released.
    Task& adopt_current_thread(std::string name);
    void release_current_thread();

    // Starts `body` as a new ready task; it first runs when the caller
    // gives up the processor. Returns the task's handle, 0 when the handle
    // table is full.
    HTASK spawn(std::string name, HINSTANCE instance, HMODULE module, std::function<void()> body);

    // The task of the calling thread; null on a thread that is no task.
    Task* current() const;

    // Lets every other ready task run once before the caller continues.
    void yield();
    // Gives up the processor until `ready()` holds. `ready` is evaluated on
    // whichever thread holds the processor, whenever tasks switch. Returns
    // false without waiting when the system is shutting down.
    bool wait_until(std::function<bool()> ready);
    // Runs other tasks until none is ready any more (tests, settling), or
    // for a bounded number of rounds when some task keeps yielding.
    void run_until_idle();

    // From any thread, also one that is no task: `event` runs at the next
    // task switch on the thread that holds the processor.
    void post_external(std::function<void()> event);

    bool shutting_down() const { return shutting_down_; }
    // Asks every task to end (waits answer false) and joins their threads.
    void shut_down();

    std::vector<Task*> tasks() const;
    Task* find(HTASK handle) const;

private:
    void switch_away(std::unique_lock<std::mutex>& lock, Task& self);
    void drain_external(std::unique_lock<std::mutex>& lock);
    Task* pick_next(const Task* after);
    void idle(std::unique_lock<std::mutex>& lock);
    void run_task(Task* task, std::function<void()> body);

    Clock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable idle_wake_;
    std::vector<std::shared_ptr<Task>> tasks_;
    Task* running_ = nullptr;
    std::deque<std::function<void()>> external_;
    bool shutting_down_ = false;
};

}  // namespace plat
