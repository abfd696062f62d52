/*
 * Keeps memory blocks behind handles, counts the bytes their storage takes against a limit, and
 * discards idle blocks when room runs short. The handle table owns the blocks; registry_ holds
 * weak references, used to walk the blocks of this heap. A block's storage can be dropped or
 * replaced while its handle stays valid, and MemoryBlock adjusts the ledger whenever that happens.
 * Allocating, growing and compacting all go through make_room.
 */
#include "heap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/system.h"
#include "win16/kernel/memory.h"

namespace plat::memory {

namespace {

// The task that owns what is allocated now; 0 outside any task.
HTASK current_owner() {
    System* system = System::get();
    if (system == nullptr) return 0;
    Task* task = system->scheduler().current();
    return task != nullptr ? task->handle : 0;
}

// Bytes taken by each heap's blocks. Plain counters with static storage:
// blocks that the handle table frees at shut-down still find them.
std::size_t g_global_bytes = 0;
std::size_t g_local_bytes = 0;

}  // namespace

Heap::Heap(ObjectKind kind, DWORD block_limit, std::size_t heap_limit, std::size_t& ledger)
    : kind_(kind), block_limit_(block_limit), heap_limit_(heap_limit), ledger_(ledger) {}

MemoryBlock* Heap::find(WORD handle) const { return handles().find<MemoryBlock>(handle, kind_); }

std::vector<std::pair<WORD, std::shared_ptr<MemoryBlock>>> Heap::live_blocks() {
    std::vector<std::pair<WORD, std::shared_ptr<MemoryBlock>>> live;
    for (auto it = registry_.begin(); it != registry_.end();) {
        std::shared_ptr<MemoryBlock> block = it->second.lock();
        // A handle may have been removed elsewhere and given to another object, so the table must
        // still hold this very block under it. Stale entries are erased during the walk.
        if (block && handles().share(it->first) == block) {
            live.emplace_back(it->first, std::move(block));
            ++it;
        } else {
            it = registry_.erase(it);
        }
    }
    return live;
}

// Room is checked with the requested bytes but charged with the rounded capacity, so the ledger
// can end up past the limit. The test keeps the unsigned subtraction from wrapping.
std::size_t Heap::free_bytes() const { return ledger_ >= heap_limit_ ? 0 : heap_limit_ - ledger_; }

bool Heap::make_room(std::size_t bytes, bool may_discard_others, const MemoryBlock* keep) {
    if (bytes <= free_bytes()) return true;
    if (!may_discard_others) return false;
    // Only unlocked, movable, discardable blocks that still have storage may go, since nobody
    // should be holding their address. `keep` spares the block that is being resized. The longest
    // unused go first, and the loop stops once enough is free. Blocks dropped along the way stay
    // discarded even if the answer is false.
    std::vector<std::shared_ptr<MemoryBlock>> candidates;
    for (auto& [handle, block] : live_blocks())
        if (block.get() != keep && block->movable && block->discardable && block->locks == 0 && !block->discarded())
            candidates.push_back(block);
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a->last_used < b->last_used; });
    for (auto& block : candidates) {
        if (bytes <= free_bytes()) break;
        block->drop_storage();
    }
    return bytes <= free_bytes();
}

WORD Heap::allocate(DWORD bytes, const AllocationRequest& request) {
    if (bytes > block_limit_) return 0;
    // Only a movable block can start out discarded, which is what a block
    // of no bytes is.
    if (bytes == 0 && !request.movable) return 0;
    // A shared block gets owner 0, so it belongs to no task and outlives the one that made it.
    auto block = std::make_shared<MemoryBlock>(ledger_, request.shared ? HTASK{0} : current_owner());
    block->movable = request.movable;
    block->discardable = request.movable && request.discardable;
    block->shared = request.shared;
    block->last_used = ++use_counter_;
    if (bytes > 0) {
        if (!make_room(bytes, request.may_discard_others)) return 0;
        try {
            block->replace_storage(BlockStorage::make(bytes, request.placement));
        } catch (const std::bad_alloc&) {
            return 0;
        }
        block->size = bytes;
    }
    WORD handle = handles().add(kind_, block);
    // If the table has no handle to give, `block` is the last reference, and its destructor takes
    // the bytes off the ledger again.
    if (handle != 0) registry_[handle] = block;
    return handle;
}

BYTE* Heap::lock(WORD handle) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || block->discarded()) return nullptr;
    // Fixed blocks do not count locks, so unlocking one returns false. A movable block locked
    // twice returns true on the first unlock and false on the second.
    if (block->movable) ++block->locks;
    block->last_used = ++use_counter_;
    return block->data();
}

bool Heap::unlock(WORD handle) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || block->locks == 0) return false;
    return --block->locks > 0;
}

bool Heap::free(WORD handle) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || block->locks > 0) return false;
    registry_.erase(handle);
    return handles().remove(handle, kind_);
}

