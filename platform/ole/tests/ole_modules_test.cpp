/*
 * Loads the COMPOBJ and STORAGE modules as a 16-bit program would and calls their exports by
 * ordinal. The fixture installs both modules, looks up an export and gives it a typed signature.
 * The tests then compare what the exports do with the platform's own calls, which share the same
 * state.
 */
#include <string>

#include "storage_test_support.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using namespace ole_test;
using velm::testing::SystemTest;

class OleModules : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        install_module("COMPOBJ.DLL", "WINDOWS/SYSTEM");
        install_module("STORAGE.DLL", "WINDOWS/SYSTEM");
    }

    // A missing export is recorded as a failure and yields null without ending the test, so
    // callers must assert on the pointers before using them.
    template <class Fn>
    Fn* ordinal(HINSTANCE module, WORD number) {
        FARPROC proc = GetProcAddress(module, MAKEINTRESOURCE(number));
        EXPECT_NE(proc, 0u) << "no export @" << number;
        return proc ? ProcPointerAs<Fn>(proc) : nullptr;
    }
};

TEST_F(OleModules, ComponentObjectCallsByOrdinal) {
    HINSTANCE compobj = LoadLibrary("COMPOBJ.DLL");
    // LoadLibrary reports errors as values up to 32.
    ASSERT_GT(compobj, 32);
    auto* build_version = ordinal<DWORD()>(compobj, 1);
    auto* initialize = ordinal<HRESULT(IMalloc*)>(compobj, 2);
    auto* uninitialize = ordinal<void()>(compobj, 3);
    ASSERT_TRUE(build_version && initialize && uninitialize);
    EXPECT_EQ(build_version(), CoBuildVersion());
    EXPECT_EQ(initialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);  // the module and the platform count together
    // One call balances the module's initialize and one the platform's CoInitialize; S_OK from the
    // next initialize shows the count was back at 0.
    uninitialize();
    uninitialize();
    EXPECT_EQ(initialize(nullptr), S_OK);
    uninitialize();
    EXPECT_EQ(GetProcAddress(compobj, "CoInitialize"), GetProcAddress(compobj, MAKEINTRESOURCE(2)));
    FreeLibrary(compobj);
}

TEST_F(OleModules, StorageCallsByOrdinalReadAStreamAsTheFileManagerDoes) {
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile("C:\\ORD.STG", kCreateMode, 0, root.out()), S_OK);
        // The scope ends here so that the storage is released, and the file written, before it is
        // opened again.
        write_stream(root.get(), "WordDocument", pattern(1200));
    }
    HINSTANCE storage = LoadLibrary("STORAGE.DLL");
    ASSERT_GT(storage, 32);
    auto* open_storage = ordinal<decltype(StgOpenStorage)>(storage, 3);
    auto* is_storage_file = ordinal<decltype(StgIsStorageFile)>(storage, 2);
    ASSERT_TRUE(open_storage && is_storage_file);
    EXPECT_EQ(is_storage_file("C:\\ORD.STG"), S_OK);
    // One open of storage and stream per read, released after it.
    for (std::uint64_t offset : {0u, 600u, 1190u}) {
        Held<IStorage> root;
        ASSERT_EQ(open_storage("C:\\ORD.STG", nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, root.out()), S_OK);
        // Declared after root, so the stream is released before its storage.
        Held<IStream> stream;
        ASSERT_EQ(root->OpenStream("WordDocument", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.out()), S_OK);
        // At offset 1190 only 10 of the 20 bytes exist; substr shortens the expected text in the
        // same way.
        EXPECT_EQ(read_at(stream.get(), offset, 20), pattern(1200).substr(offset, 20)) << offset;
    }
    Held<IStorage> missing;
    EXPECT_EQ(open_storage("C:\\NONE.STG", nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, missing.out()),
              STG_E_FILENOTFOUND);
    // Comes after the last call through the ordinals, whose pointers end with the module.
    FreeLibrary(storage);
}

}  // namespace
