/*
 * Makes global blocks read-only and writable again through plat::memory::protect, and checks what
 * the ordinary Global calls then allow. A movable block has to be unlocked before it is protected,
 * while one from allocate_on_pages can be protected where it stands. The write that must fault
 * runs in a child process, so the test program survives it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/memory.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

using MemoryProtectionTest = SystemTest;

// Memory works without a booted system, so the dying child leaves no
// test root behind.
TEST(MemoryProtectionDeathTest, WritingToAReadOnlyBlockFaults) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HGLOBAL block = GlobalAlloc(GHND, 64);
    std::memcpy(GlobalLock(block), "before", 7);
    GlobalUnlock(block);
    ASSERT_TRUE(plat::memory::protect(block, true));
    // volatile keeps the compiler from dropping the store below, which has to reach memory to
    // fault.
    auto* bytes = static_cast<volatile char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 'b') << "a read-only block can still be read";
    EXPECT_DEATH(bytes[0] = 'X', "");
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_F(MemoryProtectionTest, ABlockMadeWritableAgainTakesWrites) {
    HGLOBAL block = plat::memory::allocate_on_pages(GMEM_FIXED | GMEM_ZEROINIT, 100);
    ASSERT_NE(block, 0);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_TRUE(plat::memory::protect(block, true)) << "a block on its own pages may be locked";
    EXPECT_EQ(GlobalReAlloc(block, 50, 0), 0) << "a read-only block is not reallocated";
    EXPECT_EQ(GlobalSize(block), 100u);
    ASSERT_TRUE(plat::memory::protect(block, false));
    bytes[99] = 'Z';
    EXPECT_EQ(bytes[99], 'Z');
    EXPECT_EQ(GlobalFree(block), 0);
}

TEST_F(MemoryProtectionTest, OnlyBlocksThatCanMoveArePutOnPagesOfTheirOwn) {
    HGLOBAL locked = GlobalAlloc(GHND, 32);
    ASSERT_NE(GlobalLock(locked), nullptr);
    EXPECT_FALSE(plat::memory::protect(locked, true));
    HGLOBAL fixed = GlobalAlloc(GPTR, 32);
    EXPECT_FALSE(plat::memory::protect(fixed, true));
    // A movable allocation of size 0 gives a handle in the discarded state, with no memory behind
    // it to protect.
    HGLOBAL discarded = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_FALSE(plat::memory::protect(discarded, true));
    EXPECT_FALSE(plat::memory::protect(0, true));
    EXPECT_TRUE(plat::memory::protect(fixed, false)) << "writable already";
}

}  // namespace
