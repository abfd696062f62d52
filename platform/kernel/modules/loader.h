// Loading and unloading module files: the search for the file, the
// imports, the start routine and the exit procedure.
#pragma once

#include <string>
#include <string_view>

#include "module_table.h"

namespace plat::modules {

// Windows' load error numbers (answered below 32 by LoadLibrary and WinExec).
enum LoadError : WORD {
    kOutOfMemory = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kInvalidExecutable = 11,
    kLibraryStartFailed = 20,  // the start routine refused
};

struct LoadResult {
    Module* module = nullptr;  // null on failure
    WORD error = 0;
};

// Finds, loads (or takes another reference to) the module file `file` of
// the wanted kind. `default_extension` is added to a name without one;
// `importer` (may be null) is the module whose imports are being resolved,
// whose folder is searched too.
LoadResult load_module(std::string_view file, ModuleKind kind, std::string_view default_extension,
                       const Module* importer);
// Drops one reference; at the last one runs the exit procedure, frees the
// imports and unloads the file.
void release_module(Module& module);

// The native address of an export, by name or ordinal; null when missing.
void* export_address(const Module& module, const ExportEntry& entry);

}  // namespace plat::modules
