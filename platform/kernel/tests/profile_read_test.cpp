// Reading settings: values, defaults, key lists and numbers, and which file
// a name means.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/scheduler.h"
#include "profile_test_fixture.h"

namespace {

using velm::testing::ProfileTest;

// It has no directory part, so the calls look for it in the Windows directory, where SetUp writes
// it.
constexpr const char* kFile = "TEST.INI";

// Gives each test a newly written settings file that covers the special cases of quoting, numbers,
// key lists and an empty section. The tables below depend on its exact text, so a change to a line
// here usually needs a change in a table.
class ProfileReadTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        write_file(windows_file(kFile),
                   "; settings of the tests\r\n"
                   "[Values]\r\n"
                   "plain=abcdef\r\n"
                   "  Spaced   =   two words   \r\n"
                   "double=\"quoted\"\r\n"
                   "single='quoted'\r\n"
                   "lead=' lead'\r\n"
                   "doubled=''kept''\r\n"
                   "mixed=\"mixed'\r\n"
                   "lone=\"\r\n"
                   "emptyquotes=\"\"\r\n"
                   "empty=\r\n"
                   "\r\n"
                   "[Numbers]\r\n"
                   "small=15\r\n"
                   "blanks=   42\r\n"
                   "quoted=' 7'\r\n"
                   "suffix=102abc\r\n"
                   "text=abc\r\n"
                   "negative=-1\r\n"
                   "empty=\r\n"
                   "huge=99999999999\r\n"
                   "max=65535\r\n"
                   "[Keys]\r\n"
                   "one=1\r\n"
                   "two=2\r\n"
                   "; not a key\r\n"
                   "three=3\r\n"
                   "[Empty]\r\n");
    }
};

struct StringCase {
    const char* section;
    const char* key;
    const char* expected;
};

// One matching pair of quotes is removed after the blanks around the value are trimmed. So ' lead'
// keeps its inner blank, ''kept'' keeps its inner pair, and a mixed pair or a single quote stays
// as it is. An empty value is found and gives "", while an absent key or section gives the
// default.
constexpr StringCase kStrings[] = {
    {"Values", "plain", "abcdef"},
    {"VALUES", "PLAIN", "abcdef"},
    {"Values", "spaced", "two words"},
    {"Values", "double", "quoted"},
    {"Values", "single", "quoted"},
    {"Values", "lead", " lead"},
    {"Values", "doubled", "'kept'"},
    {"Values", "mixed", "\"mixed'"},
    {"Values", "lone", "\""},
    {"Values", "emptyquotes", ""},
    {"Values", "empty", ""},
    {"Values", "missing", "DEFAULT"},
    {"Nowhere", "plain", "DEFAULT"},
};

TEST_F(ProfileReadTest, ValuesAreTrimmedAndLoseEnclosingQuotes) {
    for (const StringCase& c : kStrings) {
        SCOPED_TRACE(testing::Message() << "[" << c.section << "] " << c.key);
        EXPECT_EQ(read_string(c.section, c.key, "DEFAULT", kFile), c.expected);
    }
}

TEST_F(ProfileReadTest, MissingFileOrNullNamesGiveTheDefault) {
    EXPECT_EQ(read_string("Values", "plain", "fallback", "ABSENT.INI"), "fallback");
    // A null default counts as an empty string.
    EXPECT_EQ(read_string("Values", "plain", nullptr, "ABSENT.INI"), "");
    EXPECT_EQ(read_string("Values", "plain", "fallback", nullptr), "fallback");
    EXPECT_EQ(read_string("Values", "plain", "fallback", ""), "fallback");
    EXPECT_EQ(read_string("Values", "plain", "fallback", "Q:\\NODRIVE.INI"), "fallback");
    // A null section name enumerates nothing on a 16-bit system.
    EXPECT_EQ(read_string(nullptr, "plain", "fallback", kFile), "fallback");
}

// Fills a buffer that has guard bytes behind the size given to the call.
struct GuardedBuffer {
    // 0x5A is 'Z', which occurs in none of the expected texts, so text written past the end shows
    // up as a changed byte.
    static constexpr char kGuard = '\x5A';
    std::array<char, 64> bytes;
    GuardedBuffer() { bytes.fill(kGuard); }
    // Checks from index size to the end of the 64 bytes. With 0 the whole buffer must be
    // untouched; with 64 nothing is left to check.
    bool guards_intact(int size) const {
        for (std::size_t i = static_cast<std::size_t>(size); i < bytes.size(); ++i)
            if (bytes[i] != kGuard) return false;
        return true;
    }
};

struct TruncationCase {
    const char* key;  // in [Values]; "missing" reads the default "fallback"
    int size;
    int expected_return;
    const char* expected;
};

