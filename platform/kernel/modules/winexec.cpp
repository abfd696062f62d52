// Starting a program module as a new task.
#include <dlfcn.h>

#include <memory>
#include <string>

#include "loader.h"
#include "platform/memory.h"
#include "platform/system.h"
#include "win16/kernel/modules.h"

using namespace plat::modules;

namespace {

// Ends one running copy of a program: its instance goes, and the module
// with its last copy.
void end_instance(HINSTANCE handle) {
    auto* instance = plat::handles().find<Instance>(handle, plat::ObjectKind::Instance);
    if (instance == nullptr) return;
    // The module is looked up before the instance is removed, because the removal may destroy the
    // object that `instance` points to.
    Module* module = find_module(instance->module);
    plat::handles().remove(handle, plat::ObjectKind::Instance);
    if (module == nullptr) return;
    std::erase(module->instances, handle);
    // Gives back the reference that load_module took for this copy in WinExec.
    release_module(*module);
}

}  // namespace

UINT WinExec(LPCSTR command_line, UINT show) {
    if (command_line == nullptr) return kFileNotFound;
    std::string line(command_line);
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return kFileNotFound;
    // The program name ends at the first space, and quotes have no special meaning. "  CALC.EXE
    // a b" has start 2, end 10 and rest 13, giving "CALC.EXE" and "a b"; without anything after
    // the name the arguments are empty.
    std::size_t end = line.find(' ', start);
    std::string program = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t rest = end == std::string::npos ? std::string::npos : line.find_first_not_of(' ', end);
    std::string arguments = rest == std::string::npos ? std::string() : line.substr(rest);

    // Success takes one reference, which every later failure must give back and which otherwise
    // belongs to the new instance.
    LoadResult loaded = load_module(program, plat::ModuleKind::Program, ".EXE", nullptr);
    if (!loaded.module) return loaded.error;
    Module& module = *loaded.module;
    auto win_main = reinterpret_cast<WINMAINPROC>(dlsym(module.library, "WinMain"));
    if (win_main == nullptr) {
        release_module(module);
        return kInvalidExecutable;
    }
    auto instance = std::make_shared<Instance>();
    instance->module = module.handle;
    instance->handle = plat::handles().add(plat::ObjectKind::Instance, instance);
    if (instance->handle == 0) {
        release_module(module);
        return kOutOfMemory;
    }
    // Read before the new handle is added, so it names the newest copy still running, or 0 for the
    // first.
    const HINSTANCE previous = module.instances.empty() ? 0 : module.instances.back();
    module.instances.push_back(instance->handle);
    const HINSTANCE handle = instance->handle;
    // Everything is captured by value because the task can outlive this call.
    instance->task = plat::system().scheduler().spawn(
        module.image.name, handle, module.handle, [win_main, handle, previous, arguments, show] {
            // The captured string is const inside the lambda, and WinMain gets a writable buffer,
            // so it is copied.
            std::string command = arguments;
            win_main(handle, previous, command.data(), show);
            // What the program left allocated goes with its task.
            plat::memory::free_task_blocks(plat::system().scheduler().current()->handle);
            // Comes last, since dropping the final reference can unload the library that holds
            // win_main.
            end_instance(handle);
        });
    if (instance->task == 0) {
        // Undoes the handle, the entry in `instances` and the module reference together.
        end_instance(handle);
        return kOutOfMemory;
    }
    return handle;
}