DWORD Heap::size(WORD handle) const {
    MemoryBlock* block = find(handle);
    return block != nullptr ? block->size : 0;
}

// Puts the contents into new storage of the given kind. Only the growth is checked against the
// limit: from a capacity of 32 to 100 bytes asks for 68. The old storage is kept until the new one
// exists, so a failure leaves the block intact. The new storage starts zeroed, so bytes past the
// copied part are 0.
bool Heap::move_storage(MemoryBlock& block, DWORD bytes, Placement placement, bool may_discard_others) {
    const std::size_t old_capacity = block.storage().capacity();
    if (!make_room(bytes > old_capacity ? bytes - old_capacity : 0, may_discard_others, &block)) return false;
    BlockStorage fresh;
    try {
        fresh = BlockStorage::make(bytes, placement);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!block.discarded()) std::memcpy(fresh.data(), block.data(), std::min<DWORD>(block.size, bytes));
    block.replace_storage(std::move(fresh));
    return true;
}

// Shrinking, and growing within the capacity, keep the address. A block of 20 bytes has room for
// 32 on the heap, so 30 fits in place while 40 moves it. A fixed or locked block moves only if the
// caller allows it, and a read-only block is not resized at all. `size` changes last, once nothing
// can fail.
bool Heap::resize(WORD handle, DWORD bytes, const ResizeRequest& request) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || bytes == 0 || bytes > block_limit_ || block->storage().read_only()) return false;
    if (block->discarded()) {
        // A discarded block comes back with fresh, zero-filled room.
        if (!move_storage(*block, bytes, Placement::Heap, request.may_discard_others)) return false;
    } else if (bytes > block->storage().capacity()) {
        if (block->pinned() && !request.may_move) return false;
        if (!move_storage(*block, bytes, block->storage().placement(), request.may_discard_others)) return false;
    } else if (bytes > block->size && request.zero_fill) {
        // Room left over from an earlier, larger size holds old bytes.
        std::memset(block->data() + block->size, 0, bytes - block->size);
    }
    block->size = bytes;
    return true;
}

bool Heap::discard(WORD handle) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || !block->movable || !block->discardable || block->locks > 0) return false;
    // The handle stays valid: lock() returns null and size() 0 until resize() gives the block new
    // storage.
    block->drop_storage();
    return true;
}

bool Heap::modify(WORD handle, bool make_movable, bool discardable) {
    MemoryBlock* block = find(handle);
    if (block == nullptr) return false;
    if (make_movable) block->movable = true;
    // A fixed block can become movable but never the reverse, and only a movable block takes the
    // discardable setting.
    if (block->movable) block->discardable = discardable;
    return true;
}

std::optional<BlockState> Heap::state(WORD handle) const {
    MemoryBlock* block = find(handle);
    if (block == nullptr) return std::nullopt;
    return BlockState{block->locks, block->discardable, block->discarded(), block->shared};
}

WORD Heap::handle_of(const void* pointer) {
    if (pointer == nullptr) return 0;
    for (auto& [handle, block] : live_blocks())
        if (block->contains(pointer)) return handle;
    return 0;
}

DWORD Heap::compact(std::size_t wanted) {
    // Nothing is discarded when enough is free already, so compact(0) only asks for the size.
    if (wanted > free_bytes()) make_room(wanted, true);
    return static_cast<DWORD>(std::min<std::size_t>(free_bytes(), block_limit_));
}

int Heap::free_owned_by(HTASK task) {
    // Owner 0 marks shared blocks and those made outside a task; they must not be swept up here.
    if (task == 0) return 0;
    int freed = 0;
    // The walk uses a copied list, so erasing from registry_ is fine. Locks are ignored, unlike in
    // free(), because the owner is the one being cleaned up.
    for (auto& [handle, block] : live_blocks()) {
        if (block->shared || block->owner != task) continue;
        registry_.erase(handle);
        handles().remove(handle, kind_);
        ++freed;
    }
    return freed;
}

bool Heap::protect(WORD handle, bool read_only) {
    MemoryBlock* block = find(handle);
    if (block == nullptr || block->discarded()) return false;
    if (block->storage().placement() != Placement::Pages) {
        if (!read_only) return true;  // writable already
        // The first protection moves the block to pages of its own, which changes its address, so
        // a fixed or locked block is refused. Later changes find it on pages already and leave it
        // in place.
        if (block->pinned() || !move_storage(*block, block->size, Placement::Pages, true)) return false;
    }
    return block->set_read_only(read_only);
}

Heap& global_heap() {
    static Heap heap(ObjectKind::GlobalBlock, kGlobalBlockLimit, kGlobalHeapLimit, g_global_bytes);
    return heap;
}

Heap& local_heap() {
    // Every local block fits its own segment; together they share the
    // global heap's bound.
    static Heap heap(ObjectKind::LocalBlock, kLocalBlockLimit, kGlobalHeapLimit, g_local_bytes);
    return heap;
}

}  // namespace plat::memory