// The return value is the number of characters copied without the final zero, at most size - 1.
// Reading "abcdef" into 6 bytes gives "abcde" and 5; into 1 byte it gives just the terminator and
// 0. The default text is cut by the same rule.
constexpr TruncationCase kTruncations[] = {
    {"plain", 7, 6, "abcdef"}, {"plain", 6, 5, "abcde"}, {"plain", 2, 1, "a"},
    {"plain", 1, 0, ""},       {"missing", 5, 4, "fall"}, {"missing", 9, 8, "fallback"},
};

TEST_F(ProfileReadTest, CopiesAreCutToTheBufferAndNeverWritePastIt) {
    for (const TruncationCase& c : kTruncations) {
        SCOPED_TRACE(testing::Message() << c.key << " into " << c.size);
        GuardedBuffer buffer;
        EXPECT_EQ(GetPrivateProfileString("Values", c.key, "fallback", buffer.bytes.data(), c.size, kFile),
                  c.expected_return);
        EXPECT_STREQ(buffer.bytes.data(), c.expected);
        EXPECT_TRUE(buffer.guards_intact(c.size));
    }
    // With a size of 0 or less there is no room even for a terminator, so nothing may be written.
    GuardedBuffer untouched;
    EXPECT_EQ(GetPrivateProfileString("Values", "plain", "", untouched.bytes.data(), 0, kFile), 0);
    EXPECT_EQ(GetPrivateProfileString("Values", "plain", "", untouched.bytes.data(), -5, kFile), 0);
    EXPECT_TRUE(untouched.guards_intact(0));
    EXPECT_EQ(GetPrivateProfileString("Values", "plain", "", nullptr, 10, kFile), 0);
}

// One key list request. The list contains zeros between the names, so its length is given in
// bytes, and that count includes the closing zeros.
struct KeyListCase {
    const char* section;
    int size;
    int expected_return;
    std::size_t expected_bytes;  // the bytes of `expected` that must match
    const char* expected;
};

// "one\0two\0three\0" is 14 bytes; the list ends with one more zero.
const KeyListCase kKeyLists[] = {
    {"Keys", 64, 14, 15, "one\0two\0three\0"},
    {"keys", 15, 14, 15, "one\0two\0three\0"},
    {"Keys", 14, 12, 14, "one\0two\0thre\0"},
    {"Keys", 8, 6, 8, "one\0tw\0"},
    {"Keys", 5, 3, 5, "one\0"},
    {"Keys", 4, 2, 4, "on\0"},
    {"Keys", 2, 0, 2, "\0"},
    {"Keys", 1, 0, 1, ""},
    {"Empty", 64, 0, 2, "\0"},
    {"Nowhere", 64, 0, 2, "\0"},
};

// A null key asks for the names, and the default plays no part: an unknown section gives an empty
// list. A list that fits returns 14, counting the zero after each name but not the one that ends
// the list. A cut list keeps its last two bytes for zeros, so a size of 14 leaves 12 bytes for
// "one\0two\0thre", and the result is 12. With a size of 1 there is room for a single zero.
TEST_F(ProfileReadTest, NullKeyListsTheSectionsKeysCutSafelyToTheBuffer) {
    for (const KeyListCase& c : kKeyLists) {
        SCOPED_TRACE(testing::Message() << "[" << c.section << "] into " << c.size);
        GuardedBuffer buffer;
        EXPECT_EQ(GetPrivateProfileString(c.section, nullptr, "fallback", buffer.bytes.data(), c.size, kFile),
                  c.expected_return);
        // memcmp is needed because a string comparison would stop at the zero after the first
        // name.
        EXPECT_EQ(std::memcmp(buffer.bytes.data(), c.expected, c.expected_bytes), 0);
        EXPECT_TRUE(buffer.guards_intact(c.size));
    }
}

struct NumberCase {
    const char* key;
    int fallback;
    UINT expected;
};

// Quotes and leading blanks are dropped before digits are read, so ' 7' gives 7 and 102abc gives
// 102. A value that starts with something else, as in abc or -1, gives 0 and not the fallback; an
// empty value counts as not given and does use it. Results stay within 16 bits: the huge number
// stops at 0xFFFF, and a fallback of -1 comes back as 0xFFFF.
constexpr NumberCase kNumbers[] = {
    {"small", 3, 15},       {"blanks", 3, 42},       {"quoted", 3, 7},        {"suffix", 3, 102},
    {"text", 3, 0},         {"negative", 3, 0},      {"empty", 3, 3},         {"missing", 20, 20},
    {"missing", -1, 0xFFFF}, {"huge", 3, 0xFFFF},     {"max", 3, 65535},
};

