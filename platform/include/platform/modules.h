// The module table behind the loader, for the other parts of the platform.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/module_image.h"

namespace plat::modules {

// The image (exports, imports, resources) of the module behind a module or
// instance handle; null for a handle that names no loaded module.
const ModuleImage* image_of(HINSTANCE instance_or_module);
// The module handle behind a module or instance handle; 0 when there is none.
HMODULE module_of(HINSTANCE instance_or_module);
// The DOS path the module was loaded from.
std::string dos_path_of(HINSTANCE instance_or_module);
// The host file of a loaded module.
std::filesystem::path host_path_of(HINSTANCE instance_or_module);

// Whether `address` lies in the code or data of the loaded module.
bool holds_address(HMODULE module, const void* address);

// Runs `listener` whenever a module is about to be unloaded, so that the
// hooks, classes and timers that point into its code go with it.
void on_unload(std::function<void(HMODULE)> listener);

}  // namespace plat::modules
