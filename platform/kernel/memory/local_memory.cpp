/*
 * Maps the Local calls onto the same heap logic as the Global ones, with the local heap and the
 * LMEM_ flag numbers. Handles, locking and discarding therefore follow the same rules, while the
 * bytes are counted on a separate ledger.
 */
#include "heap.h"
#include "memory_calls.h"
#include "win16/kernel/memory.h"

namespace {

using plat::memory::local_heap;

// Local blocks are never shared between tasks.
constexpr UINT kNoShareFlag = 0;

// Listed in the field order of FlagNumbers. The zero in the share position matches no request, so
// local blocks are never marked shared, and it adds nothing to the result of LocalFlags.
constexpr plat::memory::FlagNumbers kLocalFlags{
    LMEM_MOVEABLE,  LMEM_ZEROINIT, LMEM_DISCARDABLE, kNoShareFlag,   LMEM_NODISCARD,
    LMEM_NOCOMPACT, LMEM_MODIFY,   LMEM_LOCKCOUNT,   LMEM_DISCARDED, LMEM_INVALID_HANDLE,
};

}  // namespace

HLOCAL LocalAlloc(UINT flags, UINT bytes) { return plat::memory::allocate(local_heap(), kLocalFlags, flags, bytes); }

void* LocalLock(HLOCAL block) { return plat::memory::lock(local_heap(), block); }

BOOL LocalUnlock(HLOCAL block) { return local_heap().unlock(block) ? TRUE : FALSE; }

HLOCAL LocalFree(HLOCAL block) { return local_heap().free(block) ? 0 : block; }

UINT LocalSize(HLOCAL block) { return static_cast<UINT>(local_heap().size(block)); }

HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags) {
    return plat::memory::reallocate(local_heap(), kLocalFlags, block, bytes, flags);
}

UINT LocalFlags(HLOCAL block) { return plat::memory::flags_of(local_heap(), kLocalFlags, block); }

// Returns the bare handle, where GlobalHandle returns a pair of words.
HLOCAL LocalHandle(const void* pointer) { return local_heap().handle_of(pointer); }

UINT LocalCompact(UINT wanted) { return static_cast<UINT>(local_heap().compact(wanted)); }
