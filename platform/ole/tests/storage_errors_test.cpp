/*
 * Drives the storage calls into their failures and checks the exact code each one returns. One
 * fixture starts each test with a small finished file and covers damaged files, refused element
 * calls, creation modes and sharing. The other makes the writes of a commit fail one after another
 * through the global fault settings. It then compares the file and the directory with their state
 * before the commit.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "storage_test_support.h"
#include "testing/failing_writes.h"
#include "testing/test_system.h"
#include "platform/faults.h"
#include "win16/kernel.h"

namespace {

using namespace ole_test;
using velm::testing::SystemTest;

constexpr const char* kFile = "C:\\ERRORS.STG";

class StorageErrors : public SystemTest {
protected:
    // Leaves a closed file with a 2000-byte stream and an empty storage; both holders release at
    // the end of this method, which lets the tests open the file in their own modes.
    void SetUp() override {
        SystemTest::SetUp();
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "Text", pattern(2000));
        Held<IStorage> inner;
        ASSERT_EQ(root->CreateStorage("Inner", kCreateMode, 0, 0, inner.out()), S_OK);
    }

    std::string sample_bytes() const { return read_file(drive_c("ERRORS.STG")); }
};

TEST_F(StorageErrors, OpeningFilesThatAreMissingPlainOrDamaged) {
    const std::string good = sample_bytes();
    // Guards the edits below: the header bytes must exist, and a cut to 700 bytes must really
    // remove something.
    ASSERT_GT(good.size(), 1024u);
    std::string bad_directory = good;
    // The header's first directory sector, pointed far past the end.
    bad_directory[0x30] = '\x7F';
    // The field is little-endian, so in a file this small the two bytes name sector 0x7F7F, or
    // 32639, about 16 MB in at 512 bytes a sector.
    bad_directory[0x31] = '\x7F';
    write_file(drive_c("PLAIN.TXT"), "just some text, no compound file here");
    write_file(drive_c("EMPTY.STG"), "");
    // Keeps only the eight signature bytes; the rest of the header is filled with 0xFF.
    write_file(drive_c("SIGONLY.STG"), good.substr(0, 8) + std::string(600, '\xFF'));
    write_file(drive_c("TRUNC.STG"), good.substr(0, 700));
    write_file(drive_c("BADDIR.STG"), bad_directory);
    struct Case {
        const char* path;
        HRESULT open;
        HRESULT is_storage;
    };
    // The last three files keep their signature, so StgIsStorageFile still says S_OK although
    // opening them fails. Files without it give S_FALSE there and STG_E_FILEALREADYEXISTS on
    // opening.
    const Case cases[] = {
        {"C:\\MISSING.STG", STG_E_FILENOTFOUND, STG_E_FILENOTFOUND},
        {"C:\\NODIR\\MISSING.STG", STG_E_PATHNOTFOUND, STG_E_PATHNOTFOUND},
        {"C:\\PLAIN.TXT", STG_E_FILEALREADYEXISTS, S_FALSE},
        {"C:\\EMPTY.STG", STG_E_FILEALREADYEXISTS, S_FALSE},
        {"C:\\SIGONLY.STG", STG_E_INVALIDHEADER, S_OK},
        {"C:\\TRUNC.STG", STG_E_INVALIDHEADER, S_OK},
        {"C:\\BADDIR.STG", STG_E_INVALIDHEADER, S_OK},
    };
    for (const Case& c : cases) {
        // A non-null start value shows that a failed open sets the pointer to null; it is never
        // dereferenced.
        IStorage* storage = reinterpret_cast<IStorage*>(1);
        EXPECT_EQ(StgOpenStorage(c.path, nullptr, kReadRoot, nullptr, 0, &storage), c.open) << c.path;
        EXPECT_EQ(storage, nullptr) << c.path;
        EXPECT_EQ(StgIsStorageFile(c.path), c.is_storage) << c.path;
    }
}

TEST_F(StorageErrors, ElementCallsRefuseWhatTheyCannotDo) {
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    Held<IStorage> storage;
    EXPECT_EQ(root->OpenStream("Missing", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
    // The name exists but belongs to the other kind of element, which counts as not found; the
    // next check does the reverse.
    EXPECT_EQ(root->OpenStream("Inner", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
    EXPECT_EQ(root->OpenStorage("Text", nullptr, kReadElement, nullptr, 0, storage.out()), STG_E_FILENOTFOUND);
    // Elements have to be opened with STGM_SHARE_EXCLUSIVE, unlike the root.
    EXPECT_EQ(root->OpenStream("Text", nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, 0, stream.out()), STG_E_INVALIDFLAG);
    // A stream cannot have more access than the read-only storage it is opened from.
    EXPECT_EQ(root->OpenStream("Text", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, stream.out()),
              STG_E_ACCESSDENIED);
    EXPECT_EQ(root->OpenStream("Bad\\Name", nullptr, kReadElement, 0, stream.out()), STG_E_INVALIDNAME);
    // Names hold at most 31 characters, so 32 is the first length refused.
    EXPECT_EQ(root->OpenStream(std::string(32, 'N').c_str(), nullptr, kReadElement, 0, stream.out()),
              STG_E_INVALIDNAME);
    EXPECT_EQ(root->CreateStream("New", kCreateMode, 0, 0, stream.out()), STG_E_ACCESSDENIED);
    EXPECT_EQ(root->DestroyElement("Text"), STG_E_ACCESSDENIED);
    EXPECT_EQ(root->OpenStream("Text", nullptr, kReadElement, 0, nullptr), STG_E_INVALIDPOINTER);

    ASSERT_EQ(root->OpenStream("Text", nullptr, kReadElement, 0, stream.out()), S_OK);
    EXPECT_EQ(stream->Write("x", 1, nullptr), STG_E_ACCESSDENIED);
    EXPECT_EQ(stream->SetSize(make_ularge(0)), STG_E_ACCESSDENIED);
    // 7 is no seek origin and ends in the default case of Seek.
    EXPECT_EQ(stream->Seek(make_large(0), 7, nullptr), STG_E_INVALIDFUNCTION);
    Held<IStream> twice;
    // The element is already open exclusively; once the first stream is released, the same call
    // succeeds.
    EXPECT_EQ(root->OpenStream("Text", nullptr, kReadElement, 0, twice.out()), STG_E_ACCESSDENIED);
    stream.reset();
    EXPECT_EQ(root->OpenStream("Text", nullptr, kReadElement, 0, twice.out()), S_OK);
}

TEST_F(StorageErrors, CreatingRefusesAnExistingFileUnlessAskedToReplaceIt) {
    Held<IStorage> root;
    // Without STGM_CREATE an existing file is not replaced.
    EXPECT_EQ(StgCreateDocfile(kFile, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, root.out()), STG_E_FILEALREADYEXISTS);
    EXPECT_EQ(StgCreateDocfile("C:\\READ.STG", STGM_READ | STGM_SHARE_EXCLUSIVE, 0, root.out()), STG_E_INVALIDFLAG);
    EXPECT_EQ(StgCreateDocfile("C:\\NODIR\\NEW.STG", kCreateMode, 0, root.out()), STG_E_PATHNOTFOUND);
    // 0x50 lies above STGM_SHARE_DENY_NONE (0x40), the highest of the share modes.
    EXPECT_EQ(StgOpenStorage(kFile, nullptr, STGM_READ | 0x50, nullptr, 0, root.out()), STG_E_INVALIDFLAG);

    ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
    root.reset();
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    // The replaced file starts empty, so the fixture's stream is gone.
    EXPECT_EQ(root->OpenStream("Text", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
}

TEST_F(StorageErrors, TheOpenFileFollowsTheShareRulesOfTheFileCalls) {
    Held<IStorage> reader;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, reader.out()), S_OK);
    Held<IStorage> second_reader;
    // Two readers that deny only writing can share the file; a writer has to wait until both are
    // released.
    EXPECT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, second_reader.out()), S_OK);
    Held<IStorage> writer;
    EXPECT_EQ(StgOpenStorage(kFile, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, writer.out()),
              STG_E_SHAREVIOLATION);
    // The plain file call meets the same lock, even though it denies nothing itself.
    EXPECT_EQ(_lopen(kFile, WRITE | OF_SHARE_DENY_NONE), HFILE_ERROR);
    EXPECT_EQ(plat::dos::last_error(), ERROR_SHARING_VIOLATION);
    reader.reset();
    second_reader.reset();
    EXPECT_EQ(StgOpenStorage(kFile, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, writer.out()), S_OK);
}

}  // namespace

namespace {

using namespace ole_test;

class StorageFullDisk : public velm::testing::SystemTest {
protected:
    void TearDown() override {
        // The faults are global, so they are cleared even when a test stops early, and before the
        // base class does its own work.
        plat::faults() = plat::Faults{};
        SystemTest::TearDown();
    }

    std::vector<std::string> names_on_drive() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(drive_c()))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting makes two listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StorageFullDisk, ACommitThatFailsAtAnyStepLeavesTheOldFileWhole) {
    constexpr const char* kFile = "C:\\FULL.STG";
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "Old", "old content");
    }
    // Taken after the scope above has released the storage, so this is the finished file.
    const std::string before = read_file(drive_c("FULL.STG"));
    const std::vector<std::string> names_before = names_on_drive();
    // What Commit answers for each of the failing writes, in their order.
    const std::vector<HRESULT> results = {STG_E_MEDIUMFULL, STG_E_ACCESSDENIED, STG_E_WRITEFAULT, STG_E_WRITEFAULT,
                                          STG_E_WRITEFAULT};
    // The results are matched to the failing writes by index, so the two lists must have the same
    // length.
    ASSERT_EQ(results.size(), velm::testing::failing_writes().size());
    {
        Held<IStorage> root;
        ASSERT_EQ(StgOpenStorage(kFile, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, root.out()), S_OK);
        write_stream(root.get(), "New", pattern(20000));
        // The same pending change is committed again in each round, which also shows that a failed
        // commit does not lose it.
        for (std::size_t i = 0; i < results.size(); ++i) {
            const velm::testing::FailingWrite& step = velm::testing::failing_writes()[i];
            step.fail_after(plat::faults(), 0);
            EXPECT_EQ(root->Commit(STGC_DEFAULT), results[i]) << step.name;
            // Cleared before the checks, so that they and the next round start without the fault.
            plat::faults() = plat::Faults{};
            EXPECT_EQ(read_file(drive_c("FULL.STG")), before) << step.name;
            // An equal listing means that no temporary file stayed behind.
            EXPECT_EQ(names_on_drive(), names_before) << step.name;
        }
        EXPECT_EQ(root->Commit(STGC_DEFAULT), S_OK);
        Held<IStream> stream;
        EXPECT_EQ(root->OpenStream("Old", nullptr, kReadElement, 0, stream.out()), S_OK);  // still usable
    }
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    ASSERT_EQ(root->OpenStream("New", nullptr, kReadElement, 0, stream.out()), S_OK);
    // Only 10 bytes lie between 19990 and the end at 20000, though 100 are asked for.
    EXPECT_EQ(read_at(stream.get(), 19990, 100), pattern(20000).substr(19990));
    EXPECT_EQ(names_on_drive(), names_before);
}

}  // namespace
