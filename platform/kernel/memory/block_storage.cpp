/*
 * Gets zeroed memory for one block, either from the C++ heap or from an anonymous mapping, and
 * switches the mapped kind between read-only and writable. make() fills in just one of the two
 * owning pointers, and data_ points at the same bytes for both, so readers need not care which
 * kind it is.
 */
#include "block_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace plat::memory {

namespace {

// Heap blocks are kept in paragraphs, so that a block that shrinks a little
// and grows again stays where it is.
constexpr std::size_t kParagraph = 16;

// Whole units, upwards: 20 bytes in paragraphs of 16 give 35 / 16 * 16 = 32, while 32 stays 32.
std::size_t round_up(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

std::size_t page_size() {
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

void PageUnmapper::operator()(BYTE* pages) const { munmap(pages, length); }

BlockStorage BlockStorage::make(std::size_t bytes, Placement placement) {
    BlockStorage storage;
    storage.placement_ = placement;
    if (placement == Placement::Heap) {
        storage.capacity_ = round_up(bytes, kParagraph);
        storage.heap_ = std::make_unique<BYTE[]>(storage.capacity_);
        storage.data_ = storage.heap_.get();
        return storage;
    }
    storage.capacity_ = round_up(bytes, page_size());
    void* pages = mmap(nullptr, storage.capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    storage.data_ = static_cast<BYTE*>(pages);
    // The deleter carries the rounded length, because munmap needs the size as well as the
    // address.
    storage.pages_ = std::unique_ptr<BYTE, PageUnmapper>(storage.data_, PageUnmapper{storage.capacity_});
    return storage;
}

bool BlockStorage::set_read_only(bool read_only) {
    // Page protection covers whole pages, and heap storage may share its page with other data, so
    // it is refused.
    if (placement_ != Placement::Pages || empty()) return false;
    const int protection = read_only ? PROT_READ : PROT_READ | PROT_WRITE;
    if (mprotect(data_, capacity_, protection) != 0) return false;
    read_only_ = read_only;
    return true;
}

}  // namespace plat::memory
