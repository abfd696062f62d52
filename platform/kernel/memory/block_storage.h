// The bytes of one memory block: on the C++ heap, or on pages of their own
// that page protection can make read-only.
#pragma once

#include <cstddef>
#include <memory>

#include "win16/types.h"

namespace plat::memory {

enum class Placement { Heap, Pages };

// Returns pages of a block to the host.
struct PageUnmapper {
    std::size_t length = 0;
    void operator()(BYTE* pages) const;
};

class BlockStorage {
public:
    BlockStorage() = default;
    // Zero-filled room for at least `bytes` bytes (bytes > 0); throws
    // std::bad_alloc when the host has none.
    static BlockStorage make(std::size_t bytes, Placement placement);

    bool empty() const { return data_ == nullptr; }
    BYTE* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    Placement placement() const { return placement_; }
    bool read_only() const { return read_only_; }
    // Only storage on pages of its own can change its protection.
    bool set_read_only(bool read_only);

private:
    BYTE* data_ = nullptr;
    std::size_t capacity_ = 0;
    Placement placement_ = Placement::Heap;
    bool read_only_ = false;
    std::unique_ptr<BYTE[]> heap_;
    std::unique_ptr<BYTE, PageUnmapper> pages_;
};

}  // namespace plat::memory
