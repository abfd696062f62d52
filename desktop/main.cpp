// velm: boots the platform on a root directory, starts the suite and shows
// the screen in a window (or runs headless for screenshots and tests).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "script_player.h"
#include "session_end.h"
#include "stop_signals.h"

#include "options.h"
#include "program_manager.h"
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
constexpr DWORD kDisplayOpenMs = 5000;
constexpr DWORD kForeverMs = 24 * 60 * 60 * 1000;

// The programs of the suite the shell offers and starts, where this build
// has them: the word processor first, as the main program.
struct SuiteProgram {
    const char* title;
    const char* dos_path;
};
constexpr SuiteProgram kSuitePrograms[] = {
    {"Word", "C:\\WINWORD\\WINWORD.EXE"},
    {"Tamsel Lite", "C:\\TAMSEL\\TAMSEL.EXE"},
};

bool installed(const std::vector<InstalledModule>& modules, const std::string& dos_path) {
    return std::any_of(modules.begin(), modules.end(), [&](const InstalledModule& m) { return m.dos_path == dos_path; });
}

ShellSettings shell_settings(const std::filesystem::path& root, const Options& options,
                             const std::vector<InstalledModule>& modules) {
    ShellSettings settings{root, options.disk, {}, {}};
    for (const SuiteProgram& program : kSuitePrograms) {
        if (!installed(modules, program.dos_path)) continue;
        settings.programs.push_back({program.title, program.dos_path});
        settings.startup.push_back(program.dos_path);
    }
    return settings;
}

// With --verbose: the module files, and whether each library loads.
void report_modules(const std::vector<InstalledModule>& modules) {
    std::printf("velm: %zu module files installed\n", modules.size());
    for (const auto& module : modules) {
        if (!module.library) {
            std::printf("  %s\n", module.dos_path.c_str());
            continue;
        }
        HINSTANCE instance = LoadLibrary(module.dos_path.c_str());
        if (instance <= 32) {
            std::printf("  %-32s could not be loaded (error %u)\n", module.dos_path.c_str(), instance);
            continue;
        }
        std::printf("  %-32s loaded\n", module.dos_path.c_str());
        FreeLibrary(instance);
    }
}

// The one line that says what runs where.
std::string what_runs(const std::filesystem::path& root, bool new_root, const ShellSettings& shell) {
    std::string line = std::string("on ") + (new_root ? "a new root " : "") + root.string() + ": the program manager";
    for (const std::string& program : shell.startup) line += ", " + program.substr(program.find_last_of('\\') + 1);
    return line;
}

bool save_screenshot(const std::filesystem::path& file) {
    if (!plat::gdi::save_screen_png(file)) {
        std::fprintf(stderr, "velm: cannot write the screenshot %s\n", file.c_str());
        return false;
    }
    std::printf("velm: wrote a screenshot of the screen to %s\n", file.c_str());
    return true;
}

// The screenshot of --screenshot, once the desktop has settled.
bool write_screenshot(const std::filesystem::path& file) {
    settle_screen(kSettleQuietMs, kSettleLongestMs);
    return save_screenshot(file);
}

DWORD milliseconds(double seconds) { return static_cast<DWORD>(std::min(seconds * 1000.0, double{kForeverMs})); }

// Reads the script of --script; empty with a message on stderr when it
// cannot be read or has a bad line.
std::optional<std::vector<ScriptStep>> load_script(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "velm: cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<std::vector<ScriptStep>> steps = parse_script(text.str(), error);
    if (!steps) std::fprintf(stderr, "velm: %s: %s\n", file.c_str(), error.c_str());
    return steps;
}

// What the desktop does once its programs run: a screenshot, the script,
// then a timed run; with `until_ended`, on until the session ends (the
// window closed and every program agreed, Ctrl+C). A run that ends by
// itself (a screenshot, a script's end, --run-for) asks nobody.
int run_session(const Options& options, const std::vector<ScriptStep>& script, const std::filesystem::path& root,
                SessionEnd& end, bool until_ended) {
    int status = 0;
    const auto asked = [&end] { return end.asked(); };
    if (!options.screenshot.empty() && !write_screenshot(options.screenshot)) status = 1;
    bool script_ended_it = false;
    if (!options.script.empty()) {
        const ScriptHost host{root, save_screenshot, asked};
        switch (play_script(script, host)) {
        case ScriptEnd::Failed: status = 1; [[fallthrough]];
        case ScriptEnd::Quit: script_ended_it = true; break;
        case ScriptEnd::Stopped:
        case ScriptEnd::Finished: break;
        }
    }
    // Until the time runs out or the session ends, whichever comes first;
    // a close that a program refuses goes on waiting.
    auto wait_for_end = [&](DWORD longest) {
        const DWORD until = plat::system().clock().ticks() + longest;
        while (wait_for(until - std::min(until, plat::system().clock().ticks()), asked) && end.asked()) {
            if (end.settle()) return;
        }
    };
    if (!script_ended_it && options.run_for_seconds) {
        wait_for_end(milliseconds(*options.run_for_seconds));
    } else if (!script_ended_it && until_ended) {
        while (!plat::user::session_ended() && !plat::system().scheduler().shutting_down()) wait_for_end(kForeverMs);
    }
    end.end_unasked();
    return status;
}

