/*
 * Runs copy_file against files held in memory and checks its answer, the bytes that arrive and
 * what is left behind. Each test sets up a source and names the calls that are to fail; copy()
 * then runs the real copy from SRC to DST. The fake counts open files, blocks and locks up and
 * down, and the fixture's TearDown requires all three to be back at zero, so every test also
 * checks the cleanup on its path.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "copy_file.h"

namespace {

using velmdos::CopyResult;

constexpr WORD kReadOnly = 0x01;

struct FakeFile {
    std::string bytes;
    WORD date = 0, time = 0, attributes = 0;
};

// Files in memory, with a switch for each call the copy makes and a limit
// on the bytes that the "disk" still takes.
class FakeServices : public velmdos::CopyServices {
public:
    std::map<std::string, FakeFile> files;
    // Holds method names, and also "set_attributes_in_part", which stores the attributes but
    // reports a failure.
    std::set<std::string> failing;  // names of calls that fail
    long disk_left = -1;            // -1: no limit
    std::vector<std::size_t> reads;  // the size of every read
    int open_files = 0, blocks = 0, locks = 0;
    DWORD allocated_size = 0;
    bool zero_filled = false;

    std::optional<File> open_source(const std::string& path) override {
        if (failing.count("open_source") || !files.count(path)) return std::nullopt;
        return open(path, 0);
    }
    std::optional<File> create_target(const std::string& path) override {
        if (failing.count("create_target")) return std::nullopt;
        // Only the bytes are cleared: an existing target keeps its stamp and attributes, as
        // operator[] makes a fresh entry only for a new path.
        files[path].bytes.clear();
        return open(path, 0);
    }
    long read(File file, BYTE* bytes, std::size_t count) override {
        if (failing.count("read")) return -1;
        auto& [path, position] = handles.at(file);
        const std::string& data = files.at(path).bytes;
        // At the end of the data this is 0, which the copy takes as a short read and stops.
        const std::size_t got = std::min(count, data.size() - position);
        std::copy_n(data.begin() + static_cast<long>(position), got, bytes);
        position += got;
        reads.push_back(got);
        return static_cast<long>(got);
    }
    long write(File file, const BYTE* bytes, std::size_t count) override {
        if (failing.count("write")) return -1;
        std::size_t taken = count;
        if (disk_left >= 0) {
            // Takes what still fits and reports that smaller count, as a full disk does; this is
            // no -1 error.
            taken = std::min<std::size_t>(count, static_cast<std::size_t>(disk_left));
            disk_left -= static_cast<long>(taken);
        }
        files.at(handles.at(file).first).bytes.append(reinterpret_cast<const char*>(bytes), taken);
        return static_cast<long>(taken);
    }
    bool close(File file) override {
        // The handle goes even when the close is to report a failure, so a second close of it
        // would drive open_files below zero.
        handles.erase(file);
        --open_files;
        return !failing.count("close");
    }
    // As on the disk, a read-only file stays.
    bool remove(const std::string& path) override {
        if (failing.count("remove") || !files.count(path) || (files[path].attributes & kReadOnly)) return false;
        return files.erase(path) == 1;
    }
    bool get_stamp(File file, WORD& date, WORD& time) override {
        if (failing.count("get_stamp")) return false;
        const FakeFile& f = files.at(handles.at(file).first);
        date = f.date;
        time = f.time;
        return true;
    }
    bool set_stamp(File file, WORD date, WORD time) override {
        if (failing.count("set_stamp")) return false;
        FakeFile& f = files.at(handles.at(file).first);
        f.date = date;
        f.time = time;
        return true;
    }
    bool get_attributes(const std::string& path, WORD& attributes) override {
        if (failing.count("get_attributes") || !files.count(path)) return false;
        attributes = files[path].attributes;
        return true;
    }
    bool set_attributes(const std::string& path, WORD attributes) override {
        if (failing.count("set_attributes") || !files.count(path)) return false;
        // The value is stored before the answer is chosen, so a failed call can leave the
        // read-only bit on the target. Clearing to 0 still succeeds, which lets the copy remove
        // the file afterwards.
        files[path].attributes = attributes;
        // Attributes set only in part: the read-only bit took, the rest failed.
        return !failing.count("set_attributes_in_part") || attributes == 0;
    }
    HGLOBAL allocate(DWORD size) override {
        if (failing.count("allocate")) return 0;
        allocated_size = size;
        memory.assign(size, 0);
        ++blocks;
        return 7;
    }
    BYTE* lock(HGLOBAL) override {
        if (failing.count("lock")) return nullptr;
        // Checked at the lock, before the copy has read anything into the block.
        zero_filled = std::all_of(memory.begin(), memory.end(), [](BYTE b) { return b == 0; });
        ++locks;
        return memory.data();
    }
    void unlock(HGLOBAL) override { --locks; }
    void free(HGLOBAL) override { --blocks; }

private:
    File open(const std::string& path, std::size_t position) {
        handles[next_handle] = {path, position};
        ++open_files;
        return next_handle++;
    }
    std::map<File, std::pair<std::string, std::size_t>> handles;
    std::vector<BYTE> memory;
    File next_handle = 5;
};

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    // i * 7 alone repeats every 256 bytes, and 32000 is a multiple of 256, so all full blocks
    // would be alike. With i / 251 added, byte 0 is 0 and byte 32000 is 127, so a repeated or
    // swapped block shows.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

class CopyFile : public ::testing::Test {
protected:
    void TearDown() override {
        // Whatever the outcome, nothing stays open or allocated.
        EXPECT_EQ(fake.open_files, 0);
        EXPECT_EQ(fake.blocks, 0);
        EXPECT_EQ(fake.locks, 0);
    }
    CopyResult copy(bool keep = false) { return velmdos::copy_file(fake, "SRC", "DST", keep); }
    FakeServices fake;
};

TEST_F(CopyFile, MovesTheDataInBlocksUntilAShortRead) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> reads;
    };
    // The loop ends only on a read below 32000 bytes: a source of exactly 32000 needs a second,
    // empty read, and 100000 takes three full reads and one of 4000.
    const Case cases[] = {
        {0, {0}},
        {1, {1}},
        {32000, {32000, 0}},
        {32001, {32000, 1}},
        {100000, {32000, 32000, 32000, 4000}},
    };
    for (const auto& c : cases) {
        // Replacing the whole map also drops the DST of the previous case.
        fake.files = {{"SRC", {pattern(c.size)}}};
        fake.reads.clear();
        EXPECT_EQ(copy(), CopyResult::Done) << c.size;
        EXPECT_EQ(fake.files["DST"].bytes, fake.files["SRC"].bytes) << c.size;
        EXPECT_EQ(fake.reads, c.reads) << c.size;
        EXPECT_EQ(fake.allocated_size, 32010u);
        EXPECT_TRUE(fake.zero_filled);
    }
}

TEST_F(CopyFile, KeepFlagCarriesDateTimeAndAttributes) {
    fake.files = {{"SRC", {"data", 0x1C23, 0x4A65, 0x21}}};
    ASSERT_EQ(copy(true), CopyResult::Done);
    EXPECT_EQ(fake.files["DST"].date, 0x1C23);
    EXPECT_EQ(fake.files["DST"].time, 0x4A65);
    EXPECT_EQ(fake.files["DST"].attributes, 0x21);

    // Without this the old DST would keep its date and attributes through create_target, and the
    // checks for 0 would fail.
    fake.files.erase("DST");
    ASSERT_EQ(copy(false), CopyResult::Done);
    EXPECT_EQ(fake.files["DST"].date, 0);
    EXPECT_EQ(fake.files["DST"].attributes, 0);
}

TEST_F(CopyFile, MissingSourceCreatesNothingAndUncreatableTargetIsTwo) {
    EXPECT_EQ(copy(), CopyResult::SourceNotOpened);
    EXPECT_FALSE(fake.files.count("DST"));
    fake.files = {{"SRC", {"data"}}};
    fake.failing = {"create_target"};
    // The source is already open at this point; TearDown sees that it was closed again.
    EXPECT_EQ(copy(), CopyResult::TargetNotCreated);
    EXPECT_FALSE(fake.files.count("DST"));
}

TEST_F(CopyFile, EveryLaterFailureHasItsCodeAndRemovesTheTarget) {
    const std::pair<const char*, CopyResult> cases[] = {
        {"allocate", CopyResult::BufferNotAllocated},
        {"lock", CopyResult::BufferNotLocked},
        {"read", CopyResult::ReadFailed},
        {"write", CopyResult::WriteFailed},
        {"get_stamp", CopyResult::StampNotRead},
        {"set_stamp", CopyResult::StampNotWritten},
        {"close", CopyResult::WriteFailed},
        {"get_attributes", CopyResult::AttributesNotRead},
        {"set_attributes", CopyResult::AttributesNotWritten},
    };
    // The keep flag is set because the stamp and attribute calls are made only then. With "close"
    // failing, the source's close fails too, but only the target's result counts, and it answers
    // WriteFailed.
    for (const auto& [call, expected] : cases) {
        fake.files = {{"SRC", {pattern(70000), 1, 2, 1}}};
        fake.failing = {call};
        EXPECT_EQ(copy(true), expected) << call;
        EXPECT_FALSE(fake.files.count("DST")) << call;
        EXPECT_TRUE(fake.files.count("SRC")) << call;
    }
}

TEST_F(CopyFile, ATargetLeftReadOnlyByAFailedAttributeChangeIsRemovedAllTheSame) {
    fake.files = {{"SRC", {"data", 1, 2, kReadOnly}}};
    // The read-only bit reaches DST before the failure is reported. The fake refuses to remove
    // such a file, so the test passes only if copy_file clears the attributes first.
    fake.failing = {"set_attributes_in_part"};
    EXPECT_EQ(copy(true), CopyResult::AttributesNotWritten);
    EXPECT_FALSE(fake.files.count("DST"));
}

TEST_F(CopyFile, APartialTargetThatCannotBeRemovedIsReported) {
    fake.files = {{"SRC", {pattern(70000)}}};
    fake.failing = {"read", "remove"};
    // The failed removal replaces ReadFailed as the answer.
    EXPECT_EQ(copy(), CopyResult::TargetNotRemoved);
    EXPECT_TRUE(fake.files.count("DST")) << "what the copy could not remove is still there";
}

TEST_F(CopyFile, FullDiskFailsTheCopyAndLeavesNoPartialTarget) {
    // The source goes out as 32000, 32000 and 2 bytes. The limits stop it in the first write (0,
    // 1, 31999), at the start of the second (32000) and one byte before the end (64001).
    for (long left : {0L, 1L, 31999L, 32000L, 64001L}) {
        fake.files = {{"SRC", {pattern(64002)}}};
        fake.disk_left = left;
        EXPECT_EQ(copy(), CopyResult::WriteFailed) << left;
        EXPECT_FALSE(fake.files.count("DST")) << left;
    }
    // With just enough room the copy goes through.
    fake.files = {{"SRC", {pattern(64002)}}};
    fake.disk_left = 64002;
    EXPECT_EQ(copy(), CopyResult::Done);
    EXPECT_EQ(fake.files["DST"].bytes.size(), 64002u);
}

}  // namespace
