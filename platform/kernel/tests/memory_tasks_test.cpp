/*
 * Checks how long memory blocks live: free_task_blocks releases what a task allocated for itself,
 * and a shutdown followed by a new boot voids the handles of the system before. The owner test
 * allocates inside a spawned task, then inspects the handles from outside it.
 */
#include <gtest/gtest.h>

#include "platform/memory.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using velm::testing::SystemTest;

class MemoryOwnerTest : public SystemTest {
protected:
    // Runs `body` as a task of its own and returns that task's handle.
    HTASK run_task(std::function<void()> body) {
        HTASK task = system().scheduler().spawn("OWNER", 0, 0, std::move(body));
        // The body must have run before this returns, because the caller reads handles that it
        // fills through reference captures.
        settle();
        return task;
    }
};

TEST_F(MemoryOwnerTest, EndingTaskFreesItsOwnBlocksButNotSharedOrOthers) {
    HGLOBAL own = 0, locked = 0, shared = 0;
    HLOCAL local = 0;
    HTASK task = run_task([&] {
        own = GlobalAlloc(GHND, 100);
        locked = GlobalAlloc(GHND, 100);
        GlobalLock(locked);
        shared = GlobalAlloc(GHND | GMEM_SHARE, 100);
        local = LocalAlloc(LHND, 100);
    });
    ASSERT_NE(task, 0);
    HGLOBAL mine = GlobalAlloc(GHND, 100);

    // The three are own, locked and local; shared stays because of GMEM_SHARE, and mine was
    // allocated outside the task.
    EXPECT_EQ(plat::memory::free_task_blocks(task), 3);
    EXPECT_EQ(GlobalSize(own), 0u);
    EXPECT_EQ(GlobalSize(locked), 0u) << "a task's locked blocks go with it";
    EXPECT_EQ(LocalSize(local), 0u);
    EXPECT_EQ(GlobalSize(shared), 100u);
    EXPECT_NE(GlobalFlags(shared) & GMEM_SHARE, 0u);
    EXPECT_EQ(GlobalSize(mine), 100u);
    EXPECT_EQ(plat::memory::free_task_blocks(task), 0) << "nothing is freed twice";
    EXPECT_EQ(plat::memory::free_task_blocks(0), 0);
}

TEST_F(MemoryOwnerTest, HandlesOfTheLastSystemAreGoneAfterARestart) {
    HGLOBAL block = GlobalAlloc(GHND, 64);
    void* bytes = GlobalLock(block);
    plat::System::shut_down();
    plat::BootOptions options;
    options.root = root();
    options.clock = plat::ClockMode::Manual;
    plat::System::boot(options);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalHandle(bytes), 0u);
    EXPECT_EQ(GlobalCompact(0), kGlobalBlockLimit);
}

}  // namespace
