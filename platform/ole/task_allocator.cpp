// The task allocator of the component object calls: blocks of the C heap
// that remember their size.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "win16/ole.h"

namespace {

// The payload is aligned for any type, as a malloc block is. Where that alignment is 16, the
// payload starts at offset 16 and Alloc(40) asks malloc for 56 bytes.
struct BlockHeader {
    ULONG size;
    ULONG marker;
    alignas(std::max_align_t) unsigned char payload[1];
};
constexpr ULONG kBlockMarker = 0x564C4D41;  // marks blocks of this allocator
constexpr std::size_t kHeaderSize = offsetof(BlockHeader, payload);

// Undoes the step from header to payload, so it holds only for pointers that Alloc or Realloc
// returned.
BlockHeader* header_of(void* block) {
    return reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(block) - kHeaderSize);
}

class TaskAllocator final : public IMalloc {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IMalloc) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The allocator lives as long as the process.
    ULONG AddRef() override { return 1; }
    // The count is fixed because the object is a static; an extra Release does no harm.
    ULONG Release() override { return 1; }

    void* Alloc(ULONG size) override {
        void* raw = std::malloc(kHeaderSize + size);
        if (!raw) return nullptr;
        auto* header = static_cast<BlockHeader*>(raw);
        header->size = size;
        header->marker = kBlockMarker;
        return header->payload;
    }

    void* Realloc(void* block, ULONG size) override {
        // The two edge cases come first: a null block makes this an Alloc, and size 0 frees the
        // block and returns null.
        if (!block) return Alloc(size);
        if (size == 0) {
            Free(block);
            return nullptr;
        }
        void* raw = std::realloc(header_of(block), kHeaderSize + size);
        // On failure the old block is still valid and keeps its recorded size, and the caller
        // still owns it.
        if (!raw) return nullptr;
        auto* header = static_cast<BlockHeader*>(raw);
        // realloc carried the marker along with the contents, so only the size needs renewing.
        header->size = size;
        return header->payload;
    }

    void Free(void* block) override {
        if (!block) return;
        header_of(block)->marker = 0;
        std::free(header_of(block));
    }

    ULONG GetSize(void* block) override { return block ? header_of(block)->size : 0; }
    int DidAlloc(void* block) override { return block ? header_of(block)->marker == kBlockMarker : -1; }
    void HeapMinimize() override {}
};

}  // namespace

HRESULT CoGetMalloc(DWORD context, IMalloc** malloc) {
    if (!malloc) return E_INVALIDARG;
    *malloc = nullptr;
    // The result is already null at this point, so a refused context leaves no stale pointer with
    // the caller.
    if (context != MEMCTX_TASK) return E_INVALIDARG;
    static TaskAllocator allocator;
    *malloc = &allocator;
    return S_OK;
}
