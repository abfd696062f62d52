// The Save As type list: the built-in types and the converters, the list
// cut down to a cubbyhole's file type with its converter first, the text
// the system dialog reads, and what a type does to a file name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "saveas/save_as_types.h"
#include "tests/velmfile_test_support.h"

namespace {

using namespace velmfile;
using velmfile_test::VelmfileTest;

// The braces zero the record, so the count starts at 0 and serves as the index of the next free
// slot. Longer extensions are cut to kExtensionRoom, final zero included; the caller must not pass
// more extensions than the record holds.
FileFilter file_type(std::vector<std::string> extensions) {
    FileFilter type{};
    lstrcpy(type.name, "Type");
    for (const std::string& e : extensions) lstrcpyn(type.extensions[type.extension_count++], e.c_str(), kExtensionRoom);
    return type;
}

// Joins name and pattern with a blank so that one comparison covers both, and a mismatch prints
// both.
std::vector<std::string> names_of(const std::vector<SaveAsType>& types) {
    std::vector<std::string> names;
    for (const SaveAsType& t : types) names.push_back(t.name + " " + t.pattern);
    return names;
}

class SaveAsTypes : public VelmfileTest {
protected:
    void SetUp() override {
        // The base class has to prepare the state before converters are put into it. These three
        // and the seven built-in types make the ten types counted in the tests below.
        VelmfileTest::SetUp();
        add_converter("Word for Windows 6.0", "doc");
        add_converter("WordPerfect 5.1", "doc");
        add_converter("Windows Write", "wri");
    }
    // Appends straight to the table in the state without reading any settings file. Nothing is
    // checked here, so the count must stay below kMaxConverters and both strings must fit their
    // fields.
    void add_converter(const char* name, const char* extension) {
        ConverterTable& table = state().converters;
        lstrcpy(table.records[table.count].name, name);
        lstrcpy(table.records[table.count].extension, extension);
        ++table.count;
    }
};

TEST_F(SaveAsTypes, EveryTypeIsTheBuiltInOnesThenTheConverters) {
    add_converter("", "xyz");  // a converter without a name would end the list
    EXPECT_EQ(names_of(every_save_as_type(state().converters)),
              (std::vector<std::string>{"Word Document *.doc", "Document Template *.dot", "Text Only *.txt",
                                        "Text Only with Line Breaks *.txt", "MS-DOS Text *.txt",
                                        "MS-DOS Text with Line Breaks *.txt", "Rich Text Format *.rtf",
                                        "Word for Windows 6.0 *.doc", "WordPerfect 5.1 *.doc", "Windows Write *.wri"}));
}

TEST_F(SaveAsTypes, AFileTypeKeepsTheTypesOfItsExtensionsWithTheConverterFirstWhenNotAmongThem) {
    struct Case {
        std::vector<std::string> extensions;
        const char* converter;
        std::vector<std::string> listed;
    };
    // The rows show the rules. Extensions match without regard to case. A converter already among
    // the matches keeps its place; any other goes first, spelled as it was given, with its pattern
    // looked up or "*." when no type has that name. The extension "*" lists everything in the
    // usual order, and so does a file type that matches nothing and has no converter.
    const Case cases[] = {
        {{"doc"}, "Word Document", {"Word Document *.doc", "Word for Windows 6.0 *.doc", "WordPerfect 5.1 *.doc"}},
        {{"DOC"}, "WordPerfect 5.1", {"Word Document *.doc", "Word for Windows 6.0 *.doc", "WordPerfect 5.1 *.doc"}},
        {{"doc"}, "Rich Text Format",
         {"Rich Text Format *.rtf", "Word Document *.doc", "Word for Windows 6.0 *.doc", "WordPerfect 5.1 *.doc"}},
        {{"doc"}, "rich text format",
         {"rich text format *.rtf", "Word Document *.doc", "Word for Windows 6.0 *.doc", "WordPerfect 5.1 *.doc"}},
        {{"txt", "wri"}, "Windows Write",
         {"Text Only *.txt", "Text Only with Line Breaks *.txt", "MS-DOS Text *.txt", "MS-DOS Text with Line Breaks *.txt",
          "Windows Write *.wri"}},
        {{"dot"}, "Gone Converter", {"Gone Converter *.", "Document Template *.dot"}},
        {{"xyz"}, "Windows Write", {"Windows Write *.wri"}},
        {{"doc", "*"}, "Rich Text Format", names_of(every_save_as_type(state().converters))},
        {{"xyz"}, "", names_of(every_save_as_type(state().converters))},
    };
    const std::vector<SaveAsType> every = every_save_as_type(state().converters);
    for (const Case& c : cases)
        EXPECT_EQ(names_of(types_for_file_type(every, file_type(c.extensions), c.converter)), c.listed) << c.converter;
}

TEST_F(SaveAsTypes, TheListTextHoldsWholePairsEndingInTwoZeros) {
    const std::vector<SaveAsType> types = {{"Word Document", "*.doc"}, {"Text Only", "*.txt"}};
    char text[64];
    // Filling with x makes each byte that is written, or wrongly left unwritten, show up in the
    // comparison.
    std::memset(text, 'x', sizeof text);
    write_type_list(types, text, sizeof text);
    // The first pair takes 14 + 6 bytes and the second 10 + 6, which makes 36, and the closing
    // zero makes 37. The length is passed to std::string because the text would otherwise end at
    // its first zero.
    EXPECT_EQ(std::string(text, 37), std::string("Word Document\0*.doc\0Text Only\0*.txt\0\0", 37));

    // Room for one pair and a half: the half is left out.
    std::memset(text, 'x', sizeof text);
    // After the 20 bytes of the first pair, the name "Text Only" with its zero would fill the room
    // of 30 exactly and leave none for its pattern. The whole pair is dropped, and the closing
    // zero is byte 21.
    write_type_list(types, text, 30);
    EXPECT_EQ(std::string(text, 21), std::string("Word Document\0*.doc\0\0", 21));
    EXPECT_EQ(text[21], 'x') << "nothing past the end";
}

TEST_F(SaveAsTypes, TheCubbyholeOfTheDialogChoosesTheList) {
    ASSERT_TRUE(allocate_cubbyholes(state().cubbyholes));
    FileTypeTable& types = state().file_types;
    // All Files becomes file type 0 and Documents file type 1; the index 1 given to add_extension
    // and to the cubbyhole below refers to the latter, so this order matters.
    add_file_type(types, "All Files");
    add_file_type(types, "Documents");
    add_extension(types, 1, "doc");
    add_cubbyhole(state().cubbyholes, "Letters", "C:\\DOCS", "Word Document", 1, -1);
    // Sets the two values the list depends on, rebuilds it, and walks the zero-separated strings
    // up to the empty one that ends them. Each type takes two strings, name and pattern, hence the
    // division by two.
    const auto listed = [&](int cubbyhole, bool show_all) {
        state().dialog.current_cubbyhole = cubbyhole;
        state().dialog.show_all_types = show_all;
        build_save_as_type_list(state());
        std::vector<std::string> names;
        for (const char* at = state().dialog.type_list; *at; at += std::strlen(at) + 1) names.push_back(at);
        return names.size() / 2;
    };
    EXPECT_EQ(listed(-1, false), 10u);
    // The three doc types: Word Document and the two converters registered with doc.
    EXPECT_EQ(listed(0, false), 3u);
    EXPECT_EQ(listed(0, true), 10u) << "Show All Types";
    EXPECT_EQ(listed(40, false), 3u) << "an index above 31 counts as cubbyhole 0";

    // A table whose address went bad is noted, and listed as no cubbyhole.
    static const Cubbyhole elsewhere{};
    // Both pointers are changed to the same address, so comparing them with each other would not
    // reveal the change; the address itself has to be found wrong.
    const Cubbyhole* kept = state().cubbyholes.records_copy;
    state().cubbyholes.records = state().cubbyholes.records_copy = &elsewhere;
    EXPECT_EQ(listed(0, false), 10u);
    EXPECT_NE(settings_text().find("Bad_gCubbyHoles_found=Yes"), std::string::npos);
    // Puts the real table back so that whatever uses the state after this test body finds the
    // allocated block again.
    state().cubbyholes.records = state().cubbyholes.records_copy = kept;
}

TEST(SaveAsNames, ATypeRewritesWhatFollowsTheLastDot) {
    struct Case {
        const char* name;
        const char* extension;
        const char* renamed;
    };
    // Only a dot in the last part of the path counts, so OLD.DIR is left alone, and a dot that
    // opens the name, as in .PROFILE, starts no extension. An empty extension keeps the dot, and a
    // name without one is returned unchanged.
    const Case cases[] = {
        {"LETTER.TXT", "doc", "LETTER.doc"},
        {"LETTER.TXT", "", "LETTER."},
        {"LETTER.", "rtf", "LETTER.rtf"},
        {"A.B.C", "doc", "A.B.doc"},
        {"C:\\DOCS\\LETTER.TXT", "wri", "C:\\DOCS\\LETTER.wri"},
        {"LETTER", "doc", "LETTER"},
        {".PROFILE", "doc", ".PROFILE"},
        {"C:\\OLD.DIR\\LETTER", "doc", "C:\\OLD.DIR\\LETTER"},
        {"", "doc", ""},
        {"*.doc", "txt", "*.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(with_extension(c.name, c.extension), c.renamed) << c.name;
}

TEST(SaveAsNames, APatternGivesWhatFollowsItsStar) {
    struct Case {
        const char* pattern;
        const char* extension;
    };
    // The extension is taken from the first pattern of a list, ends at the semicolon, and is cut
    // to three characters, so "*.html" gives htm. A pattern without a star gives an empty
    // extension.
    const Case cases[] = {{"*.doc", "doc"}, {"*.", ""}, {"*.txt;*.asc", "txt"}, {"*.html", "htm"}, {"doc", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(pattern_extension(c.pattern), c.extension) << c.pattern;
}

TEST_F(SaveAsTypes, TheBuiltInNamesGiveTheirFormatNumbers) {
    const char* names[] = {"Word Document", "Document Template", "Text Only", "Text Only with Line Breaks",
                           "MS-DOS Text", "MS-DOS Text with Line Breaks", "Rich Text Format"};
    // The position in the array is the number expected. Word Document has number 0, so a name that
    // is not built in must give nullopt, since a zero would be taken for that type.
    for (short number = 0; number < 7; ++number) EXPECT_EQ(builtin_format_of(names[number]), number) << names[number];
    EXPECT_EQ(builtin_format_of("Word for Windows 6.0"), std::nullopt);
    EXPECT_EQ(builtin_format_of(""), std::nullopt);
}

}  // namespace
