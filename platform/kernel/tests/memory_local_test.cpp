/*
 * Takes local heap blocks through allocation, locking, unlocking and freeing, and reads the
 * outcome from the returned handles, sizes and flags. Locks have to be given back before a free
 * succeeds, so the order of calls within a test matters. Global handles passed to the local calls
 * must be refused without harm to the global block.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

using LocalMemoryTest = SystemTest;

TEST_F(LocalMemoryTest, LocalBlocksLockCountAndFreeLikeGlobalOnes) {
    HLOCAL block = LocalAlloc(LHND, 80);
    ASSERT_NE(block, 0);
    EXPECT_EQ(LocalSize(block), 80u);
    auto* bytes = static_cast<BYTE*>(LocalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(LocalLock(block), bytes);
    // Two locks are held by now, so the count in the flags is 2, and both must be undone before
    // LocalFree works.
    EXPECT_EQ(LocalFlags(block) & LMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(LocalHandle(bytes + 79), block);
    EXPECT_EQ(LocalFree(block), block) << "a locked block is not freed";
    // The result tells whether locks remain: going from 2 to 1 gives true, from 1 to 0 gives
    // false.
    EXPECT_TRUE(LocalUnlock(block));
    EXPECT_FALSE(LocalUnlock(block));
    EXPECT_EQ(LocalFree(block), 0);
    EXPECT_EQ(LocalLock(block), nullptr);
    EXPECT_EQ(LocalFlags(block), LMEM_INVALID_HANDLE);
    // LocalFree returns 0 on success and the handle itself on failure, as here for a handle
    // already freed.
    EXPECT_EQ(LocalFree(block), block);
}

TEST_F(LocalMemoryTest, LocalAndGlobalHandlesDoNotMix) {
    HGLOBAL global = GlobalAlloc(GHND, 16);
    EXPECT_EQ(LocalLock(global), nullptr);
    EXPECT_EQ(LocalSize(global), 0u);
    EXPECT_EQ(LocalFree(global), global);
    EXPECT_EQ(GlobalSize(global), 16u);
    void* bytes = GlobalLock(global);
    EXPECT_EQ(LocalHandle(bytes), 0);
    GlobalUnlock(global);
}

TEST_F(LocalMemoryTest, ReallocationGrowsWithZeroFillAndStopsAtTheSegmentLimit) {
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE, 8);
    std::memcpy(LocalLock(block), "ABCDEFGH", 8);
    LocalUnlock(block);
    ASSERT_EQ(LocalReAlloc(block, 2000, LMEM_MOVEABLE | LMEM_ZEROINIT), block);
    auto* bytes = static_cast<const char*>(LocalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "ABCDEFGH", 8), 0);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(bytes[1999], 0);
    LocalUnlock(block);

    // One byte over the limit is refused with 0, and the block keeps its 2000 bytes.
    EXPECT_EQ(LocalReAlloc(block, kLocalBlockLimit + 1, LMEM_MOVEABLE), 0);
    EXPECT_EQ(LocalSize(block), 2000u);
    EXPECT_EQ(LocalAlloc(LMEM_FIXED, kLocalBlockLimit + 1), 0);
    EXPECT_NE(LocalAlloc(LMEM_FIXED, kLocalBlockLimit), 0);
}

TEST_F(LocalMemoryTest, DiscardableLocalBlocksReportTheirState) {
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_DISCARDABLE, 32);
    EXPECT_EQ(LocalFlags(block), LMEM_DISCARDABLE);
    ASSERT_EQ(LocalDiscard(block), block);
    EXPECT_EQ(LocalFlags(block), LMEM_DISCARDABLE | LMEM_DISCARDED);
    EXPECT_EQ(LocalLock(block), nullptr);
    EXPECT_EQ(LocalSize(block), 0u);
    HLOCAL fixed = LocalAlloc(LPTR, 32);
    EXPECT_EQ(LocalDiscard(fixed), 0);
    EXPECT_EQ(LocalCompact(0), kLocalBlockLimit);
}

}  // namespace
