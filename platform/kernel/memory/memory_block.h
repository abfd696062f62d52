// One global or local memory block as the handle table holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "block_storage.h"
#include "platform/handles.h"

namespace plat::memory {

class MemoryBlock : public Object {
public:
    // `ledger` counts the bytes the block's storage takes from its heap.
    MemoryBlock(std::size_t& ledger, HTASK owner) : owner(owner), ledger_(ledger) {}
    ~MemoryBlock() override { ledger_ -= storage_.capacity(); }
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;

    const BlockStorage& storage() const { return storage_; }
    BYTE* data() const { return storage_.data(); }
    // A block without storage is discarded (movable blocks of size 0 are
    // made that way).
    bool discarded() const { return storage_.empty(); }
    bool pinned() const { return !movable || locks > 0; }
    bool contains(const void* pointer) const {
        auto* byte = static_cast<const BYTE*>(pointer);
        return !discarded() && byte >= data() && byte < data() + size;
    }

    void replace_storage(BlockStorage storage) {
        ledger_ -= storage_.capacity();
        storage_ = std::move(storage);
        ledger_ += storage_.capacity();
    }
    void drop_storage() {
        replace_storage(BlockStorage());
        size = 0;
    }
    bool set_read_only(bool read_only) { return storage_.set_read_only(read_only); }

    HTASK owner = 0;
    DWORD size = 0;
    bool movable = false;
    bool discardable = false;
    bool shared = false;
    int locks = 0;
    // When the block was last allocated or locked, for discarding the least
    // recently used first.
    std::uint64_t last_used = 0;

private:
    std::size_t& ledger_;
    BlockStorage storage_;
};

}  // namespace plat::memory