TEST_F(ProfileReadTest, NumbersReadTheLeadingDecimalDigits) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetPrivateProfileInt("Numbers", c.key, c.fallback, kFile), c.expected);
    }
    EXPECT_EQ(GetPrivateProfileInt("Nowhere", "small", 9, kFile), 9u);
    EXPECT_EQ(GetPrivateProfileInt("Numbers", "small", 9, "ABSENT.INI"), 9u);
    // A null section, key or file name gives the fallback, not an error.
    EXPECT_EQ(GetPrivateProfileInt(nullptr, "small", 9, kFile), 9u);
    EXPECT_EQ(GetPrivateProfileInt("Numbers", nullptr, 9, kFile), 9u);
    EXPECT_EQ(GetPrivateProfileInt("Numbers", "small", 9, nullptr), 9u);
}

TEST_F(ProfileReadTest, TheSystemCallsReadWinIniInTheWindowsDirectory) {
    write_file(windows_file("WIN.INI"), "[intl]\r\nsShortDate=M/d/yy\r\niTime=1\r\n");
    char buffer[kBufferSize];
    // 6 is the length of "M/d/yy" without its terminator.
    EXPECT_EQ(GetProfileString("intl", "sShortDate", "", buffer, kBufferSize), 6);
    EXPECT_STREQ(buffer, "M/d/yy");
    EXPECT_EQ(GetProfileInt("INTL", "iTime", 0), 1u);
    EXPECT_EQ(GetProfileInt("intl", "iDate", 7), 7u);
}

TEST_F(ProfileReadTest, AFileNameWithoutADirectoryMeansTheWindowsDirectory) {
    write_file(drive_c("WINWORD/TEST.INI"), "[Values]\r\nplain=in winword\r\n");
    plat::Task* task = system().scheduler().current();
    ASSERT_NE(task, nullptr);
    // Index 2 is drive C, counting from A as 0. This sets the current directory of the running
    // task, which relative names are resolved against.
    task->current_dirs[2] = "WINWORD";

    // A bare name ignores the current directory, although WINWORD holds a file of the same name.
    // Any path part changes that: ".\\" and "C:" without a backslash both start from the current
    // directory of the drive.
    EXPECT_EQ(read_string("Values", "plain", "", "test.ini"), "abcdef");
    EXPECT_EQ(read_string("Values", "plain", "", ".\\TEST.INI"), "in winword");
    EXPECT_EQ(read_string("Values", "plain", "", "C:TEST.INI"), "in winword");
    EXPECT_EQ(read_string("Values", "plain", "", "C:\\WINWORD\\test.ini"), "in winword");
    EXPECT_EQ(read_string("Values", "plain", "", "..\\WINDOWS\\TEST.INI"), "abcdef");
}

TEST_F(ProfileReadTest, ValuesLongerThanAnyBufferAreCut) {
    const std::string long_value(100000, 'v');
    write_file(windows_file("LONG.INI"), "[s]\r\nk=" + long_value + "\r\n" + std::string(100000, 'k') + "=x\r\n");
    EXPECT_EQ(read_string("s", "k", "", "LONG.INI"), std::string(kBufferSize - 1, 'v'));
    char names[kBufferSize];
    // The list starts with the key "k" and its zero, then the 100000 letter key fills the rest.
    // The cut leaves the last two bytes for the zeros checked below.
    EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", names, kBufferSize, "LONG.INI"), kBufferSize - 2);
    EXPECT_EQ(names[kBufferSize - 2], '\0');
    EXPECT_EQ(names[kBufferSize - 1], '\0');
}

TEST_F(ProfileReadTest, BinaryJunkReadsAsWhatLinesCanBeMadeOf) {
    using namespace std::string_literals;
    // The s suffix applies to both joined literals and keeps the NUL bytes in the file. The first
    // line has no '=' and is passed over, so [good] is still found after it.
    write_file(windows_file("JUNK.INI"), "\xFF\xFE\0\0\x1A\x01\r\n[good]\r\nk=v\0hidden\r\n\x80\x81=\x82\r\n"
                                         "[no bracket\r\nx=1\r\n\0[nul]\r\ny=2"s);
    EXPECT_EQ(read_string("good", "k", "", "JUNK.INI"), "v");
    EXPECT_EQ(read_string("good", "\x80\x81", "", "JUNK.INI"), "\x82");
    EXPECT_EQ(read_string("no bracket", "x", "", "JUNK.INI"), "1");
    // A line that starts with NUL holds nothing, so y stays in [no bracket].
    EXPECT_EQ(read_string("no bracket", "y", "", "JUNK.INI"), "2");
    EXPECT_EQ(read_string("nul", "y", "none", "JUNK.INI"), "none");
    char names[kBufferSize];
    // "k" and its zero take 2 bytes and the two-byte name with its zero takes 3, which makes 5.
    // The comparison below takes in a sixth byte, the zero that ends the list.
    EXPECT_EQ(GetPrivateProfileString("good", nullptr, "", names, kBufferSize, "JUNK.INI"), 5);
    EXPECT_EQ(std::string(names, 6), "k\0\x80\x81\0\0"s);
}

}  // namespace
