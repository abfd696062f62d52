// The command line of the desktop program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velm::desktop {

struct Options {
    std::filesystem::path root;  // empty = the per-user default root
    int screen_width = 800;
    int screen_height = 600;
    int depth = 8;
    int scale = 1;               // 0 = fit the window
    bool headless = false;
    std::filesystem::path screenshot;
    std::optional<double> run_for_seconds;
    std::filesystem::path script;
    std::filesystem::path disk;  // what the Disk menu inserts; empty = <root>/disks/A
    bool verbose = false;        // say which modules are installed and load
    bool help = false;
};

// Parses argv; on a bad argument returns empty and sets `error`.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
const char* usage_text();

}  // namespace velm::desktop
