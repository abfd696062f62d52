/*
 * Runs each task on its own thread but lets one at a time hold the processor; running_ names the
 * holder and the others sleep on their own wake_. A task gives the processor up by yielding,
 * waiting or ending, and all three go through switch_away, which picks the next ready task or
 * idles. mutex_ guards the task list and the states, and is released while conditions and outside
 * events run. Other threads hand in work through post_external.
 */
#include "platform/scheduler.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace plat {

namespace {
// Null on a thread that is not a task; yield and wait_until return at once there.
thread_local Task* t_current = nullptr;
}

Scheduler::Scheduler(Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() { shut_down(); }

Task* Scheduler::current() const { return t_current; }

std::vector<Task*> Scheduler::tasks() const {
    std::lock_guard lock(mutex_);
    std::vector<Task*> result;
    // Ended tasks can stay in the list until spawn or shut_down reaps them, so they are filtered
    // out here.
    for (const auto& task : tasks_)
        if (task->state_ != Task::State::Done) result.push_back(task.get());
    return result;
}

Task* Scheduler::find(HTASK handle) const {
    return handles().find<Task>(handle, ObjectKind::Task);
}

Task& Scheduler::adopt_current_thread(std::string name) {
    auto task = std::make_shared<Task>();
    task->name = std::move(name);
    task->adopted_ = true;
    task->handle = handles().add(ObjectKind::Task, task);
    std::unique_lock lock(mutex_);
    tasks_.push_back(task);
    // The first thread adopted takes the processor at once. A later one queues as ready and blocks
    // until switch_away chooses it.
    if (running_ == nullptr) {
        running_ = task.get();
        task->state_ = Task::State::Running;
    } else {
        task->state_ = Task::State::Ready;
        // The holder may be asleep in idle() with no ready task, so it has to be told about this
        // one.
        idle_wake_.notify_all();
        task->wake_.wait(lock, [&] { return running_ == task.get(); });
    }
    t_current = task.get();
    return *task;
}

void Scheduler::release_current_thread() {
    Task* self = t_current;
    if (self == nullptr) return;
    std::unique_lock lock(mutex_);
    self->state_ = Task::State::Done;
    handles().remove(self->handle, ObjectKind::Task);
    switch_away(lock, *self);
    t_current = nullptr;
    // The list keeps the task alive after its handle is gone, so the entry goes last, when
    // switch_away no longer needs it.
    std::erase_if(tasks_, [self](const auto& task) { return task.get() == self; });
}

HTASK Scheduler::spawn(std::string name, HINSTANCE instance, HMODULE module, std::function<void()> body) {
    auto task = std::make_shared<Task>();
    task->name = std::move(name);
    task->instance = instance;
    task->module = module;
    // A new task starts with its parent's drive and directories.
    if (Task* parent = t_current) {
        task->current_drive = parent->current_drive;
        task->current_dirs = parent->current_dirs;
    }
    task->handle = handles().add(ObjectKind::Task, task);
    if (task->handle == 0) return 0;
    // A task that is Done but still running_ has not handed the processor on, and may need this
    // mutex to do so; joining it here would hang.
    std::unique_lock lock(mutex_);
    // Reap the threads of tasks that have ended.
    for (auto& old : tasks_)
        if (old->state_ == Task::State::Done && old->thread_.joinable() && old.get() != running_) old->thread_.join();
    std::erase_if(tasks_, [](const auto& old) { return old->state_ == Task::State::Done && !old->thread_.joinable(); });
    task->state_ = Task::State::Ready;
    tasks_.push_back(task);
    // The thread blocks in run_task until it is chosen, so a task that spawns another runs on
    // until it gives up the processor itself.
    task->thread_ = std::thread(&Scheduler::run_task, this, task.get(), std::move(body));
    idle_wake_.notify_all();
    return task->handle;
}

void Scheduler::run_task(Task* task, std::function<void()> body) {
    {
        std::unique_lock lock(mutex_);
        task->wake_.wait(lock, [&] { return running_ == task; });
    }
    t_current = task;
    // A task first chosen during shut-down skips its body but still ends properly and passes the
    // processor on.
    if (!shutting_down_) body();
    std::unique_lock lock(mutex_);
    task->state_ = Task::State::Done;
    handles().remove(task->handle, ObjectKind::Task);
    switch_away(lock, *task);
    t_current = nullptr;
}

void Scheduler::yield() {
    Task* self = t_current;
    if (self == nullptr) return;
    std::unique_lock lock(mutex_);
    // pick_next considers the caller last, so if no other task is ready it simply carries on.
    self->state_ = Task::State::Ready;
    switch_away(lock, *self);
}

bool Scheduler::wait_until(std::function<bool()> ready) {
    Task* self = t_current;
    // False means shut-down or a caller that is not a task, so callers must not take every return
    // as the condition holding.
    if (self == nullptr || shutting_down_) return false;
    // Conditions are called without the mutex, so they may use methods that lock it.
    if (ready()) return true;
    std::unique_lock lock(mutex_);
    self->state_ = Task::State::Waiting;
    self->ready_when_ = std::move(ready);
    switch_away(lock, *self);
    return !shutting_down_;
}

void Scheduler::run_until_idle() {
    Task* self = t_current;
    if (self == nullptr) return;
    // A task that yields in a loop is always ready; give up on idleness
    // after this many rounds rather than spin for ever.
    constexpr int kMaxRounds = 2000;
    for (int round = 0; round < kMaxRounds; ++round) {
        yield();
        std::unique_lock lock(mutex_);
        // Events may have made a condition true since the yield, so the waiting tasks are tested
        // once more before idleness is declared.
        drain_external(lock);
        bool others_ready = false;
        for (const auto& task : tasks_) {
            if (task.get() == self) continue;
            if (task->state_ == Task::State::Waiting && task->ready_when_) {
                auto ready = task->ready_when_;
                lock.unlock();
                bool now_ready = ready();
                lock.lock();
                if (now_ready && task->state_ == Task::State::Waiting) task->state_ = Task::State::Ready;
            }
            if (task->state_ == Task::State::Ready) others_ready = true;
        }
        if (!others_ready && external_.empty()) return;
    }
}

// May be called from any thread. The event does not run here but later, on a task's thread, in
// drain_external.
void Scheduler::post_external(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    external_.push_back(std::move(event));
    idle_wake_.notify_all();
}

void Scheduler::drain_external(std::unique_lock<std::mutex>& lock) {
    while (!external_.empty()) {
        auto event = std::move(external_.front());
        // The event leaves the queue before it runs unlocked, so it may post another, which this
        // same loop then runs.
        external_.pop_front();
        lock.unlock();
        event();
        lock.lock();
    }
}

Task* Scheduler::pick_next(const Task* after) {
    // Round-robin: the first ready task after `after`, then `after` itself.
    std::size_t start = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i].get() == after) start = i + 1;
    // With tasks A, B, C and `after` = B, start is 2 and the order is C, A, B.
    for (std::size_t n = 0; n < tasks_.size(); ++n) {
        Task* task = tasks_[(start + n) % tasks_.size()].get();
        if (task->state_ == Task::State::Ready) return task;
    }
    return nullptr;
}

