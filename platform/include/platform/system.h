// Booting the platform on a root directory, and the services of the one
// running system: clock, scheduler, drives.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/scheduler.h"

namespace plat {

struct BootOptions {
    std::filesystem::path root;
    ClockMode clock = ClockMode::Real;
    // Calendar time at boot for the manual clock (seconds since 1970).
    std::time_t calendar_start = 0;
    // Name of the task the booting thread becomes.
    std::string first_task = "SHELL";
};

class System {
public:
    // Creates the root's drives and the Windows and system directories with
    // WIN.INI where they are missing, and makes the calling thread a task.
    static System& boot(const BootOptions& options);
    static System* get();
    // Ends every task and frees the system; the calling thread must be the
    // task that booted it.
    static void shut_down();

    const std::filesystem::path& root() const { return root_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }

    // Functions the other parts of the platform run at shut-down, last
    // registered first.
    void at_shut_down(std::function<void()> cleanup);

private:
    explicit System(const BootOptions& options);
    std::filesystem::path root_;
    Clock clock_;
    Scheduler scheduler_;
    std::vector<std::function<void()>> cleanups_;
};

System& system();

// Parts of the platform that set themselves up at every boot: a static
// BootHook object registers its function, which boot runs after the
// system exists (it may register shut-down work with at_shut_down).
struct BootHook {
    explicit BootHook(std::function<void(System&)> on_boot);
};

// The Windows and system directories of every booted system.
inline constexpr const char* kWindowsDirectory = "C:\\WINDOWS";
inline constexpr const char* kSystemDirectory = "C:\\WINDOWS\\SYSTEM";

// The per-user default root ($XDG_DATA_HOME/velm/root or ~/.local/share/velm/root).
std::filesystem::path default_root();

}  // namespace plat
