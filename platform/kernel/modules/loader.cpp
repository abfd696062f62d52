/*
 * Loads modules from DOS paths as host shared libraries, links them to the modules they import
 * from, and unloads them when their use count reaches zero. load_module first looks for a module
 * already loaded; otherwise it reads the image, opens the library, registers the module, resolves
 * its imports (which can load further modules through load_module) and runs LibMain.
 * release_module goes the other way: the exit procedure, then unload, which releases the imports
 * in turn. Each successful load adds one use that a release must give back.
 */
#include "loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/dos_paths.h"
#include "platform/system.h"
#include "procedures.h"
#include "win16/kernel/modules.h"

namespace plat::modules {

namespace {

bool has_directory(std::string_view file) { return file.find_first_of("\\/:") != std::string_view::npos; }

bool has_extension(std::string_view file) {
    // A dot counts only in the last part of the path: "LIB.1\TOOL" has no extension and gets the
    // default one.
    std::size_t dot = file.rfind('.');
    return dot != std::string_view::npos && file.find_first_of("\\/", dot) == std::string_view::npos;
}

// Leaves out the last backslash, so "C:\APPS\EDIT.EXE" gives "C:\APPS" and "C:\EDIT.EXE" gives
// "C:"; search_candidates puts the backslash back.
std::string folder_of(std::string_view dos_path) {
    std::size_t slash = dos_path.rfind('\\');
    return slash == std::string_view::npos ? std::string() : std::string(dos_path.substr(0, slash));
}

// The places Windows looks for a module file named without a folder: the
// current directory, the Windows and system directories, the folder of the
// current task's program, and here also the folder of the importing module.
std::vector<std::string> search_candidates(const std::string& file, const Module* importer) {
    if (has_directory(file)) return {file};
    // The order is the search order. The empty entry stands for the bare file name, which is left
    // to the DOS path code to complete.
    std::vector<std::string> folders{"", kWindowsDirectory, kSystemDirectory};
    if (Task* task = system().scheduler().current())
        if (Module* program = find_module(task->module)) folders.push_back(folder_of(program->dos_path));
    if (importer) folders.push_back(folder_of(importer->dos_path));
    std::vector<std::string> candidates;
    for (const auto& folder : folders) candidates.push_back(folder.empty() ? file : folder + "\\" + file);
    return candidates;
}

struct FoundFile {
    std::string dos_path;
    std::filesystem::path host;
    WORD error = kFileNotFound;
};

// The first candidate that is a regular file wins. Until one is found, the error stays at "file
// not found", as FoundFile starts out.
FoundFile find_file(const std::string& file, const Module* importer) {
    FoundFile found;
    for (const auto& candidate : search_candidates(file, importer)) {
        WORD error = 0;
        std::optional<std::string> full = dos::full_path(candidate, &error);
        std::optional<std::filesystem::path> host = full ? dos::host_path(*full, &error) : std::nullopt;
        std::error_code ignored;
        if (host && std::filesystem::is_regular_file(*host, ignored)) {
            found.dos_path = *full;
            found.host = *host;
            found.error = 0;
            return found;
        }
        // Only a file named with its folder can tell "no such folder" apart.
        if (has_directory(file) && (!host || !std::filesystem::is_directory(host->parent_path(), ignored)))
            found.error = kPathNotFound;
    }
    return found;
}

void report(const Module& module, const std::string& problem) {
    std::fprintf(stderr, "platform: cannot load %s: %s\n", module.dos_path.c_str(), problem.c_str());
}

// Loads the modules that `module` imports from and fills its import slots.
WORD resolve_imports(Module& module) {
    const auto& imports = module.image.imports;
    // A module without imports needs no slot table, so this return comes before the symbol is
    // looked up.
    if (imports.empty()) return 0;
    for (const auto& entry : imports) {
        // Several entries can name one module. It goes into `imported` once, so that its use is
        // counted once and given back once by unload.
        if (std::any_of(module.imported.begin(), module.imported.end(), [&](HMODULE h) {
                Module* m = find_module(h);
                return m && m->image.name == entry.module;
            }))
            continue;
        // A running program exports to the libraries it loads (the word
        // processor's command entry point); any other import is a library.
        if (Module* running = find_module_by_name(entry.module);
            running && running->image.kind == ModuleKind::Program) {
            // Counted like a loaded library, because unload releases every entry of `imported`
            // alike.
            ++running->usage;
            module.imported.push_back(running->handle);
            continue;
        }
        LoadResult dependency = load_module(entry.module, ModuleKind::Library, ".DLL", &module);
        if (!dependency.module) {
            report(module, "its import module " + entry.module + " cannot be loaded");
            // Modules gained so far stay in `imported`; load_module answers the error with unload,
            // which releases them.
            return dependency.error;
        }
        module.imported.push_back(dependency.module->handle);
    }
    auto** slots = static_cast<void**>(dlsym(module.library, kImportSlotsSymbol));
    if (slots == nullptr) {
        report(module, "it has no import slots");
        return kInvalidExecutable;
    }
    for (std::size_t i = 0; i < imports.size(); ++i) {
        const ImportEntry& entry = imports[i];
        Module* from = find_module_by_name(entry.module);
        // A nonzero ordinal decides the lookup; the name is used only when the ordinal is 0.
        const ExportEntry* exported =
            from ? (entry.ordinal ? from->image.find_export(entry.ordinal) : from->image.find_export(entry.name)) : nullptr;
        void* address = exported ? export_address(*from, *exported) : nullptr;
        if (address == nullptr) {
            report(module, "its import " + entry.module + "." +
                               (entry.ordinal ? std::to_string(entry.ordinal) : entry.name) + " is not exported");
            return kInvalidExecutable;
        }
        // Slot i belongs to import i, so the library's slot table must have the order of the
        // image's import list.
        slots[i] = address;
    }
    return 0;
}

// Frees what a module holds once nothing refers to it any more.
void unload(HMODULE handle) {
    Module* module = find_module(handle);
    if (!module) return;
    // Runs while the module is still registered and its library still open, so listeners can look
    // at both.
    notify_unload(handle);
    forget_procedures_of(module->library);
    // Taken out first, because removing the handle may destroy the Module that holds them.
    void* library = module->library;
    std::vector<HMODULE> imported = std::move(module->imported);
    remove_module(handle);
    handles().remove(handle, ObjectKind::Module);
    if (library) dlclose(library);
    // Dependencies go after the library that uses them, in the reverse of the order they were
    // gained. Each is looked up afresh, since it may be gone by now.
    for (auto it = imported.rbegin(); it != imported.rend(); ++it)
        if (Module* dependency = find_module(*it)) release_module(*dependency);
}

void run_exit_procedure(Module& module, int exit_type) {
    if (module.image.kind != ModuleKind::Library) return;
    // A library without a WEP is simply closed; programs never get this call.
    if (auto wep = reinterpret_cast<WEPPROC>(dlsym(module.library, "WEP"))) wep(exit_type);
}

// At shut-down every module still loaded is told the system is ending.
BootHook unload_at_shut_down([](System& system) {
    system.at_shut_down([] {
        std::vector<Module*> modules = loaded_modules();
        // All exit procedures run before the first library is closed, since one may still call
        // into another module.
        for (auto it = modules.rbegin(); it != modules.rend(); ++it) run_exit_procedure(**it, WEP_SYSTEM_EXIT);
        // Clearing `imported` also keeps the pointers in `modules` good: otherwise unloading an
        // importer could destroy a module this loop has yet to visit, and run its exit procedure a
        // second time.
        for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
            if (Module* module = find_module((*it)->handle)) {
                module->usage = 1;
                module->imported.clear();  // every module is released by this loop itself
                unload(module->handle);
            }
        }
    });
});

}  // namespace