// The caller sets self's state first, as that decides the outcome: a Done task returns once it has
// handed over, others when they hold the processor again.
void Scheduler::switch_away(std::unique_lock<std::mutex>& lock, Task& self) {
    for (;;) {
        drain_external(lock);
        // Wake the waiting tasks whose condition now holds. The conditions
        // read platform state, which only the processor holder touches.
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            // The list may change while the mutex is released, hence the index and a reference of
            // our own.
            std::shared_ptr<Task> task = tasks_[i];
            if (task->state_ != Task::State::Waiting) continue;
            bool now_ready = shutting_down_;
            if (!now_ready && task->ready_when_) {
                auto ready = task->ready_when_;
                lock.unlock();
                now_ready = ready();
                lock.lock();
            }
            // The state is tested again because it may have changed while the condition ran
            // unlocked.
            if (now_ready && task->state_ == Task::State::Waiting) {
                task->state_ = Task::State::Ready;
                task->ready_when_ = nullptr;
            }
        }
        if (Task* next = pick_next(&self)) {
            // running_ must be set before the notification, since the sleeper checks it on waking.
            // A thread that has not yet reached its wait sees it too and does not sleep.
            running_ = next;
            next->state_ = Task::State::Running;
            if (next != &self) {
                next->wake_.notify_one();
                if (self.state_ != Task::State::Done) self.wake_.wait(lock, [&] { return running_ == &self; });
            }
            return;
        }
        idle(lock);
    }
}

void Scheduler::idle(std::unique_lock<std::mutex>& lock) {
    // Pending events send the caller back round its loop to drain them.
    if (!external_.empty()) return;
    auto something_to_do = [&] {
        if (!external_.empty()) return true;
        for (const auto& task : tasks_)
            if (task->state_ == Task::State::Ready) return true;
        return false;
    };
    // The clock is asked without the mutex, so work may arrive meanwhile; something_to_do is
    // therefore checked again before sleeping or giving up.
    lock.unlock();
    std::optional<DWORD> deadline = clock_.next_deadline();
    lock.lock();
    if (clock_.mode() == ClockMode::Manual) {
        if (something_to_do()) return;
        // Nothing can ever happen: no task is ready, nothing comes from
        // outside, and the manual clock only moves when a task moves it.
        std::fprintf(stderr, "platform: deadlock: every task waits and the manual clock stands still\n");
        std::abort();
    }
    if (deadline) {
        // Signed arithmetic lets a missed deadline come out negative: 1000 at tick 1005 gives -5,
        // which is raised to 0.
        auto wait = std::chrono::milliseconds(static_cast<long long>(*deadline) - static_cast<long long>(clock_.ticks()));
        idle_wake_.wait_for(lock, std::max(wait, std::chrono::milliseconds(0)), something_to_do);
    } else {
        idle_wake_.wait(lock, something_to_do);
    }
}

void Scheduler::shut_down() {
    Task* self = t_current;
    {
        std::unique_lock lock(mutex_);
        if (tasks_.empty()) return;
        // From here switch_away treats each waiting task as ready, and wait_until answers false.
        shutting_down_ = true;
        idle_wake_.notify_all();
    }
    // Let every other task run to its end; their waits now answer false.
    if (self != nullptr) {
        for (;;) {
            bool others_alive = false;
            {
                std::lock_guard lock(mutex_);
                for (const auto& task : tasks_)
                    if (task.get() != self && task->state_ != Task::State::Done) others_alive = true;
            }
            if (!others_alive) break;
            yield();
        }
    }
    std::unique_lock lock(mutex_);
    for (auto& task : tasks_) {
        if (task->thread_.joinable()) {
            // An ending thread needs the mutex to finish, so it must be free during the join.
            lock.unlock();
            task->thread_.join();
            lock.lock();
        }
    }
    tasks_.clear();
    running_ = nullptr;
    shutting_down_ = false;
    t_current = nullptr;
}

}  // namespace plat
