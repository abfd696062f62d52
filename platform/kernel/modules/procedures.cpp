#include "procedures.h"

#include <dlfcn.h>
#include <link.h>

#include <unordered_map>
#include <vector>

#include "win16/kernel/modules.h"

namespace plat::modules {

namespace {

// Handles count up from a base well above every 16-bit value, so that a
// procedure handle is never mistaken for a small number.
constexpr DWORD kFirstProcedure = 0x00010000;

struct ProcedureTable {
    std::vector<void*> functions;  // index = handle - kFirstProcedure; null once forgotten
    std::unordered_map<void*, FARPROC> handles;
};

ProcedureTable& table() {
    static ProcedureTable instance;
    return instance;
}

}  // namespace

FARPROC procedure_handle(void* function) {
    if (function == nullptr) return 0;
    ProcedureTable& t = table();
    if (auto it = t.handles.find(function); it != t.handles.end()) return it->second;
    FARPROC handle = kFirstProcedure + static_cast<DWORD>(t.functions.size());
    t.functions.push_back(function);
    t.handles.emplace(function, handle);
    return handle;
}

void* procedure_address(FARPROC handle) {
    const ProcedureTable& t = table();
    if (handle < kFirstProcedure || handle - kFirstProcedure >= t.functions.size()) return nullptr;
    return t.functions[handle - kFirstProcedure];
}

bool library_holds(void* library, const void* address) {
    if (library == nullptr || address == nullptr) return false;
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return false;
    Dl_info info{};
    link_map* owner = nullptr;
    return dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0 && owner == map;
}

void forget_procedures_of(void* library) {
    ProcedureTable& t = table();
    for (void*& function : t.functions) {
        if (function != nullptr && library_holds(library, function)) {
            t.handles.erase(function);
            function = nullptr;
        }
    }
}

}  // namespace plat::modules

// A handle stays valid for the life of the process (or until its module is
// unloaded): one function always gets the same handle, so freeing one
// caller's handle must not break another's.
FARPROC MakeProcInstance(NATIVEPROC proc, HINSTANCE) {
    return plat::modules::procedure_handle(reinterpret_cast<void*>(proc));
}

void FreeProcInstance(FARPROC) {}

NATIVEPROC ProcPointer(FARPROC proc) {
    return reinterpret_cast<NATIVEPROC>(plat::modules::procedure_address(proc));
}
