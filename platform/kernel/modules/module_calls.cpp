// The kernel's module calls on top of the loader.
#include <algorithm>
#include <cstring>

#include "loader.h"
#include "procedures.h"
#include "win16/kernel/modules.h"

using namespace plat::modules;

HINSTANCE LoadLibrary(LPCSTR file) {
    if (file == nullptr) return kFileNotFound;
    LoadResult result = load_module(file, plat::ModuleKind::Library, ".DLL", nullptr);
    return result.module ? result.module->handle : result.error;
}

// Only libraries are released here. A program's reference belongs to its running copies and is
// dropped by end_instance, and find_module also accepts an instance handle, so the kind is checked
// first.
void FreeLibrary(HINSTANCE instance) {
    Module* module = find_module(instance);
    if (module && module->image.kind == plat::ModuleKind::Library) release_module(*module);
}

HMODULE GetModuleHandle(LPCSTR name) {
    if (name == nullptr) return 0;
    // A name that is really a small number is taken as a handle, and an instance handle answers
    // with its module.
    if (IS_INTRESOURCE(name)) return module_of(static_cast<HINSTANCE>(reinterpret_cast<std::uintptr_t>(name)));
    Module* module = find_module_by_name(name);
    return module ? module->handle : 0;
}

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
    Module* module = find_module(instance);
    if (module == nullptr || buffer == nullptr || size <= 0) return 0;
    // One byte is kept for the zero: with size 10, "C:\WINWORD\ORTHIX.WLL" is cut to "C:\WINWOR"
    // and the answer is 9.
    int length = static_cast<int>(std::min<std::size_t>(module->dos_path.size(), static_cast<std::size_t>(size - 1)));
    std::memcpy(buffer, module->dos_path.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

int GetModuleUsage(HINSTANCE instance) {
    Module* module = find_module(instance);
    return module ? module->usage : 0;
}

FARPROC GetProcAddress(HINSTANCE instance, LPCSTR name) {
    Module* module = find_module(instance);
    if (module == nullptr || name == nullptr) return 0;
    // A small number in place of the name pointer is an export ordinal and must not be read as
    // text.
    const plat::ExportEntry* entry =
        IS_INTRESOURCE(name) ? module->image.find_export(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)))
                             : module->image.find_export(std::string_view(name));
    if (entry == nullptr) return 0;
    // An export whose native address is missing gives null here, which procedure_handle turns into
    // 0.
    return procedure_handle(export_address(*module, *entry));
}
