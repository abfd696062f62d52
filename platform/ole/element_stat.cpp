/*
 * Turns an element of the tree into the STATSTG record a caller receives, with the name copied
 * into task memory that the caller frees.
 */
#include "element_stat.h"

#include <cstring>

namespace plat::ole {

LPSTR task_string(std::string_view text) {
    IMalloc* allocator = nullptr;
    if (FAILED(CoGetMalloc(MEMCTX_TASK, &allocator))) return nullptr;
    // One byte more than the text, for the terminator: "abc" takes 4. The block outlives the
    // allocator reference released next.
    auto* copy = static_cast<char*>(allocator->Alloc(static_cast<ULONG>(text.size() + 1)));
    allocator->Release();
    if (!copy) return nullptr;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

HRESULT fill_stat(const Element& element, std::string_view name, DWORD mode, DWORD flags, STATSTG* stat) {
    if (!stat) return STG_E_INVALIDPOINTER;
    if (flags != STATFLAG_DEFAULT && flags != STATFLAG_NONAME) return STG_E_INVALIDFLAG;
    *stat = STATSTG{};
    stat->type = element.storage ? STGTY_STORAGE : STGTY_STREAM;
    stat->cbSize = make_ularge(element.storage ? 0 : stream_size(element));
    stat->mtime = element.modified;
    stat->ctime = element.created;
    stat->atime = element.accessed;
    stat->grfMode = mode;
    stat->clsid = element.clsid;
    stat->grfStateBits = element.state_bits;
    // The name comes last; with STATFLAG_NONAME `pwcsName` stays null from the clearing above.
    if (flags == STATFLAG_DEFAULT) {
        stat->pwcsName = task_string(name);
        if (!stat->pwcsName) return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

}  // namespace plat::ole
