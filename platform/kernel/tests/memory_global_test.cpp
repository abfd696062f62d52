/*
 * Checks the global heap through its handles: allocating, locking, resizing, discarding and
 * freeing blocks, and what happens when memory runs out. A movable block may change its address
 * while unlocked, so the tests lock it again after a resize before they look at its bytes. Lock
 * counts decide whether a block may be freed, moved or discarded, which makes the balance of locks
 * and unlocks part of what is tested. The last test uses fault switches that count global and
 * local calls together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/faults.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

using GlobalMemoryTest = SystemTest;

// The lock is left in place, so the caller has to unlock a movable block when it is done with the
// bytes.
BYTE* lock_bytes(HGLOBAL block) { return static_cast<BYTE*>(GlobalLock(block)); }

// Writes exactly GlobalSize bytes and undoes its own lock, so the lock count is the same
// afterwards.
void fill(HGLOBAL block, BYTE value) {
    std::memset(GlobalLock(block), value, GlobalSize(block));
    GlobalUnlock(block);
}

// Whether bytes [from, to) of the locked block all equal `value`.
bool bytes_are(const BYTE* bytes, DWORD from, DWORD to, BYTE value) {
    for (DWORD i = from; i < to; ++i)
        if (bytes[i] != value) return false;
    return true;
}

TEST_F(GlobalMemoryTest, MovableBlocksCountLocksAndFixedBlocksDoNot) {
    HGLOBAL movable = GlobalAlloc(GHND, 100);
    ASSERT_NE(movable, 0);
    void* first = GlobalLock(movable);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalLock(movable), first);
    EXPECT_EQ(GlobalLock(movable), first);
    EXPECT_EQ(GlobalFlags(movable) & GMEM_LOCKCOUNT, 3u);
    EXPECT_TRUE(GlobalUnlock(movable));
    EXPECT_TRUE(GlobalUnlock(movable));
    // GlobalUnlock tells whether the block is still locked. From three locks the first two calls
    // leave 2 and 1 and answer true; the third leaves 0 and answers false.
    EXPECT_FALSE(GlobalUnlock(movable));
    EXPECT_FALSE(GlobalUnlock(movable)) << "unlocking an unlocked block changes nothing";
    EXPECT_EQ(GlobalFlags(movable) & GMEM_LOCKCOUNT, 0u);

    HGLOBAL fixed = GlobalAlloc(GPTR, 100);
    ASSERT_NE(fixed, 0);
    void* pointer = GlobalLock(fixed);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(GlobalLock(fixed), pointer);
    EXPECT_EQ(GlobalFlags(fixed) & GMEM_LOCKCOUNT, 0u);
    EXPECT_FALSE(GlobalUnlock(fixed));
}

TEST_F(GlobalMemoryTest, ZeroInitFillsNewBlocksAndSizeIsWhatWasAsked) {
    HGLOBAL block = GlobalAlloc(GHND, 1000);
    ASSERT_NE(block, 0);
    // The size is the 1000 bytes asked for, not a figure rounded up by the heap.
    EXPECT_EQ(GlobalSize(block), 1000u);
    EXPECT_TRUE(bytes_are(lock_bytes(block), 0, 1000, 0));
    GlobalUnlock(block);
}

TEST_F(GlobalMemoryTest, LockedBlockIsNotFreedUntilUnlocked) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(GlobalLock(block), nullptr);
    // GlobalFree answers 0 on success and gives the handle back when it refuses.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalSize(block), 16u) << "a refused free leaves the block alone";
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), 0);
}

TEST_F(GlobalMemoryTest, FreedAndWrongHandlesFailCleanly) {
    HGLOBAL freed = GlobalAlloc(GHND, 32);
    ASSERT_EQ(GlobalFree(freed), 0);
    HLOCAL local = LocalAlloc(LHND, 32);
    ASSERT_NE(local, 0);
    // A freed handle, one from the local heap, null, and two values that were never handed out
    // must all get the same failure answers.
    for (HGLOBAL bad : {freed, HGLOBAL{local}, HGLOBAL{0}, HGLOBAL{1}, HGLOBAL{0xFFFF}}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
        EXPECT_EQ(GlobalReAlloc(bad, 64, GMEM_MOVEABLE), 0);
        EXPECT_EQ(GlobalReAlloc(bad, 0, GMEM_MODIFY | GMEM_MOVEABLE), 0);
        EXPECT_EQ(GlobalDiscard(bad), 0);
        EXPECT_EQ(GlobalFree(bad), bad);
    }
    EXPECT_EQ(LocalSize(local), 32u) << "global calls leave a local block alone";
}

TEST_F(GlobalMemoryTest, GlobalHandleFindsTheBlockFromAnyPointerIntoIt) {
    HGLOBAL first = GlobalAlloc(GHND, 64);
    HGLOBAL second = GlobalAlloc(GMEM_FIXED, 64);
    BYTE* bytes = lock_bytes(first);
    BYTE* other = lock_bytes(second);
    // The low word of the answer is the handle and the high word the selector.
    EXPECT_EQ(LOWORD(GlobalHandle(bytes)), first);
    // Offset 63 is the last byte of the 64, so the lookup must cover the whole block and not just
    // its start.
    EXPECT_EQ(GlobalPtrHandle(bytes + 63), first);
    EXPECT_EQ(GlobalPtrHandle(other + 10), second);
    EXPECT_EQ(HIWORD(GlobalHandle(bytes)), first) << "the selector is the handle";
    int on_stack = 0;
    EXPECT_EQ(GlobalHandle(&on_stack), 0u);
    EXPECT_EQ(GlobalHandle(nullptr), 0u);
    GlobalUnlock(first);
    GlobalFree(first);
    // The old pointer is only looked up here and never read through, as its memory has been given
    // back.
    EXPECT_EQ(GlobalHandle(bytes), 0u) << "a freed block is found no more";
}

TEST_F(GlobalMemoryTest, UnlockedMovableBlockMovesWhenItGrowsAndKeepsItsBytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
    fill(block, 0x5A);
    // The handle stays the same even if the bytes move. Zero-filling applies to the added part
    // alone: bytes 0 to 63 keep 0x5A, and 64 to 99999 become 0.
    ASSERT_EQ(GlobalReAlloc(block, 100000, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 100000u);
    BYTE* bytes = lock_bytes(block);
    EXPECT_TRUE(bytes_are(bytes, 0, 64, 0x5A));
    EXPECT_TRUE(bytes_are(bytes, 64, 100000, 0));
    EXPECT_EQ(GlobalPtrHandle(bytes + 99999), block) << "the block is found at its new place";
    GlobalUnlock(block);
}

TEST_F(GlobalMemoryTest, ZeroInitClearsRoomLeftFromAnEarlierLargerSize) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
    fill(block, 0xAA);
    ASSERT_EQ(GlobalReAlloc(block, 16, GMEM_MOVEABLE), block);
    // The block once held 0xAA up to byte 63. Bytes 16 to 63 were given up by the shrink, so they
    // count as new when it grows again and must be cleared even if the memory is the same.
    ASSERT_EQ(GlobalReAlloc(block, 64, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    BYTE* bytes = lock_bytes(block);
    EXPECT_TRUE(bytes_are(bytes, 0, 16, 0xAA));
    EXPECT_TRUE(bytes_are(bytes, 16, 64, 0));
    GlobalUnlock(block);
}

TEST_F(GlobalMemoryTest, FixedOrLockedBlockMovesOnlyWhenTheCallerAllowsIt) {
    struct Case {
        const char* name;
        UINT alloc_flags;
        bool locked;
    };
    for (const Case& c : {Case{"fixed", GMEM_FIXED, false}, Case{"locked movable", GMEM_MOVEABLE, true}}) {
        SCOPED_TRACE(c.name);
        HGLOBAL block = GlobalAlloc(c.alloc_flags, 32);
        fill(block, 0x11);
        // In the locked case this lock is held until the end of the round. The count then goes 1,
        // 2, 1, 2, 1, 0, while for the fixed block it stays 0.
        BYTE* before = lock_bytes(block);
        if (!c.locked) GlobalUnlock(block);

        EXPECT_EQ(GlobalReAlloc(block, 8, 0), block) << "shrinking stays in place";
        EXPECT_EQ(lock_bytes(block), before);
        if (c.locked) GlobalUnlock(block);
        // Growing from 8 to 4096 bytes without GMEM_MOVEABLE is refused, as the caller has not
        // agreed to a new address.
        EXPECT_EQ(GlobalReAlloc(block, 4096, GMEM_ZEROINIT), 0);
        EXPECT_EQ(GlobalSize(block), 8u) << "a refused reallocation leaves the block as it was";

        // Here GMEM_MOVEABLE is permission to move the block this once, which holds even for a
        // locked one. Pointers taken earlier must not be used after it, so the block is locked
        // again for its new address.
        ASSERT_EQ(GlobalReAlloc(block, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
        BYTE* after = lock_bytes(block);
        EXPECT_TRUE(bytes_are(after, 0, 8, 0x11));
        EXPECT_TRUE(bytes_are(after, 8, 4096, 0));
        GlobalUnlock(block);
        if (c.locked) GlobalUnlock(block);
    }
}

TEST_F(GlobalMemoryTest, DiscardableBlocksAreDiscardedOnlyWhenUnlocked) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 256);
    // The flags name only the discardable state; nothing in them says that the block is movable.
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE);
    ASSERT_NE(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalDiscard(block), 0);
    GlobalUnlock(block);
    ASSERT_EQ(GlobalDiscard(block), block);
    // Discarding gives up the memory but keeps the handle, which is why the size is 0 and locking
    // fails while the flags can still be read.
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE | GMEM_DISCARDED);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);

    ASSERT_EQ(GlobalReAlloc(block, 128, GMEM_MOVEABLE), block) << "a discarded block gets room again";
    EXPECT_EQ(GlobalSize(block), 128u);
    // The new room reads as zeros although GMEM_ZEROINIT was not given.
    EXPECT_TRUE(bytes_are(lock_bytes(block), 0, 128, 0));
    GlobalUnlock(block);

    HGLOBAL lasting = GlobalAlloc(GMEM_MOVEABLE, 256);
    EXPECT_EQ(GlobalDiscard(lasting), 0) << "a block that is not discardable stays";
    EXPECT_EQ(GlobalSize(lasting), 256u);
}

TEST_F(GlobalMemoryTest, ModifyChangesTheKindOfABlockButNotItsSize) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 64);
    // The call succeeds but the discardable flag has no effect, because the block is still fixed.
    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY | GMEM_DISCARDABLE), block);
    EXPECT_EQ(GlobalFlags(block) & GMEM_DISCARDABLE, 0u) << "a fixed block cannot be discardable";
    ASSERT_NE(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);

    // With GMEM_MODIFY the size argument is ignored, so 999 leaves the 64 bytes as they are.
    // GMEM_MOVEABLE makes the block movable, and only then does the discardable flag take hold.
    EXPECT_EQ(GlobalReAlloc(block, 999, GMEM_MODIFY | GMEM_MOVEABLE | GMEM_DISCARDABLE), block);
    EXPECT_EQ(GlobalSize(block), 64u);
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE);
    ASSERT_NE(GlobalLock(block), nullptr);
    // The count is 1 and not 2, since the lock taken while the block was fixed was never counted.
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u) << "now locks count";
    GlobalUnlock(block);

    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY), block);
    EXPECT_EQ(GlobalFlags(block), 0u) << "without GMEM_DISCARDABLE it is kept";
}

TEST_F(GlobalMemoryTest, ZeroSizedMovableBlockStartsDiscardedAndFixedOneIsRefused) {
    HGLOBAL movable = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(movable, 0);
    EXPECT_NE(GlobalFlags(movable) & GMEM_DISCARDED, 0u);
    EXPECT_EQ(GlobalLock(movable), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), 0);
    // The block has no memory to begin with, and resizing it to 0 without GMEM_MOVEABLE is
    // refused.
    EXPECT_EQ(GlobalReAlloc(movable, 0, 0), 0);
}

TEST_F(GlobalMemoryTest, BlocksAboveTheEnhancedModeLimitAreRefused) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kGlobalBlockLimit + 1), 0);
    // Rounding up the largest DWORD or adding anything to it would wrap to a small number, so the
    // limit has to be checked before any such sum.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFF), 0);
    HGLOBAL largest = GlobalAlloc(GMEM_MOVEABLE, kGlobalBlockLimit);
    ASSERT_NE(largest, 0);
    EXPECT_EQ(GlobalSize(largest), kGlobalBlockLimit);
    EXPECT_EQ(GlobalReAlloc(largest, kGlobalBlockLimit + 1, GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalSize(largest), kGlobalBlockLimit);
}

TEST_F(GlobalMemoryTest, AFullHeapDiscardsTheLeastRecentlyUsedDiscardableBlock) {
    // Three large lasting blocks and two discardable ones fill the heap.
    std::vector<HGLOBAL> lasting;
    // Three blocks of the full limit and two of half of it make four times the limit. What remains
    // is less than half a limit, so another half-sized request can succeed only by discarding.
    for (int i = 0; i < 3; ++i) lasting.push_back(GlobalAlloc(GMEM_MOVEABLE, kGlobalBlockLimit));
    HGLOBAL older = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, kGlobalBlockLimit / 2);
    HGLOBAL newer = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, kGlobalBlockLimit / 2);
    for (HGLOBAL block : lasting) ASSERT_NE(block, 0);
    ASSERT_NE(older, 0);
    ASSERT_NE(newer, 0);
    EXPECT_LT(GlobalCompact(0), kGlobalBlockLimit / 2);

    // Both flags forbid the heap to make room by discarding, so the requests fail and the
    // discardable blocks survive.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, kGlobalBlockLimit / 2), 0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE | GMEM_NOCOMPACT, kGlobalBlockLimit / 2), 0);
    EXPECT_EQ(GlobalFlags(older) & GMEM_DISCARDED, 0u);

    // Without this lock `older` would be the one to go. Locking counts as use, so `newer` is now
    // the least recently used.
    GlobalLock(older);  // now the most recently used
    GlobalUnlock(older);
    EXPECT_NE(GlobalAlloc(GMEM_MOVEABLE, kGlobalBlockLimit / 2), 0);
    // Discarding one half-sized block frees enough for the request, so the other is spared.
    EXPECT_EQ(GlobalFlags(older) & GMEM_DISCARDED, 0u);
    EXPECT_NE(GlobalFlags(newer) & GMEM_DISCARDED, 0u);
}

TEST_F(GlobalMemoryTest, CompactDiscardsUnlockedDiscardableBlocksWhenAskedForAll) {
    HGLOBAL unlocked = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 4096);
    HGLOBAL locked = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 4096);
    HGLOBAL lasting = GlobalAlloc(GMEM_MOVEABLE, 4096);
    ASSERT_NE(GlobalLock(locked), nullptr);
    EXPECT_EQ(GlobalCompact(0), kGlobalBlockLimit) << "a nearly empty heap offers its largest block";
    EXPECT_EQ(GlobalFlags(unlocked) & GMEM_DISCARDED, 0u) << "nothing is discarded while there is room";
    // No heap can meet this size, so whatever may be discarded is. The locked block and the one
    // that is not discardable stay, and the answer is still capped at the block limit.
    EXPECT_EQ(GlobalCompact(0xFFFFFFFF), kGlobalBlockLimit);
    EXPECT_NE(GlobalFlags(unlocked) & GMEM_DISCARDED, 0u);
    EXPECT_EQ(GlobalFlags(locked) & GMEM_DISCARDED, 0u);
    EXPECT_EQ(GlobalFlags(lasting) & GMEM_DISCARDED, 0u);
}

TEST_F(GlobalMemoryTest, FailureSwitchesFailAllocationsAndLocksAfterTheirCount) {
    // One counter serves both heaps: the global and the local allocation use up the two successes,
    // and the next call to either fails. Resetting it lifts the failure.
    plat::faults().global_alloc_successes = 2;
    HGLOBAL first = GlobalAlloc(GHND, 10);
    HLOCAL second = LocalAlloc(LHND, 10);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_EQ(GlobalAlloc(GHND, 10), 0);
    EXPECT_EQ(LocalAlloc(LHND, 10), 0);
    plat::faults().global_alloc_successes.reset();
    EXPECT_NE(GlobalAlloc(GHND, 10), 0);

    plat::faults().global_lock_successes = 1;
    EXPECT_NE(GlobalLock(first), nullptr);
    EXPECT_EQ(GlobalLock(first), nullptr);
    // The lock counter is shared in the same way, so the single success spent on `first` leaves
    // none for the local block.
    EXPECT_EQ(LocalLock(second), nullptr);
    EXPECT_EQ(GlobalFlags(first) & GMEM_LOCKCOUNT, 1u) << "a failed lock does not count";
}

}  // namespace
