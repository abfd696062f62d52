// Filling a root directory: the default drives and settings of a new root,
// and the suite's module files from the build.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velm::desktop {

// Writes the default settings files, folders and sample text into a new
// root, before the platform boots on it.
void fill_new_root(const std::filesystem::path& root);
// Writes the sample documents of a new root through the document writers;
// the platform must have booted on the root.
void write_sample_documents();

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
