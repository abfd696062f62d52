// Memory follows what the caller reads: a storage reads its streams only
// when they are opened, and a file whose streams claim more than the whole
// file (streams run over the same sectors) is refused as damaged without
// the memory those claims would take.
#include <gtest/gtest.h>

#include <string>

#include "storage_test_support.h"
#include "testing/allocations.h"
#include "testing/shared_sector_file.h"
#include "testing/test_system.h"

namespace {

using namespace ole_test;
using velm::testing::allocations_during;

class StorageMemory : public velm::testing::SystemTest {};

TEST_F(StorageMemory, StreamsClaimingTheSameSectorsOpenAsDamagedWithinTheFilesSize) {
    // 20 KB of data claimed by 600 streams: 12 MB in all, from a file of 100 KB.
    const std::string crafted = velm::testing::shared_sector_file(600, 40);
    write_file(drive_c("CRAFTED.DOC"), crafted);
    HRESULT opened = S_OK;
    const auto figures = allocations_during([&] {
        Held<IStorage> root;
        opened = StgOpenStorage("C:\\CRAFTED.DOC", nullptr, kReadRoot, nullptr, 0, root.out());
    });
    EXPECT_EQ(opened, STG_E_INVALIDHEADER);
    if (!figures) GTEST_SKIP() << "this build's allocator gives no peak";
    EXPECT_LT(figures->peak, 4 * crafted.size()) << "peak " << figures->peak;

    // The same sectors under one stream are what the file holds.
    write_file(drive_c("FEW.DOC"), velm::testing::shared_sector_file(1, 40));
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage("C:\\FEW.DOC", nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    ASSERT_EQ(root->OpenStream("S0001", nullptr, kReadElement, 0, stream.out()), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 40 * 512).size(), 40u * 512);
}

TEST_F(StorageMemory, OpeningAStorageReadsOnlyTheStreamsThatAreOpened) {
    constexpr std::size_t kLargeStream = 4 << 20;
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile("C:\\LARGE.STG", kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "Large", pattern(kLargeStream));
        write_stream(root.get(), "Small", "a few bytes");
    }
    const std::size_t file_size = read_file(drive_c("LARGE.STG")).size();
    std::string small;
    const auto figures = allocations_during([&] {
        Held<IStorage> root;
        ASSERT_EQ(StgOpenStorage("C:\\LARGE.STG", nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
        Held<IStream> stream;
        ASSERT_EQ(root->OpenStream("Small", nullptr, kReadElement, 0, stream.out()), S_OK);
        small = read_at(stream.get(), 0, 64);
    });
    EXPECT_EQ(small, "a few bytes");
    if (!figures) GTEST_SKIP() << "this build's allocator gives no peak";
    // The file itself is held while it is open; the large stream is not.
    EXPECT_LT(figures->peak, file_size + kLargeStream / 2) << "peak " << figures->peak;
}

}  // namespace
