// velm: boots the platform on a root directory, starts the suite and shows
// the screen in a window (or runs headless for screenshots and tests).
#include <atomic>
#include <cstdio>
#include <thread>

#include "options.h"
#include "platform/display.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"
#include "root_setup.h"
#include "waiting.h"
#include "win16/kernel.h"

namespace {

using namespace velm::desktop;

// How long the screen must stand still before a screenshot is taken.
constexpr DWORD kSettleQuietMs = 3000;
constexpr DWORD kSettleLongestMs = 12000;

// Loads each library of the suite once and says what it is.
void report_libraries(const std::vector<InstalledModule>& modules) {
    for (const auto& module : modules) {
        if (!module.library) continue;
        HINSTANCE instance = LoadLibrary(module.dos_path.c_str());
        if (instance <= 32) {
            std::printf("  %-32s could not be loaded (error %u)\n", module.dos_path.c_str(), instance);
            continue;
        }
        std::printf("  %-32s loaded\n", module.dos_path.c_str());
        FreeLibrary(instance);
    }
}

// Starts the programs of the suite that this build has.
void start_programs(const std::vector<InstalledModule>& modules) {
    for (const char* program : {"C:\\WINWORD\\WINWORD.EXE", "C:\\TAMSEL\\TAMSEL.EXE"}) {
        bool built = false;
        for (const auto& module : modules) built = built || module.dos_path == program;
        if (!built) continue;
        UINT result = WinExec(program, 1 /* SW_SHOWNORMAL */);
        if (result <= 32) std::printf("velm: %s did not start (error %u)\n", program, result);
        else std::printf("velm: started %s\n", program);
    }
}

bool write_screenshot(const std::filesystem::path& file) {
    settle_screen(kSettleQuietMs, kSettleLongestMs);
    if (!plat::gdi::save_screen_png(file)) {
        std::fprintf(stderr, "velm: cannot write the screenshot %s\n", file.c_str());
        return false;
    }
    std::printf("velm: wrote a screenshot of the screen to %s\n", file.c_str());
    return true;
}

// Runs the desktop without a window: a screenshot, a timed run, or both.
int run_headless(const Options& options) {
    int status = 0;
    if (!options.screenshot.empty() && !write_screenshot(options.screenshot)) status = 1;
    if (options.run_for_seconds) wait_for(static_cast<DWORD>(*options.run_for_seconds * 1000));
    return status;
}

// Shows the screen in a window until it is closed (or --run-for ends).
int run_with_display(const Options& options, const std::filesystem::path& root) {
    std::atomic<bool> opened{false}, finished{false};
    std::string problem;
    bool quit_requested = false;  // touched only by the task that holds the processor
    std::thread display_thread([&] {
        plat::display::DisplayOptions display_options;
        display_options.scale = options.scale;
        std::unique_ptr<plat::display::Display> display = plat::display::Display::open(display_options, problem);
        opened = display != nullptr;
        finished = display == nullptr;
        if (display) display->run([&] { return !finished.load(); });
        finished = true;
        plat::system().scheduler().post_external([&] { quit_requested = true; });
    });
    wait_for(5000, [&] { return opened.load() || finished.load(); });
    if (!opened) {
        display_thread.join();
        std::filesystem::path file = options.screenshot.empty() ? root / "screenshot.png" : options.screenshot;
        std::printf("velm: no display to open a window on (%s); ran headless instead.\n", problem.c_str());
        return write_screenshot(file) ? 0 : 1;
    }
    std::printf("velm: showing the desktop in a window; close it to quit.\n");
    if (!options.screenshot.empty()) write_screenshot(options.screenshot);
    const DWORD limit = options.run_for_seconds ? static_cast<DWORD>(*options.run_for_seconds * 1000) : 0xFFFFFFFF;
    wait_for(limit, [&] { return quit_requested; });
    finished = true;
    display_thread.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = parse_options(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "velm: %s\n%s", error.c_str(), usage_text());
        return 2;
    }
    if (options->help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    const std::filesystem::path root = options->root.empty() ? plat::default_root() : options->root;
    if (!std::filesystem::exists(root / "drive_c")) {
        fill_new_root(root);
        std::printf("velm: made a new root in %s\n", root.c_str());
    }
    std::vector<InstalledModule> modules = install_modules(root, module_directory());

    plat::BootOptions boot;
    boot.root = root;
    boot.clock = plat::ClockMode::Real;
    plat::System::boot(boot);
    plat::gdi::set_screen_mode({options->screen_width, options->screen_height, options->depth});
    plat::user::screen_changed();
    std::printf("velm: booted on %s with %zu module files\n", root.c_str(), modules.size());
    report_libraries(modules);
    start_programs(modules);
    int status = options->headless ? run_headless(*options) : run_with_display(*options, root);
    plat::System::shut_down();
    return status;
}
