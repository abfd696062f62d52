// The platform booted on a fresh temporary root with the manual clock, for
// the length of a benchmark program; the root goes with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/system.h"

namespace velm::bench {

class BootedSystem {
public:
    explicit BootedSystem(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / ("velm-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
        plat::BootOptions options;
        options.root = root_;
        options.clock = plat::ClockMode::Manual;
        plat::System::boot(options);
    }
    ~BootedSystem() {
        plat::System::shut_down();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BootedSystem(const BootedSystem&) = delete;
    BootedSystem& operator=(const BootedSystem&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace velm::bench
