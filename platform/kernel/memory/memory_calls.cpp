/*
 * Translates flag words into the heap's request structures and the heap's state back into a flag
 * word. The caller supplies both the heap and its flag numbers, so nothing here depends on which
 * API was called. Allocating and locking first consult the fault switches and can fail before the
 * heap is touched.
 */
#include "memory_calls.h"

#include <algorithm>

namespace plat::memory {

namespace {

// True if any one of `bits` is set; for bits of 0 it is false.
bool has(UINT flags, UINT bits) { return (flags & bits) != 0; }

bool may_discard_others(const FlagNumbers& numbers, UINT flags) {
    return !has(flags, numbers.no_discard | numbers.no_compact);
}

}  // namespace

WORD allocate(Heap& heap, const FlagNumbers& numbers, UINT flags, DWORD bytes, Placement placement) {
    // Local allocations answer to the same switch as global ones.
    if (!Faults::take(faults().global_alloc_successes)) return 0;
    AllocationRequest request;
    request.movable = has(flags, numbers.movable);
    request.zero_fill = has(flags, numbers.zero_init);
    request.discardable = has(flags, numbers.discardable);
    request.shared = has(flags, numbers.shared);
    request.may_discard_others = may_discard_others(numbers, flags);
    request.placement = placement;
    return heap.allocate(bytes, request);
}

void* lock(Heap& heap, WORD handle) {
    if (!Faults::take(faults().global_lock_successes)) return nullptr;
    return heap.lock(handle);
}

WORD reallocate(Heap& heap, const FlagNumbers& numbers, WORD handle, DWORD bytes, UINT flags) {
    // The modify flag comes first and makes `bytes` irrelevant: only the block's attributes
    // change.
    if (has(flags, numbers.modify))
        return heap.modify(handle, has(flags, numbers.movable), has(flags, numbers.discardable)) ? handle : 0;
    // Size 0 asks for a discard, which needs the movable flag too. The handle comes back because
    // it remains valid.
    if (bytes == 0) return has(flags, numbers.movable) && heap.discard(handle) ? handle : 0;
    ResizeRequest request;
    request.may_move = has(flags, numbers.movable);
    request.zero_fill = has(flags, numbers.zero_init);
    request.may_discard_others = may_discard_others(numbers, flags);
    return heap.resize(handle, bytes, request) ? handle : 0;
}

UINT flags_of(Heap& heap, const FlagNumbers& numbers, WORD handle) {
    std::optional<BlockState> state = heap.state(handle);
    if (!state) return numbers.invalid_handle;
    // The count shares the word with the flag bits, so it is capped at the mask: with a mask of
    // 255, 300 locks read as 255 and do not spill into the flags.
    UINT flags = static_cast<UINT>(std::min<int>(state->locks, numbers.lock_count));
    if (state->discardable) flags |= numbers.discardable;
    if (state->discarded) flags |= numbers.discarded;
    if (state->shared) flags |= numbers.shared;
    return flags;
}

}  // namespace plat::memory
