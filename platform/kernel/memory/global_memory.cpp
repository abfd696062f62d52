/*
 * Maps the Global calls onto the shared heap logic by handing it the global heap and the GMEM_
 * flag numbers. Each call is a thin adapter that turns the heap's answers into the results the API
 * promises. The last functions serve the platform itself: cleaning up after a task, and making
 * blocks whose pages can be protected.
 */
#include "heap.h"
#include "memory_calls.h"
#include "platform/memory.h"
#include "win16/kernel/memory.h"

namespace {

using plat::memory::global_heap;

// The values are matched by position, so their order must follow the fields of FlagNumbers.
constexpr plat::memory::FlagNumbers kGlobalFlags{
    GMEM_MOVEABLE, GMEM_ZEROINIT, GMEM_DISCARDABLE, GMEM_SHARE,     GMEM_NODISCARD,
    GMEM_NOCOMPACT, GMEM_MODIFY,  GMEM_LOCKCOUNT,   GMEM_DISCARDED, GMEM_INVALID_HANDLE,
};

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return plat::memory::allocate(global_heap(), kGlobalFlags, flags, bytes); }

void* GlobalLock(HGLOBAL block) { return plat::memory::lock(global_heap(), block); }

BOOL GlobalUnlock(HGLOBAL block) { return global_heap().unlock(block) ? TRUE : FALSE; }

// As in the Windows API, 0 means success and the handle itself means that the block was not freed.
HGLOBAL GlobalFree(HGLOBAL block) { return global_heap().free(block) ? 0 : block; }

DWORD GlobalSize(HGLOBAL block) { return global_heap().size(block); }

HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags) {
    return plat::memory::reallocate(global_heap(), kGlobalFlags, block, bytes, flags);
}

UINT GlobalFlags(HGLOBAL block) { return plat::memory::flags_of(global_heap(), kGlobalFlags, block); }

DWORD GlobalHandle(const void* pointer) {
    const HGLOBAL block = global_heap().handle_of(pointer);
    // The API returns a pair of words; here the handle fills both, so 0x0012 gives 0x00120012 and
    // an unknown pointer gives 0.
    return static_cast<DWORD>(MAKELONG(block, block));
}

DWORD GlobalCompact(DWORD wanted) { return global_heap().compact(wanted); }

void* GlobalWire(HGLOBAL block) { return GlobalLock(block); }

BOOL GlobalUnWire(HGLOBAL block) { return GlobalUnlock(block); }

namespace plat::memory {

int free_task_blocks(HTASK task) { return global_heap().free_owned_by(task) + local_heap().free_owned_by(task); }

// A block that starts on its own pages can be protected later even when fixed or locked, since its
// bytes need not move first.
HGLOBAL allocate_on_pages(UINT flags, DWORD bytes) {
    return allocate(global_heap(), kGlobalFlags, flags, bytes, Placement::Pages);
}

bool protect(HGLOBAL block, bool read_only) { return global_heap().protect(block, read_only); }

}  // namespace plat::memory
