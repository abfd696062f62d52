/*
 * Writes compound files through the storage calls, reopens them and checks that contents, names
 * and positions come back. Most tests close the root first, so that what they read comes from the
 * file and not from the objects that wrote it. Others cover transacted changes, objects that
 * outlive their root, and a commit while another handle has the file open. Expected bytes come
 * from pattern() or short literals.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "storage_test_support.h"
#include "testing/test_system.h"
#include "win16/kernel.h"

namespace {

using namespace ole_test;
using velm::testing::SystemTest;

constexpr const char* kFile = "C:\\ROUND.STG";
// Larger than the small-block limit of compound files, so it lives in big blocks.
constexpr std::size_t kBigStream = 9000;
// Below the 4096-byte limit, so it is kept in small blocks of 64 bytes and takes five of them.
constexpr std::size_t kSmallStream = 300;

class StorageRoundTrip : public SystemTest {
protected:
    // An ASSERT here returns only from this helper; the calling test goes on and fails at its own
    // open.
    void write_sample() {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "Big", pattern(kBigStream));
        write_stream(root.get(), "Small", pattern(kSmallStream));
        Held<IStorage> inner;
        ASSERT_EQ(root->CreateStorage("Inner", kCreateMode, 0, 0, inner.out()), S_OK);
        write_stream(inner.get(), "Deep", "deep bytes");
        Held<IStorage> innermost;
        ASSERT_EQ(inner->CreateStorage("Empty", kCreateMode, 0, 0, innermost.out()), S_OK);
        ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
    }
};

TEST_F(StorageRoundTrip, StreamsReadBackAtAnyOffset) {
    write_sample();
    EXPECT_EQ(StgIsStorageFile(kFile), S_OK);
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> big;
    ASSERT_EQ(root->OpenStream("big", nullptr, kReadElement, 0, big.out()), S_OK);  // names ignore case
    const std::string expected = pattern(kBigStream);
    struct Case {
        std::uint64_t offset;
        ULONG count;
    };
    // The ranges cross a 512-byte sector edge (511 to 513), cross 4096, end exactly at 9000, run
    // 12 bytes over the end, start at the end and start far beyond it.
    const Case cases[] = {{0, 16}, {511, 3}, {4095, 10}, {8990, 10}, {kBigStream - 4, 16}, {kBigStream, 8}, {20000, 4}};
    for (const Case& c : cases) {
        // substr throws when the offset is past the end, as 20000 is, so that case is answered
        // with no bytes.
        const std::string want = c.offset < expected.size() ? expected.substr(c.offset, c.count) : "";
        EXPECT_EQ(read_at(big.get(), c.offset, c.count), want) << c.offset;
    }
    // Moves relative to the current position and to the end.
    ULARGE_INTEGER position{};
    ASSERT_EQ(big->Seek(make_large(-10), STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(to_uint64(position), kBigStream - 10);
    // The move starts from 8990, where the seek from the end left the position, and gives 8994.
    ASSERT_EQ(big->Seek(make_large(4), STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(to_uint64(position), kBigStream - 6);
    EXPECT_EQ(big->Seek(make_large(-1), STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION);

    STATSTG stat{};
    ASSERT_EQ(big->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.type, STGTY_STREAM);
    EXPECT_EQ(to_uint64(stat.cbSize), kBigStream);
    // With STATFLAG_NONAME no name is handed out, so there is nothing to free.
    EXPECT_EQ(stat.pwcsName, nullptr);

    Held<IStream> small;
    ASSERT_EQ(root->OpenStream("Small", nullptr, kReadElement, 0, small.out()), S_OK);
    EXPECT_EQ(read_at(small.get(), 0, 1000), pattern(kSmallStream));
}

TEST_F(StorageRoundTrip, SubStoragesAndTheirElementsReadBack) {
    write_sample();
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStorage> inner;
    ASSERT_EQ(root->OpenStorage("Inner", nullptr, kReadElement, nullptr, 0, inner.out()), S_OK);
    Held<IStream> deep;
    ASSERT_EQ(inner->OpenStream("Deep", nullptr, kReadElement, 0, deep.out()), S_OK);
    EXPECT_EQ(read_at(deep.get(), 5, 100), "bytes");

    Held<IEnumSTATSTG> elements;
    ASSERT_EQ(inner->EnumElements(0, nullptr, 0, elements.out()), S_OK);
    std::vector<std::pair<std::string, DWORD>> seen;
    STATSTG stat{};
    ULONG fetched = 0;
    IMalloc* allocator = nullptr;
    ASSERT_EQ(CoGetMalloc(MEMCTX_TASK, &allocator), S_OK);
    // One element at a time; the end shows as a result other than S_OK.
    while (elements->Next(1, &stat, &fetched) == S_OK && fetched == 1) {
        seen.emplace_back(stat.pwcsName, stat.type);
        // The name is a task allocator block owned by the caller, and it is freed after being
        // copied into seen.
        allocator->Free(stat.pwcsName);
    }
    // Sorted so that the check does not depend on the order of enumeration.
    std::sort(seen.begin(), seen.end());
    const std::vector<std::pair<std::string, DWORD>> expected = {{"Deep", STGTY_STREAM}, {"Empty", STGTY_STORAGE}};
    EXPECT_EQ(seen, expected);
}

TEST_F(StorageRoundTrip, ClassRenameAndDestroyReachTheFile) {
    const CLSID kClass = {0x00020900, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "Keep", "kept");
        write_stream(root.get(), "Gone", "gone");
        write_stream(root.get(), "Old", "renamed");
        ASSERT_EQ(root->SetClass(kClass), S_OK);
        EXPECT_EQ(root->DestroyElement("Gone"), S_OK);
        EXPECT_EQ(root->DestroyElement("Gone"), STG_E_FILENOTFOUND);
        // The refused rename must leave "Old" in place, because the next line renames it.
        EXPECT_EQ(root->RenameElement("Old", "Keep"), STG_E_FILEALREADYEXISTS);
        EXPECT_EQ(root->RenameElement("Old", "New"), S_OK);
    }  // direct mode: released, written
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    STATSTG stat{};
    ASSERT_EQ(root->Stat(&stat, STATFLAG_NONAME), S_OK);
    // Read from the reopened file, so the class was stored and not just remembered.
    EXPECT_TRUE(stat.clsid == kClass);
    EXPECT_EQ(stat.type, STGTY_STORAGE);
    Held<IStream> stream;
    EXPECT_EQ(root->OpenStream("Gone", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
    EXPECT_EQ(root->OpenStream("Old", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
    ASSERT_EQ(root->OpenStream("New", nullptr, kReadElement, 0, stream.out()), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 100), "renamed");
}

TEST_F(StorageRoundTrip, WritesExtendStreamsAndCloneKeepsItsOwnPosition) {
    Held<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode, 0, root.out()), S_OK);
    Held<IStream> stream;
    ASSERT_EQ(root->CreateStream("Gap", kCreateMode, 0, 0, stream.out()), S_OK);
    // Seeking past the end of an empty stream changes no bytes; the write then extends it to 13,
    // ten zeros and "end".
    ASSERT_EQ(stream->Seek(make_large(10), STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(stream->Write("end", 3, nullptr), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 100), std::string(10, '\0') + "end");
    ASSERT_EQ(stream->SetSize(make_ularge(4)), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 100), std::string(4, '\0'));

    ASSERT_EQ(stream->Seek(make_large(2), STREAM_SEEK_SET, nullptr), S_OK);
    Held<IStream> clone;
    // The clone starts at the original's position, 2. A move of 0 from the current position reads
    // it back without changing it.
    ASSERT_EQ(stream->Clone(clone.out()), S_OK);
    ULARGE_INTEGER position{};
    ASSERT_EQ(clone->Seek(make_large(0), STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(to_uint64(position), 2u);
    ASSERT_EQ(clone->Seek(make_large(0), STREAM_SEEK_SET, nullptr), S_OK);
    // The clone has gone back to 0, yet the original is still at 2.
    ASSERT_EQ(stream->Seek(make_large(0), STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(to_uint64(position), 2u);

    // CopyTo moves bytes from the position on into another stream.
    Held<IStream> copy;
    ASSERT_EQ(root->CreateStream("Copy", kCreateMode, 0, 0, copy.out()), S_OK);
    // Overwrites the four zero bytes that SetSize left, so CopyTo from offset 1 finds three bytes
    // although it may take 100.
    ASSERT_EQ(clone->Write("abcd", 4, nullptr), S_OK);
    ASSERT_EQ(clone->Seek(make_large(1), STREAM_SEEK_SET, nullptr), S_OK);
    ULARGE_INTEGER read{}, written{};
    ASSERT_EQ(clone->CopyTo(copy.get(), make_ularge(100), &read, &written), S_OK);
    EXPECT_EQ(to_uint64(read), 3u);
    EXPECT_EQ(to_uint64(written), 3u);
    EXPECT_EQ(read_at(copy.get(), 0, 100), "bcd");
}

TEST_F(StorageRoundTrip, TransactedChangesWaitForCommitAndRevertDropsThem) {
    constexpr DWORD kTransacted = kCreateMode | STGM_TRANSACTED;
    Held<IStorage> root;
    ASSERT_EQ(StgCreateDocfile(kFile, kTransacted, 0, root.out()), S_OK);
    write_stream(root.get(), "First", "one");
    ASSERT_EQ(root->Commit(STGC_DEFAULT), S_OK);
    write_stream(root.get(), "Second", "two");
    Held<IStream> open_before_revert;
    // "First" is committed and survives the revert, but this object was made before it and must
    // answer STG_E_REVERTED all the same.
    ASSERT_EQ(root->OpenStream("First", nullptr, kReadElement, 0, open_before_revert.out()), S_OK);
    ASSERT_EQ(root->Revert(), S_OK);
    char byte = 0;
    EXPECT_EQ(open_before_revert->Read(&byte, 1, nullptr), STG_E_REVERTED);
    Held<IStream> stream;
    // Written after the last commit, so the revert removed it.
    EXPECT_EQ(root->OpenStream("Second", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
    write_stream(root.get(), "Third", "three");
    root.reset();  // uncommitted: lost

    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    ASSERT_EQ(root->OpenStream("First", nullptr, kReadElement, 0, stream.out()), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 10), "one");
    // The root was released without a commit after "Third" was written, so the file still holds
    // only what the one commit stored.
    EXPECT_EQ(root->OpenStream("Third", nullptr, kReadElement, 0, stream.out()), STG_E_FILENOTFOUND);
}

TEST_F(StorageRoundTrip, ANewFileIsAnEmptyCompoundFileUntilCommitted) {
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile(kFile, kCreateMode | STGM_TRANSACTED, 0, root.out()), S_OK);
        write_stream(root.get(), "Never", "committed");
    }
    // Creating the file already puts a valid compound file on disk, even though the transaction is
    // dropped.
    EXPECT_EQ(StgIsStorageFile(kFile), S_OK);
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IEnumSTATSTG> elements;
    ASSERT_EQ(root->EnumElements(0, nullptr, 0, elements.out()), S_OK);
    STATSTG stat{};
    // Starts at 1 to show that Next really stores 0 when there are no elements.
    ULONG fetched = 1;
    EXPECT_EQ(elements->Next(1, &stat, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
}

TEST_F(StorageRoundTrip, ObjectsOutlivingTheirRootAnswerReverted) {
    write_sample();
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage(kFile, nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    ASSERT_EQ(root->OpenStream("Small", nullptr, kReadElement, 0, stream.out()), S_OK);
    Held<IStorage> inner;
    ASSERT_EQ(root->OpenStorage("Inner", nullptr, kReadElement, nullptr, 0, inner.out()), S_OK);
    // Releasing the root closes the document while the stream and the inner storage are still
    // held; they stay valid objects but refuse to work.
    root.reset();
    char byte = 0;
    EXPECT_EQ(stream->Read(&byte, 1, nullptr), STG_E_REVERTED);
    Held<IStream> deep;
    EXPECT_EQ(inner->OpenStream("Deep", nullptr, kReadElement, 0, deep.out()), STG_E_REVERTED);
    // The file is closed: it can be opened for writing again.
    HFILE file = _lopen(kFile, READ_WRITE | OF_SHARE_EXCLUSIVE);
    EXPECT_NE(file, HFILE_ERROR);
    _lclose(file);
}

}  // namespace

namespace {

using namespace ole_test;

using StorageNames = velm::testing::SystemTest;

TEST_F(StorageNames, NamesKeepTheirWindowsCharactersAndTheStandardMarks) {
    // Covers bytes above 0x7F and the leading marks 5 and 1. The last name uses an octal escape,
    // which ends after three digits, because a hex escape would swallow the C that follows.
    const char* kNames[] = {"Caf\xE9 \xC0 la carte", "\x05SummaryInformation", "\001CompObj"};
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile("C:\\NAMES.STG", kCreateMode, 0, root.out()), S_OK);
        // Each name is also the stream's content, so a mix-up between streams would show.
        for (const char* name : kNames) write_stream(root.get(), name, name);
        Held<IStream> stream;
        // The literal is split because C is a hex digit and would otherwise become part of the
        // escape.
        EXPECT_EQ(root->CreateStream("\x06" "Control", kCreateMode, 0, 0, stream.out()), STG_E_INVALIDNAME);
        EXPECT_EQ(root->CreateStream("", kCreateMode, 0, 0, stream.out()), STG_E_INVALIDNAME);
    }
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage("C:\\NAMES.STG", nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    for (const char* name : kNames) {
        Held<IStream> stream;
        ASSERT_EQ(root->OpenStream(name, nullptr, kReadElement, 0, stream.out()), S_OK) << name;
        EXPECT_EQ(read_at(stream.get(), 0, 100), name);
        STATSTG stat{};
        ASSERT_EQ(stream->Stat(&stat, STATFLAG_DEFAULT), S_OK);
        // STATFLAG_DEFAULT does return the name, in a block that has to be freed through the task
        // allocator below.
        EXPECT_STREQ(stat.pwcsName, name);
        IMalloc* allocator = nullptr;
        CoGetMalloc(MEMCTX_TASK, &allocator);
        allocator->Free(stat.pwcsName);
    }
}

TEST_F(StorageNames, AFileThatOthersReadIsWrittenOverInPlace) {
    {
        Held<IStorage> root;
        ASSERT_EQ(StgCreateDocfile("C:\\SHARED.STG", kCreateMode, 0, root.out()), S_OK);
        write_stream(root.get(), "First", "first");
    }
    // This handle stays open across the commit, so the storage has to put its new contents into
    // the existing file.
    HFILE reader = _lopen("C:\\SHARED.STG", READ | OF_SHARE_DENY_NONE);
    ASSERT_NE(reader, HFILE_ERROR);
    {
        Held<IStorage> root;
        // STGM_SHARE_DENY_NONE lets the storage open beside the reader's handle.
        ASSERT_EQ(StgOpenStorage("C:\\SHARED.STG", nullptr, STGM_READWRITE | STGM_SHARE_DENY_NONE, nullptr, 0, root.out()),
                  S_OK);
        write_stream(root.get(), "Second", "second");
        EXPECT_EQ(root->Commit(STGC_DEFAULT), S_OK);
    }
    _lclose(reader);
    Held<IStorage> root;
    ASSERT_EQ(StgOpenStorage("C:\\SHARED.STG", nullptr, kReadRoot, nullptr, 0, root.out()), S_OK);
    Held<IStream> stream;
    ASSERT_EQ(root->OpenStream("Second", nullptr, kReadElement, 0, stream.out()), S_OK);
    EXPECT_EQ(read_at(stream.get(), 0, 10), "second");
    find_t found{};
    // A non-zero result means no match, so no temporary file is left in the root directory.
    EXPECT_NE(_dos_findfirst("C:\\~STG*.TMP", 0, &found), 0u);
}

}  // namespace
