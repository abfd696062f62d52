// A heap of memory blocks behind 16-bit handles: the one logic behind both
// the global and the local memory calls, which differ only in their handle
// kind, their limits and the numbers of their flags.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "memory_block.h"

namespace plat::memory {

struct AllocationRequest {
    bool movable = false;
    bool zero_fill = false;
    bool discardable = false;
    bool shared = false;
    // Whether other blocks may be discarded to make room.
    bool may_discard_others = true;
    Placement placement = Placement::Heap;
};

struct ResizeRequest {
    // The caller accepts a new address for a fixed or locked block.
    bool may_move = false;
    bool zero_fill = false;
    bool may_discard_others = true;
};

struct BlockState {
    int locks = 0;
    bool discardable = false;
    bool discarded = false;
    bool shared = false;
};

class Heap {
public:
    Heap(ObjectKind kind, DWORD block_limit, std::size_t heap_limit, std::size_t& ledger);

    // 0 when the block cannot be had.
    WORD allocate(DWORD bytes, const AllocationRequest& request);
    // Null for a bad handle and a discarded block.
    BYTE* lock(WORD handle);
    // Whether the block stays locked.
    bool unlock(WORD handle);
    // False for a bad handle and a locked block.
    bool free(WORD handle);
    DWORD size(WORD handle) const;
    // Leaves the block as it was when it fails.
    bool resize(WORD handle, DWORD bytes, const ResizeRequest& request);
    bool discard(WORD handle);
    bool modify(WORD handle, bool make_movable, bool discardable);
    std::optional<BlockState> state(WORD handle) const;
    // The block that `pointer` points into; 0 when none.
    WORD handle_of(const void* pointer);
    // Discards unlocked discardable blocks until `wanted` bytes are free;
    // returns the largest block that can be had.
    DWORD compact(std::size_t wanted);
    int free_owned_by(HTASK task);
    bool protect(WORD handle, bool read_only);

private:
    MemoryBlock* find(WORD handle) const;
    std::size_t free_bytes() const;
    // Makes `bytes` more fit under the heap limit, discarding blocks when
    // allowed; false when they do not fit.
    bool make_room(std::size_t bytes, bool may_discard_others, const MemoryBlock* keep = nullptr);
    // The blocks still in the handle table (forgetting those that are not).
    std::vector<std::pair<WORD, std::shared_ptr<MemoryBlock>>> live_blocks();
    bool move_storage(MemoryBlock& block, DWORD bytes, Placement placement, bool may_discard_others);

    ObjectKind kind_;
    DWORD block_limit_;
    std::size_t heap_limit_;
    std::size_t& ledger_;
    std::unordered_map<WORD, std::weak_ptr<MemoryBlock>> registry_;
    std::uint64_t use_counter_ = 0;
};

Heap& global_heap();
Heap& local_heap();

}  // namespace plat::memory
