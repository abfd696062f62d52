// The memory calls of the API, written once for both heaps: the global and
// the local calls differ only in the numbers of their flags.
#pragma once

#include "heap.h"
#include "platform/faults.h"

namespace plat::memory {

struct FlagNumbers {
    UINT movable;
    UINT zero_init;
    UINT discardable;
    UINT shared;
    UINT no_discard;
    UINT no_compact;
    UINT modify;
    UINT lock_count;
    UINT discarded;
    UINT invalid_handle;
};

WORD allocate(Heap& heap, const FlagNumbers& numbers, UINT flags, DWORD bytes,
              Placement placement = Placement::Heap);
// The block's bytes, or null; counts against the lock failure switch.
void* lock(Heap& heap, WORD handle);
WORD reallocate(Heap& heap, const FlagNumbers& numbers, WORD handle, DWORD bytes, UINT flags);
UINT flags_of(Heap& heap, const FlagNumbers& numbers, WORD handle);

}  // namespace plat::memory
