// Global and local memory: blocks named by 16-bit handles, locked to get at
// their bytes, movable, discardable and reallocatable.
//
// Blocks belong to the task that allocated them and are freed when it ends,
// except blocks allocated with GMEM_SHARE (GMEM_DDESHARE), which stay until
// they are freed. A freed or mistyped handle makes every call fail cleanly:
// 0, null or FALSE, never a crash.
//
// Limits, as on a 386 enhanced-mode system: one global block holds at most
// kGlobalBlockLimit bytes (16 MB less 64 KB) and all global blocks together
// at most kGlobalHeapLimit bytes; when a request does not fit, unlocked
// discardable blocks are discarded, least recently locked first, unless the
// request says GMEM_NODISCARD or GMEM_NOCOMPACT. A local block holds at most
// kLocalBlockLimit bytes.
//
// Differences that follow from native pointers:
// - A fixed block is reached through GlobalLock / LocalLock like any other;
//   its handle is no pointer. Locking a fixed block does not count.
// - A fixed or locked block never moves behind the caller's back: growing it
//   beyond its room needs GMEM_MOVEABLE (the caller accepts a new address,
//   which the next lock returns); without it the reallocation fails.
// - GlobalHandle takes a pointer anywhere into a block (no selectors).
//
// For tests, plat::faults().global_alloc_successes and global_lock_successes
// make allocations and locks fail; LocalAlloc and LocalLock count against
// the same two switches.
#pragma once

#include "win16/types.h"

// Allocation flags of the global heap.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_LOWER = GMEM_NOT_BANKED;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_NOTIFY = 0x4000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Bits of GlobalFlags' answer: the lock count in the low byte, the kind of
// block above it.
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
constexpr UINT GMEM_DISCARDED = 0x4000;
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

// Allocation flags of the local heap.
constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_MOVEABLE = 0x0002;
constexpr UINT LMEM_NOCOMPACT = 0x0010;
constexpr UINT LMEM_NODISCARD = 0x0020;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LMEM_MODIFY = 0x0080;
constexpr UINT LMEM_DISCARDABLE = 0x0F00;
constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
constexpr UINT NONZEROLHND = LMEM_MOVEABLE;
constexpr UINT NONZEROLPTR = LMEM_FIXED;

constexpr UINT LMEM_LOCKCOUNT = 0x00FF;
constexpr UINT LMEM_DISCARDED = 0x4000;
constexpr UINT LMEM_INVALID_HANDLE = 0x8000;

// The largest global block: 16,711,680 bytes.
constexpr DWORD kGlobalBlockLimit = 0x01000000 - 0x10000;
// All global blocks together.
constexpr DWORD kGlobalHeapLimit = 64 * 0x100000;
// The largest local block: a local heap lives in one 64 KB segment.
constexpr UINT kLocalBlockLimit = 0xFFF0;

// A new block of `bytes` bytes; 0 when it cannot be had. A movable block of
// 0 bytes is made in the discarded state (GlobalReAlloc gives it room).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// The block's bytes; null for a bad handle, a discarded or empty block.
// Each lock of a movable block counts and needs its GlobalUnlock.
void* GlobalLock(HGLOBAL block);
// TRUE while the block stays locked after this unlock.
BOOL GlobalUnlock(HGLOBAL block);
// 0 when the block is freed; the handle itself when it cannot be (a bad
// handle, or a block that is still locked).
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes; 0 for a bad handle or a discarded block.
DWORD GlobalSize(HGLOBAL block);
// Resizes the block (keeping its bytes; with GMEM_ZEROINIT the new bytes
// are zero), or with GMEM_MODIFY changes its kind: GMEM_MOVEABLE makes a
// fixed block movable, GMEM_DISCARDABLE makes a movable block discardable
// (and its absence non-discardable). A size of 0 with GMEM_MOVEABLE
// discards an unlocked discardable block. Returns the handle, 0 on failure
// (the block then stays as it was).
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
// The lock count (GMEM_LOCKCOUNT) and GMEM_DISCARDABLE, GMEM_DISCARDED and
// GMEM_SHARE; GMEM_INVALID_HANDLE for a bad handle.
UINT GlobalFlags(HGLOBAL block);
// The block that `pointer` points into: its handle in the low word and its
// selector (the same number here) in the high word; 0 when it points into
// no global block.
DWORD GlobalHandle(const void* pointer);
inline HGLOBAL GlobalPtrHandle(const void* pointer) { return LOWORD(GlobalHandle(pointer)); }
// Discards unlocked discardable blocks until `wanted` bytes are free (all
// of them for 0xFFFFFFFF); returns the largest block that can be had now.
DWORD GlobalCompact(DWORD wanted);
inline HGLOBAL GlobalDiscard(HGLOBAL block) { return GlobalReAlloc(block, 0, GMEM_MOVEABLE); }
// Locking for the life of a system call; the same as GlobalLock here.
void* GlobalWire(HGLOBAL block);
BOOL GlobalUnWire(HGLOBAL block);

HLOCAL LocalAlloc(UINT flags, UINT bytes);
void* LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);
HLOCAL LocalFree(HLOCAL block);
UINT LocalSize(HLOCAL block);
HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags);
UINT LocalFlags(HLOCAL block);
// The local block that `pointer` points into; 0 when none.
HLOCAL LocalHandle(const void* pointer);
UINT LocalCompact(UINT wanted);
inline HLOCAL LocalDiscard(HLOCAL block) { return LocalReAlloc(block, 0, LMEM_MOVEABLE); }
