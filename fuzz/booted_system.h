// The platform booted once for a fuzz target, with a screen, on a root of
// its own. The system stays up to the end of the process (shutting it down
// from an exit handler would run after statics it uses are gone); only the
// root goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/screen.h"
#include "platform/system.h"
#include "platform/window_system.h"

namespace velm::fuzz {

inline std::filesystem::path& booted_root() {
    static std::filesystem::path root;
    return root;
}

inline void remove_booted_root() {
    std::error_code ignored;
    std::filesystem::remove_all(booted_root(), ignored);
}

// `name` tells the target's root apart from other targets' roots.
inline void boot_once(const char* name) {
    if (plat::System::get()) return;
    booted_root() = std::filesystem::temp_directory_path() / (std::string("velm-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(booted_root());
    plat::BootOptions options;
    options.root = booted_root();
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    plat::gdi::set_screen_mode({320, 240, 8});
    plat::user::screen_changed();
    std::atexit(remove_booted_root);
}

}  // namespace velm::fuzz
