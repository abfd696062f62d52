// The calls VELMFILE makes into other libraries: the DOS file services of
// VELMDOS, and the component object and compound file libraries. The
// add-in fills the table from its imports when it is loaded; tests may
// fill it otherwise. A call that is missing fails as its library would.
#pragma once

#include "win16/ole.h"
#include "win16/types.h"

namespace velmfile {

struct VelmdosCalls {
    WORD (*copy_file)(LPCSTR source, LPCSTR target, WORD keep) = nullptr;
    WORD (*get_file_attributes)(LPCSTR path, LPWORD attributes) = nullptr;
    WORD (*set_file_attributes)(LPCSTR path, WORD attributes) = nullptr;
    WORD (*get_file_date_time)(LPCSTR path, LPSTR date_text, LPSTR time_text) = nullptr;
    WORD (*describe_file)(LPCSTR path, LPSTR description) = nullptr;
    DWORD (*get_version)() = nullptr;
    DWORD (*get_disk_free_space)(WORD drive) = nullptr;
};

struct OleCalls {
    DWORD (*build_version)() = nullptr;
    HRESULT (*initialize)(IMalloc* allocator) = nullptr;
    void (*uninitialize)() = nullptr;
    HRESULT (*open_storage)(LPCSTR path, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                            IStorage** storage) = nullptr;
};

struct LibraryCalls {
    VelmdosCalls dos;
    OleCalls ole;
};

LibraryCalls& library_calls();

}  // namespace velmfile