void* export_address(const Module& module, const ExportEntry& entry) {
    // Looks up the host symbol, not the exported name; null when the library lacks it.
    return module.library ? dlsym(module.library, entry.symbol.c_str()) : nullptr;
}

LoadResult load_module(std::string_view requested, ModuleKind kind, std::string_view default_extension,
                       const Module* importer) {
    std::string file(requested);
    if (file.empty()) return {nullptr, kFileNotFound};
    if (!has_directory(file))
        if (Module* loaded = find_module_by_name(file)) {
            // A loaded module of the other kind is an error, not a reason to search for another
            // file.
            if (loaded->image.kind != kind) return {nullptr, kInvalidExecutable};
            ++loaded->usage;
            return {loaded, 0};
        }
    if (!has_extension(file)) file += default_extension;
    FoundFile found = find_file(file, importer);
    if (found.error) return {nullptr, found.error};
    // Catches a module that was asked for with a folder, or under a file name that differs from
    // its module name.
    for (Module* loaded : loaded_modules())
        if (loaded->dos_path == found.dos_path) {
            if (loaded->image.kind != kind) return {nullptr, kInvalidExecutable};
            ++loaded->usage;
            return {loaded, 0};
        }

    auto module = std::make_shared<Module>();
    module->dos_path = found.dos_path;
    module->host = found.host;
    std::string problem;
    std::optional<ModuleImage> image = read_module_image_file(found.host, &problem);
    if (!image) {
        report(*module, problem);
        return {nullptr, kInvalidExecutable};
    }
    if (image->kind != kind) return {nullptr, kInvalidExecutable};
    // A module of the same name is loaded already (from another file): as
    // on Windows, the loaded one serves.
    if (Module* same = find_module_by_name(image->name)) {
        ++same->usage;
        return {same, 0};
    }
    module->image = std::move(*image);
    // RTLD_NOW makes missing symbols fail here and not at some later call. RTLD_LOCAL keeps equal
    // names such as LibMain and WEP in different libraries from being bound to one another.
    module->library = dlopen(found.host.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->library == nullptr) {
        report(*module, dlerror());
        return {nullptr, kInvalidExecutable};
    }
    // From here the handle table shares ownership, which keeps the returned raw pointer good after
    // the local shared_ptr is gone.
    module->handle = handles().add(ObjectKind::Module, module);
    if (module->handle == 0) {
        // Without a handle the module is not registered, so unload could not find it and the
        // library is closed directly.
        dlclose(module->library);
        return {nullptr, kOutOfMemory};
    }
    module->usage = 1;
    // Registered before its imports are resolved, so that two libraries importing each other find
    // the first one loaded instead of loading it again without end.
    add_module(module->handle);
    if (WORD error = resolve_imports(*module)) {
        unload(module->handle);
        return {nullptr, error};
    }
    if (kind == ModuleKind::Library) {
        if (auto start = reinterpret_cast<LIBMAINPROC>(dlsym(module->library, "LibMain"))) {
            char no_arguments[] = "";
            // Runs after the imports are linked, since LibMain may call them. On a result of 0 the
            // module goes through unload and not release_module, so a library that never started
            // gets no exit call.
            if (start(module->handle, 0, 0, no_arguments) == 0) {
                unload(module->handle);
                return {nullptr, kLibraryStartFailed};
            }
        }
    }
    return {module.get(), 0};
}

void release_module(Module& module) {
    if (--module.usage > 0) return;
    // The exit procedure runs while the imports are still loaded; unload then lets them go. With a
    // use count of 2, the first release only lowers it to 1.
    run_exit_procedure(module, WEP_FREE_DLL);
    unload(module.handle);
}

}  // namespace plat::modules