// Runs the desktop without a window.
int run_headless(const Options& options, const std::vector<ScriptStep>& script, const std::filesystem::path& root,
                 SessionEnd& end, const std::string& runs) {
    std::printf("velm: running headless %s\n", runs.c_str());
    if (options.screenshot.empty() && options.script.empty() && !options.run_for_seconds)
        std::printf("velm: headless, with no screenshot, script or time to run for: nothing to do.\n");
    return run_session(options, script, root, end, false);
}

// Shows the screen in a window until the session ends.
int run_with_display(const Options& options, const std::vector<ScriptStep>& script,
                     const std::filesystem::path& root, SessionEnd& end, const std::string& runs) {
    std::atomic<bool> opened{false}, finished{false};
    std::string problem;
    std::thread display_thread([&] {
        plat::display::DisplayOptions display_options;
        display_options.scale = options.scale;
        std::unique_ptr<plat::display::Display> display = plat::display::Display::open(display_options, problem);
        opened = display != nullptr;
        finished = display == nullptr;
        if (display) display->run([&] { return !finished.load(); }, [&] { end.window_closed(); });
    });
    wait_for(kDisplayOpenMs, [&] { return opened.load() || finished.load(); });
    if (!opened) {
        finished = true;
        display_thread.join();
        std::printf("velm: no display to open a window on (%s); running headless instead.\n", problem.c_str());
        Options headless = options;
        if (headless.screenshot.empty() && headless.script.empty()) {
            headless.screenshot = root / "screenshot.png";
        }
        return run_headless(headless, script, root, end, runs);
    }
    std::string no_sound;
    std::unique_ptr<plat::display::Speaker> speaker = plat::display::Speaker::open(no_sound);
    if (!speaker) std::printf("velm: no sound (%s)\n", no_sound.c_str());
    std::printf("velm: showing the desktop in a window (close it to quit) %s\n", runs.c_str());
    const int status = run_session(options, script, root, end, true);
    speaker.reset();
    finished = true;
    display_thread.join();
    plat::display::shut_down();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // What the desktop says comes out in order with its errors, also into a log.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    StopSignals::block();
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
    std::vector<ScriptStep> script;
    if (!options->script.empty()) {
        std::optional<std::vector<ScriptStep>> steps = load_script(options->script);
        if (!steps) return 2;
        script = std::move(*steps);
    }
    const std::filesystem::path root = options->root.empty() ? plat::default_root() : options->root;
    const RootSetup setup = fill_root(root);
    if (!setup.ok()) {
        std::fprintf(stderr, "velm: cannot set up the root %s: %s\n", root.c_str(), setup.problem.c_str());
        return 1;
    }
    std::vector<InstalledModule> modules = install_modules(root, module_directory());

    plat::BootOptions boot;
    boot.root = root;
    boot.clock = plat::ClockMode::Real;
    plat::System::boot(boot);
    plat::gdi::set_screen_mode({options->screen_width, options->screen_height, options->depth});
    plat::user::screen_changed();
    if (options->verbose) report_modules(modules);
    if (const std::string problem = write_missing_samples(); !problem.empty())
        std::fprintf(stderr, "velm: %s\n", problem.c_str());
    const ShellSettings shell = shell_settings(root, *options, modules);
    start_program_manager(shell);
    const std::string runs = what_runs(root, setup.made_new, shell);
    int status = 0;
    {
        const StopSignals signals;  // ended before the system shuts down
        SessionEnd end(signals);
        status = options->headless ? run_headless(*options, script, root, end, runs)
                                   : run_with_display(*options, script, root, end, runs);
    }
    plat::System::shut_down();
    return status;
}
