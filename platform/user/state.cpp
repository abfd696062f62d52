/*
 * Holds the single window system, from the boot hook that creates it to the shutdown callback that
 * drops it. The state is made before the desktop, control classes and system menus, because
 * state() throws while there is none. Timers give the clock its next deadline, and a module's
 * unloading removes its hooks, timers and classes. Task queues are made when first asked for.
 */
#include "state.h"

#include "controls/register.h"
#include "desktop.h"
#include "menus/nonclient.h"
#include "platform/modules.h"
#include "platform/system.h"
#include "timers.h"

namespace plat::user {

namespace {

std::unique_ptr<WindowSystem> g_state;

std::optional<DWORD> next_timer_due() {
    if (!g_state) return std::nullopt;
    std::optional<DWORD> earliest;
    for (const Timer& timer : g_state->timers)
        if (!earliest || timer.due < *earliest) earliest = timer.due;
    return earliest;
}

BootHook start_window_system([](System& system) {
    g_state = std::make_unique<WindowSystem>();
    g_state->deadline_source = system.clock().add_deadline_source(next_timer_due);
    system.at_shut_down([] { g_state.reset(); });
    create_desktop_window(*g_state);
    controls::register_control_classes();
    menus::install_system_menus();
});

struct UnloadListener {
    UnloadListener() {
        modules::on_unload([](HMODULE module) {
            // A module may be unloaded while no window system exists, and then there is nothing to
            // clear up.
            if (!g_state) return;
            remove_hooks_of_module(module);
            kill_timers_of_module(module);
            unregister_classes_of_module(module);
        });
    }
} listen_for_unloads;

}  // namespace

WindowSystem& state() {
    if (!g_state) throw std::logic_error("the window system runs only on a booted platform");
    return *g_state;
}

bool has_state() { return g_state != nullptr; }

TaskQueue& queue_of(Task& task) {
    if (!task.user) task.user = std::make_unique<TaskQueue>();
    // The cast holds as long as nothing but a TaskQueue is stored in task.user.
    return static_cast<TaskQueue&>(*task.user);
}

Task* current_task() {
    System* booted = System::get();
    return booted ? booted->scheduler().current() : nullptr;
}

TaskQueue* current_queue() {
    Task* task = current_task();
    return task ? &queue_of(*task) : nullptr;
}

}  // namespace plat::user
