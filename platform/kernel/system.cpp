#include "platform/system.h"

#include <cstdlib>
#include <stdexcept>

#include "files/file_replacement.h"
#include "platform/dos_paths.h"
#include "platform/faults.h"

namespace plat {

namespace {

std::unique_ptr<System> g_system;

std::vector<std::function<void(System&)>>& boot_hooks() {
    static std::vector<std::function<void(System&)>> hooks;
    return hooks;
}

// Writes `text` to `path` unless the file exists already. A root that
// cannot take it boots all the same; its settings calls fail then.
void create_file_once(const std::filesystem::path& path, const char* text) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || error) return;
    dos::replace_host_file(path, text);
}

void lay_out_root(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::create_directories(root / "drive_c" / "WINDOWS" / "SYSTEM", error);
    create_file_once(root / "drive_c" / "WINDOWS" / "WIN.INI", "[windows]\r\n");
    create_file_once(root / "drive_c" / "WINDOWS" / "SYSTEM.INI", "[boot]\r\n");
}

// What interrupted saves of an earlier run left behind goes before anything
// of this run is written.
void remove_unfinished_writes() {
    for (const dos::Drive& drive : dos::drives().all()) dos::remove_unfinished_writes(drive.host);
}

}  // namespace

System::System(const BootOptions& options)
    : root_(options.root), clock_(options.clock, options.calendar_start), scheduler_(clock_) {}

System& System::boot(const BootOptions& options) {
    if (g_system) throw std::logic_error("the platform is booted already");
    if (options.root.empty()) throw std::invalid_argument("boot needs a root directory");
    faults() = Faults{};
    lay_out_root(options.root);
    dos::drives().clear();
    dos::drives().set('C', options.root / "drive_c", false);
    dos::drives().set('A', options.root / "drive_a", true);
    remove_unfinished_writes();
    g_system.reset(new System(options));
    g_system->scheduler_.adopt_current_thread(options.first_task);
    for (const auto& hook : boot_hooks()) hook(*g_system);
    return *g_system;
}

BootHook::BootHook(std::function<void(System&)> on_boot) { boot_hooks().push_back(std::move(on_boot)); }

System* System::get() { return g_system.get(); }

void System::at_shut_down(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

void System::shut_down() {
    if (!g_system) return;
    g_system->scheduler_.shut_down();
    // Cleanups may register further cleanups (state made again while
    // another part is taken down); run them too, last registered first.
    while (!g_system->cleanups_.empty()) {
        std::vector<std::function<void()>> cleanups = std::move(g_system->cleanups_);
        g_system->cleanups_.clear();
        for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) (*it)();
    }
    g_system.reset();
    handles().clear();
    dos::drives().clear();
    faults() = Faults{};
}

System& system() {
    if (!g_system) throw std::logic_error("the platform is not booted");
    return *g_system;
}

std::filesystem::path default_root() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        return std::filesystem::path(data) / "velm" / "root";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "velm" / "root";
}

}  // namespace plat
