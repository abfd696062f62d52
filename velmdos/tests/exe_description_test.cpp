/*
 * Builds small program images in memory and checks which description comes out of them, then
 * checks the unpacking of DOS stamps. windows_program lays out a well-formed image with put_word
 * and put_dword, and the damage tests spoil one part of it at a time. describe() passes the bytes
 * through a MemoryReader to describe_executable with a fixed path, so the DOS case can expect that
 * path in its answer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exe_description.h"
#include "file_stamp.h"

namespace {

class MemoryReader : public velmdos::ByteReader {
public:
    explicit MemoryReader(std::string bytes) : bytes_(std::move(bytes)) {}
    long read_at(DWORD offset, BYTE* out, std::size_t count) override {
        // Past the end is a read of 0 bytes, not an error; the test also keeps the subtraction
        // below from wrapping.
        if (offset >= bytes_.size()) return 0;
        const std::size_t got = std::min<std::size_t>(count, bytes_.size() - offset);
        std::memcpy(out, bytes_.data() + offset, got);
        return static_cast<long>(got);
    }

private:
    std::string bytes_;
};

void put_word(std::string& bytes, std::size_t at, unsigned value) {
    // Grows the image when needed, with zero bytes in the gap, and never shortens it.
    if (bytes.size() < at + 2) bytes.resize(at + 2);
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put_dword(std::string& bytes, std::size_t at, unsigned value) {
    put_word(bytes, at, value & 0xFFFF);
    put_word(bytes, at + 2, value >> 16);
}

// An old header pointing at a new header whose non-resident name table
// starts with `description`.
std::string windows_program(const std::string& description, std::size_t length_byte) {
    // The field at 60 points to the new header at 0x80, whose field at 44 points to the name table
    // at 0x100. The length byte is given apart from the text, so that a test can make the two
    // disagree.
    std::string bytes = "MZ";
    put_word(bytes, 24, 0x40);
    put_dword(bytes, 60, 0x80);
    bytes.resize(0x80);
    bytes += "NE";
    put_dword(bytes, 0x80 + 44, 0x100);
    bytes.resize(0x100);
    bytes += static_cast<char>(length_byte);
    bytes += description;
    return bytes;
}

velmdos::ExeDescription describe(const std::string& bytes) {
    MemoryReader reader(bytes);
    return velmdos::describe_executable(reader, "C:\\PROGS\\TOOL.EXE");
}

TEST(ExeDescription, WindowsProgramGivesItsModuleDescription) {
    const std::string text = "Tool for the test (c) 1994";
    auto result = describe(windows_program(text, text.size()));
    EXPECT_TRUE(result.described);
    EXPECT_EQ(result.text, text);
}

TEST(ExeDescription, DosProgramGivesItsPathWithTheNote) {
    std::string bytes = "MZ";
    put_word(bytes, 24, 0x1E);
    bytes.resize(200);
    auto result = describe(bytes);
    EXPECT_TRUE(result.described);
    EXPECT_EQ(result.text, "C:\\PROGS\\TOOL.EXE (Non-Windows App)");
}

TEST(ExeDescription, FileThatIsNoProgramGivesNoneAndItsFirstBytes) {
    // The explicit length of 31 keeps the zero byte and "after" in the string; the answer must
    // stop before them.
    auto text_file = describe(std::string("Hello, world\r\nsecond line\0after", 31));
    EXPECT_FALSE(text_file.described);
    EXPECT_EQ(text_file.text, "Hello, world\r\nsecond line");
    EXPECT_FALSE(describe("").described);
    // One byte is too short for the signature, yet it still comes back as the file's start.
    EXPECT_EQ(describe("M").text, "M");
    EXPECT_EQ(describe(std::string(600, 'a')).text.size(), velmdos::kDescriptionRoom - 1);
}

TEST(ExeDescription, DamagedOrUnprintableTablesGiveNone) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty description", windows_program("", 0)},
        {"control character", windows_program("Tool\tX", 6)},
        {"byte above 127", windows_program("Tool\xE9", 5)},
        {"zero inside the text", windows_program(std::string("op\0junk", 7), 7)},
        {"text shorter than its length", windows_program("Tool", 40)},
        {"header cut short", std::string("MZ\0\0", 4)},
        {"new header beyond the file", windows_program("Tool", 4).substr(0, 0x90)},
    };
    // Each image fails at its own step: for example, the one cut to 0x90 bytes ends before the
    // field at 0x80 + 44 = 0xAC.
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(describe(bytes).described) << what;

    std::string wild = windows_program("Tool", 4);
    // Adding 44 to this would wrap to 0x1C, inside the file; the limit refuses it first.
    put_dword(wild, 60, 0xFFFFFFF0);
    EXPECT_FALSE(describe(wild).described);
    // The good header offset is put back so that the walk reaches the damaged table offset.
    put_dword(wild, 60, 0x80);
    put_dword(wild, 0x80 + 44, 0xFFFFFFFF);
    EXPECT_FALSE(describe(wild).described);
}

TEST(ExeDescription, TextStaysWithinTheRoom) {
    // 255 is the most a length byte can hold. The text is judged whole and then loses one
    // character, so it still counts as described.
    auto longest = describe(windows_program(std::string(255, 'D'), 255));
    EXPECT_TRUE(longest.described);
    EXPECT_EQ(longest.text.size(), velmdos::kDescriptionRoom - 1);

    const std::string long_path(300, 'P');
    auto unopened = velmdos::describe_unopened(long_path);
    EXPECT_FALSE(unopened.described);
    // The path alone is over the room, so the cut takes the note away entirely.
    EXPECT_EQ(unopened.text.size(), velmdos::kDescriptionRoom - 1);
    EXPECT_EQ(velmdos::describe_unopened("A:\\X.EXE").text, "A:\\X.EXE (Non-Windows App)");
}

TEST(FileStamp, UnpacksDateAndTimeWords) {
    DATETIMERECORD record{};
    // Set beforehand to show that unpacking leaves the weekday alone.
    record.weekday = 4;
    velmdos::unpack_stamp(0x0021, 0x0000, record);  // 1 January 1980, 00:00:00
    EXPECT_EQ(record.day, 1);
    EXPECT_EQ(record.month, 0);
    EXPECT_EQ(record.year, 1980);
    EXPECT_EQ(record.second, 0);
    EXPECT_EQ(record.minute, 0);
    EXPECT_EQ(record.hour, 0);
    EXPECT_EQ(record.weekday, 4);

    // 31 December 2026, 23:59:58.
    velmdos::unpack_stamp(static_cast<WORD>((46 << 9) | (12 << 5) | 31), static_cast<WORD>((23 << 11) | (59 << 5) | 29),
                          record);
    // The year is 46 + 1980, and the other fields are at their highest values.
    EXPECT_EQ(record.day, 31);
    EXPECT_EQ(record.month, 11);
    EXPECT_EQ(record.year, 2026);
    EXPECT_EQ(record.hour, 23);
    EXPECT_EQ(record.minute, 59);
    EXPECT_EQ(record.second, 58);
}

}  // namespace
