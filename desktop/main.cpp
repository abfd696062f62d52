// velm: boots the platform on a root directory and starts the suite.
#include <cstdio>

#include "options.h"
#include "platform/system.h"
#include "root_setup.h"
#include "win16/kernel.h"

namespace {

using namespace velm::desktop;

// Loads each library of the suite once and says what it is.
void report_libraries(const std::vector<InstalledModule>& modules) {
    for (const auto& module : modules) {
        if (!module.library) continue;
        HINSTANCE instance = LoadLibrary(module.dos_path.c_str());
        if (instance <= 32) {
            std::printf("  %-32s could not be loaded (error %u)\n", module.dos_path.c_str(), instance);
            continue;
        }
        char path[128];
        GetModuleFileName(instance, path, sizeof path);
        std::printf("  %-32s loaded, usage %d\n", path, GetModuleUsage(instance));
        FreeLibrary(instance);
    }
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
    std::printf("velm: booted on %s with %zu module files\n", root.c_str(), modules.size());
    report_libraries(modules);
    plat::System::shut_down();
    return 0;
}
