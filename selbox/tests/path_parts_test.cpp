// The helpers the dialogs build their paths and buffers with.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exchange_buffer.h"
#include "path_parts.h"
#include "text_search.h"
#include "trimming.h"

namespace {

using selbox::ExchangeBuffer;

// In every row the four parts, put end to end, give the path again: the drive keeps its colon, the
// directory its separators and the extension its dot.
TEST(PathParts, SplitsIntoDriveDirectoryNameAndExtension) {
    struct Case {
        const char* path;
        const char* drive;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // A dot counts only after the last separator, so \a.b\c has no extension, and only the last
    // dot starts one, so y.tar.gz splits into y.tar and .gz.
    const Case cases[] = {
        {"c:\\docs\\letter.doc", "c:", "\\docs\\", "letter", ".doc"},
        {"C:\\DOCS\\", "C:", "\\DOCS\\", "", ""},
        {"c:\\", "c:", "\\", "", ""},
        {"c:", "c:", "", "", ""},
        {"c:letter", "c:", "", "letter", ""},
        {"letter.doc", "", "", "letter", ".doc"},
        {"\\a.b\\c", "", "\\a.b\\", "c", ""},
        {"c:/x/y.tar.gz", "c:", "/x/", "y.tar", ".gz"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const selbox::PathParts parts = selbox::split_path(c.path);
        EXPECT_EQ(parts.drive, c.drive) << c.path;
        EXPECT_EQ(parts.directory, c.directory) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

TEST(PathParts, JoinsAndEndsDirectories) {
    EXPECT_EQ(selbox::join_path("c:\\data", "a.txt"), "c:\\data\\a.txt");
    EXPECT_EQ(selbox::join_path("c:\\", "a.txt"), "c:\\a.txt");
    EXPECT_EQ(selbox::join_path("c:\\data\\", "a.txt"), "c:\\data\\a.txt");

    EXPECT_EQ(selbox::with_trailing_backslash("c:\\"), "c:\\");
    EXPECT_EQ(selbox::with_trailing_backslash("c:\\data"), "c:\\data\\");
    EXPECT_EQ(selbox::with_trailing_backslash("c:\\data\\"), "c:\\data\\");
    EXPECT_EQ(selbox::with_trailing_backslash("c:"), "c:");

    EXPECT_EQ(selbox::filter_for(".DOC"), "*.DOC");
    // The filter is a star followed by the extension, so an empty extension leaves the star alone.
    EXPECT_EQ(selbox::filter_for(""), "*");
}

TEST(ExchangeBuffer, KeepsAtMostSeventyNineCharactersAndWritesAtMostEightyBytes) {
    ExchangeBuffer buffer;
    EXPECT_TRUE(buffer.empty());
    buffer.assign("c:\\data");
    EXPECT_EQ(buffer.view(), "c:\\data");

    // Too long a text is cut at 79 characters; the copy out fills exactly
    // 80 bytes and not one more.
    const std::string too_long(300, 'x');
    buffer.assign(too_long.c_str());
    EXPECT_EQ(buffer.view(), std::string(79, 'x'));
    char target[ExchangeBuffer::kRoom + 8];
    // The marks make a write past the room visible: a byte the copy leaves alone still reads #.
    std::memset(target, '#', sizeof target);
    buffer.copy_to(target);
    EXPECT_EQ(std::strlen(target), 79u);
    EXPECT_EQ(target[ExchangeBuffer::kRoom], '#');

    // A directory of 79 characters has no room for its backslash: it is
    // handed back without one rather than past the end.
    const std::string longest = "c:\\" + std::string(76, 'd');
    // 3 + 76 is 79 characters, the most the buffer keeps; a backslash would be the 80th and take
    // the byte of the terminating zero.
    buffer.assign(selbox::with_trailing_backslash(longest));
    EXPECT_EQ(buffer.view(), longest);

    buffer.assign(buffer.view().substr(3));  // from itself
    EXPECT_EQ(buffer.view(), std::string(76, 'd'));
    // Null empties the buffer, which still held the 76 characters from the step before.
    buffer.assign(static_cast<const char*>(nullptr));
    EXPECT_TRUE(buffer.empty());
    // There is nothing to compare here: the test passes if a null target is survived.
    buffer.copy_to(nullptr);
}

TEST(TextSearch, FindsTheFirstOccurrence) {
    // The escaped backslash is one byte in memory, which puts the star at offset 3 and the
    // question mark at 7.
    const char text[] = "c:\\*.do?";
    EXPECT_EQ(selbox::find_character(text, '*'), text + 3);
    EXPECT_EQ(selbox::find_character(text, '?'), text + 7);
    EXPECT_EQ(selbox::find_character(text, 'x'), nullptr);
    EXPECT_EQ(selbox::find_character("", '*'), nullptr);
}

TEST(Trimming, BlankTextsAreRightTrimmedInPlace) {
    struct Case {
        const char* text;
        bool blank;
        const char* left;
    };
    const Case cases[] = {{"", true, ""}, {" \t\r\n", true, ""}, {"  a ", false, "  a"}, {"\xA0", false, "\xA0"}};
    for (const auto& c : cases) {
        // is_blank cuts the text it is given, so each literal is copied into writable memory
        // first.
        char text[16];
        std::strcpy(text, c.text);
        EXPECT_EQ(selbox::is_blank(text), c.blank) << c.text;
        EXPECT_STREQ(text, c.left) << c.text;
    }
}

}  // namespace
