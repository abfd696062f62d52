/*
 * Checks the counting of CoInitialize per task and the block sizes that the task allocator
 * reports. The first test needs the scheduler to run a second task, the other works on the
 * allocator alone.
 */
#include "testing/test_system.h"
#include "win16/kernel.h"
#include "win16/ole.h"

namespace {

using velm::testing::SystemTest;

using ComponentObjects = SystemTest;

TEST_F(ComponentObjects, InitialisationIsCountedPerTask) {
    EXPECT_EQ(HIWORD(CoBuildVersion()), 23);
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);

    // Starts as a failure code, so the check below also proves that the other task ran.
    HRESULT other_first = E_FAIL;
    system().scheduler().spawn("OTHER", 0, 0, [&] {
        other_first = CoInitialize(nullptr);
        CoUninitialize();
    });
    settle();
    EXPECT_EQ(other_first, S_OK);

    CoUninitialize();
    // The count went 1, 2, then 1 after one CoUninitialize, and is 2 again here; the next two
    // calls bring it to 0.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    CoUninitialize();
    CoUninitialize();  // one too many: nothing happens
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

TEST_F(ComponentObjects, TheTaskAllocatorKeepsBlockSizes) {
    IMalloc* allocator = nullptr;
    EXPECT_EQ(CoGetMalloc(0, &allocator), E_INVALIDARG);
    ASSERT_EQ(CoGetMalloc(MEMCTX_TASK, &allocator), S_OK);
    void* block = allocator->Alloc(40);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(allocator->GetSize(block), 40u);
    EXPECT_EQ(allocator->DidAlloc(block), 1);
    // The block may move, so the old pointer is replaced by the result.
    block = allocator->Realloc(block, 400);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(allocator->GetSize(block), 400u);
    allocator->Free(block);
    allocator->Release();
}

}  // namespace
