// The platform's side of global and local memory: freeing what a task left
// behind, and blocks on pages of their own that can be made read-only.
#pragma once

#include "win16/types.h"

namespace plat::memory {

// Frees every global and local block that `task` owns (shared blocks have
// no owner and stay), locked or not. The loader calls it when a task ends.
// Returns the number of blocks freed.
int free_task_blocks(HTASK task);

// A global block (flags as GlobalAlloc takes them) on pages of its own, so
// that protect() can make it read-only. 0 when it cannot be had.
HGLOBAL allocate_on_pages(UINT flags, DWORD bytes);

// Makes a global block read-only (a write to it then faults) or writable
// again, by page protection. A block that is not on pages of its own is
// first moved there, which only an unlocked movable block allows. False for
// a bad handle, a discarded block or a block that cannot be moved. A
// read-only block cannot be reallocated until it is writable again.
bool protect(HGLOBAL block, bool read_only);

}  // namespace plat::memory
