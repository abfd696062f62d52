// Filling a root directory: the default drives, folders and settings that
// a root needs, and the suite's module files from the build.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velm::desktop {

struct RootSetup {
    bool made_new = false;  // the root had no drive C: yet
    std::string problem;    // what could not be written, in one line
    bool ok() const { return problem.empty(); }
};

// Fills in what `root` is missing of the default drives, folders, settings
// files and sample text, before the platform boots on it, at every start.
// What is there is left as the user made it; only a settings file that is
// empty (as a full disk left them in earlier versions) is written again.
// Stops at the first write that fails.
RootSetup fill_root(const std::filesystem::path& root);
// Writes the sample documents that the root is missing through the
// document writers; the platform must have booted on the root. What could
// not be written, in one line; empty when all went well.
std::string write_missing_samples();

struct InstalledModule {
    std::string dos_path;  // "C:\WINDOWS\SYSTEM\DATIMO.DLL"
    bool library = false;
};

// Copies every module file of the build (and the files that go with
// them) to its place in the root, where it is missing or older. Returns
// the module files in the order they should be loaded.
std::vector<InstalledModule> install_modules(const std::filesystem::path& root,
                                             const std::filesystem::path& module_dir);

// The build's module folder: $VELM_MODULE_DIR, else the one compiled in.
std::filesystem::path module_directory();

}  // namespace velm::desktop
