/*
 * Keeps the load order of modules and resolves the handles that the module calls receive. The list
 * holds handles while the objects live in the shared handle table, so a listed handle that no
 * longer resolves is skipped. The accessors go through find_module, which takes a module or an
 * instance handle, and they turn its null into an empty answer. Unload listeners form a separate
 * list that notify_unload walks.
 */
#include "module_table.h"

#include "procedures.h"

#include <strings.h>

#include "platform/system.h"

namespace plat::modules {

namespace {

std::vector<std::function<void(HMODULE)>>& unload_listeners() {
    static std::vector<std::function<void(HMODULE)>> listeners;
    return listeners;
}

// Comparing sizes first keeps "DATIMO" from matching "DATIMO.DLL" and bounds strncasecmp, since a
// string_view need not end in a zero.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "C:\WINWORD\ORTHIX.WLL" -> "ORTHIX.WLL"
std::string_view file_name_of(std::string_view dos_path) {
    // The colon counts as a separator too, so "C:ORTHIX.WLL" gives "ORTHIX.WLL".
    std::size_t slash = dos_path.find_last_of("\\:");
    return slash == std::string_view::npos ? dos_path : dos_path.substr(slash + 1);
}

}  // namespace

Module* find_module(HINSTANCE instance_or_module) {
    if (auto* module = handles().find<Module>(instance_or_module, ObjectKind::Module)) return module;
    if (auto* instance = handles().find<Instance>(instance_or_module, ObjectKind::Instance))
        return handles().find<Module>(instance->module, ObjectKind::Module);
    return nullptr;
}

// The module name, the bare file name and the full path all match, without regard to case; among
// several matches the earliest loaded wins.
Module* find_module_by_name(std::string_view name) {
    for (Module* module : loaded_modules())
        if (same_name(module->image.name, name) || same_name(file_name_of(module->dos_path), name) ||
            same_name(module->dos_path, name))
            return module;
    return nullptr;
}

std::vector<HMODULE>& module_list() {
    static std::vector<HMODULE> list;
    return list;
}

void add_module(HMODULE module) { module_list().push_back(module); }

void remove_module(HMODULE module) { std::erase(module_list(), module); }

std::vector<Module*> loaded_modules() {
    std::vector<Module*> result;
    for (HMODULE h : module_list())
        if (auto* module = handles().find<Module>(h, ObjectKind::Module)) result.push_back(module);
    return result;
}

void notify_unload(HMODULE module) {
    // Listeners run in the order they registered. One that calls on_unload from here would grow
    // the vector under this loop.
    for (const auto& listener : unload_listeners()) listener(module);
}

void on_unload(std::function<void(HMODULE)> listener) { unload_listeners().push_back(std::move(listener)); }

// The pointer leads into the Module itself, so it must not be kept past the module's unloading.
const ModuleImage* image_of(HINSTANCE instance_or_module) {
    Module* module = find_module(instance_or_module);
    return module ? &module->image : nullptr;
}

HMODULE module_of(HINSTANCE instance_or_module) {
    Module* module = find_module(instance_or_module);
    return module ? module->handle : 0;
}

bool holds_address(HMODULE handle, const void* address) {
    Module* module = find_module(handle);
    return module && library_holds(module->library, address);
}

std::string dos_path_of(HINSTANCE instance_or_module) {
    Module* module = find_module(instance_or_module);
    return module ? module->dos_path : std::string();
}

std::filesystem::path host_path_of(HINSTANCE instance_or_module) {
    Module* module = find_module(instance_or_module);
    return module ? module->host : std::filesystem::path();
}

}  // namespace plat::modules
