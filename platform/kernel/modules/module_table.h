// The loaded modules and program instances behind the loader's handles.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/module_image.h"
#include "platform/modules.h"

namespace plat::modules {

struct Module : Object {
    HMODULE handle = 0;
    std::string dos_path;          // "C:\WINWORD\ORTHIX.WLL"
    std::filesystem::path host;    // the file that was opened
    ModuleImage image;
    void* library = nullptr;       // dlopen handle
    int usage = 0;
    std::vector<HMODULE> imported; // modules loaded for its imports, freed with it
    std::vector<HINSTANCE> instances;  // running copies of a program, oldest first
};

// One running copy of a program.
struct Instance : Object {
    HINSTANCE handle = 0;
    HMODULE module = 0;
    HTASK task = 0;
};

Module* find_module(HINSTANCE instance_or_module);
// A loaded module by module name ("DATIMO") or file name ("DATIMO.DLL").
Module* find_module_by_name(std::string_view name);
// Loaded modules, in the order they were loaded.
std::vector<Module*> loaded_modules();
void add_module(HMODULE module);
void remove_module(HMODULE module);

// Tells the unload listeners that `module` is going.
void notify_unload(HMODULE module);

}  // namespace plat::modules
