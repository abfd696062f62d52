// The language around the statements: names, numbers, the preprocessor,
// custom resources, file look-up and error reporting.
#include "platform/resource_formats.h"
#include "script_fixture.h"

namespace {

using rc::testing::ScriptTest;
namespace res = plat::res;

class ScriptLanguageTest : public ScriptTest {};

// A plain number takes two bytes and one with L four, low byte first: 0x1234 is 34 12, -1 is FF FF
// and 7L is 07 00 00 00. A string adds its characters without a closing zero, and the comma after
// it may be left out.
TEST_F(ScriptLanguageTest, CustomDataHoldsWordsLongsAndStringBytes) {
    auto result = compile(
        "// a comment\n"
        "5 300 BEGIN 1, 0x1234, -1, 7L, \"ab\" 0xFFFFFFFFL END\n"
        "/* several\n lines */ 6 RCDATA { 2 }\n"
        "wave WAVEDATA MOVEABLE PURE BEGIN \"x\" END\n");
    ASSERT_EQ(result.resources.size(), 3u);
    EXPECT_EQ(result.resources[0].type.number, 300);
    EXPECT_EQ(result.resources[0].name.number, 5);
    EXPECT_EQ(result.resources[0].data,
              bytes({1, 0, 0x34, 0x12, 0xFF, 0xFF, 7, 0, 0, 0, 'a', 'b', 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(result.resources[1].type.number, res::kTypeRcData);
    EXPECT_EQ(result.resources[1].data, bytes({2, 0}));
    EXPECT_EQ(result.resources[2].type.name, "WAVEDATA");  // names and types are upper-cased
    EXPECT_EQ(result.resources[2].name.name, "WAVE");
}

TEST_F(ScriptLanguageTest, FileResourcesAreFoundBesideTheScriptThenInIncludeFolders) {
    // The length 11 is given because the text contains a zero byte, where a plain literal would
    // end. It checks that file data is copied whole.
    write("carried/UNLOADTV.EXE", std::string("MZ\0\x01payload", 11));
    write("beside.bin", "here");
    // UNLOADTV.EXE is not beside the script, so it must be found through the include folder;
    // beside.bin is found without one.
    auto result = compile("1000 300 \"UNLOADTV.EXE\"\n1001 300 \"beside.bin\"\n", {dir() / "carried"});
    ASSERT_EQ(result.resources.size(), 2u);
    EXPECT_EQ(result.resources[0].data, bytes_of(std::string("MZ\0\x01payload", 11)));
    EXPECT_EQ(result.resources[1].data, bytes_of("here"));
    // The build's dependency list names every file read.
    EXPECT_EQ(result.inputs.size(), 3u);
    // Three inputs are the script and its two data files, listed in the order they were read. The
    // path is the one where the file was found, not the name the script used.
    EXPECT_EQ(result.inputs[1], dir() / "carried" / "UNLOADTV.EXE");
    EXPECT_NE(error_of("1 300 \"missing.exe\"\n").find("x.rc:1: cannot find file 'missing.exe'"), std::string::npos);
}

// Only the directives of a .h file take effect and its C declarations are passed over, while the
// text of an included .rc is compiled in place. No windows.h or VER.H is written here, yet
// including them must succeed.
TEST_F(ScriptLanguageTest, DefinesComeFromIncludedHeadersAndConditionsSelectText) {
    write("include/ids.h",
          "#ifndef IDS_H\n#define IDS_H\n"
          "/* C declarations in a header are skipped */\n"
          "int not_for_rc(void);\n"
          "#define IDS_BASE   0x10L   // a comment\n"
          "#define IDS_NEXT   (IDS_BASE + 1)\n"
          "#define CAPTION_TEXT \"From a macro\"\n"
          "#define MACRO(x) ((x) * 2)\n"
          "#endif\n");
    // Included with angle brackets and found through the include folder passed to compile.
    write("more.rc", "STRINGTABLE BEGIN 40, \"included script\" END\n");
    // IDS_NEXT expands to (0x10L + 1) = 17, so the #if branch is taken and the #elif 1 after it
    // must be skipped although it is true. The text under #else has an unpaired quote, which must
    // not matter in a skipped branch.
    auto result = compile(
        "#include <windows.h>\n"
        "#include \"VER.H\"\n"
        "#include \"include/ids.h\"\n"
        "#include <more.rc>\n"
        "#pragma code_page(1252)\n"
        "#if defined(IDS_BASE) && IDS_NEXT == 17\n"
        "STRINGTABLE BEGIN IDS_NEXT, CAPTION_TEXT END\n"
        "#elif 1\n"
        "STRINGTABLE BEGIN 99, \"wrong branch\" END\n"
        "#else\n"
        "  anything at all ' here\n"
        "#endif\n"
        "#ifdef NOT_DEFINED\n"
        "#error never read\n"
        "#endif\n"
        "#undef IDS_BASE\n"
        "#ifndef IDS_BASE\n"
        "STRINGTABLE BEGIN 41, \"after undef\" END\n"
        "#endif\n",
        {dir()});
    ASSERT_EQ(result.resources.size(), 2u);  // blocks 2 (ids 16..31) and 3 (ids 32..47)
    // A string table block holds 16 strings and is numbered id / 16 + 1. Id 17 is entry 1 of block
    // 2, and ids 40 and 41 are entries 8 and 9 of block 3, so strings from two files share one
    // resource. Block 2 comes first although id 40 was read before id 17.
    EXPECT_EQ(res::string_in_block(result.resources[0].data, 1), "From a macro");
    EXPECT_EQ(res::string_in_block(result.resources[1].data, 8), "included script");
    EXPECT_EQ(res::string_in_block(result.resources[1].data, 9), "after undef");
}

// Results are 16-bit words: 100 + 2*3 = 106 shows that * binds tighter than +, 99 | 0x8000 is
// stored as 63 80, and WM_USER + 1 = 0x401 as 01 04. Division drops the remainder, and NOT clears
// bits from what stands before it: 0x12 without 0x2 is 0x10.
TEST_F(ScriptLanguageTest, ExpressionsCombineNumbersAndNames) {
    auto result = compile(
        "#define BASE 100\n"
        "1 RCDATA BEGIN BASE+2*3, (BASE-1)|0x8000, ~0 & 0xFF, WM_USER + 1, 10/3, 0x12 | NOT 0x2 END\n");
    EXPECT_EQ(result.resources[0].data, bytes({106, 0, 99, 0x80, 0xFF, 0, 0x01, 0x04, 3, 0, 0x10, 0}));
}

// A script and the error it must give. The message starts with the line number, as the test puts
// the path in front.
struct ErrorCase {
    const char* script;
    const char* message;  // after "x.rc:"
};

const ErrorCase kErrors[] = {
    {"1 RCDATA BEGIN 1 2\n\n3 ) END", "3: expected a number or a string in the resource data but found ')'"},
    {"1 RCDATA BEGIN 70000 END", "1: number 70000 does not fit in 16 bits (add L for 32)"},
    {"1 RCDATA BEGIN 1/0 END", "1: division by zero"},
    {"1 RCDATA BEGIN 99999999999 END", "1: number 99999999999 is too large"},
    {"1 RCDATA BEGIN 12ab END", "1: bad number '12a'"},
    {"1 RCDATA BEGIN 1 @ END", "1: unexpected character '@'"},
    {"\n/* open", "2: unterminated comment"},
    {"1 ACCELERATORS BEGIN END", "1: ACCELERATORS resources are not supported"},
    {"LANGUAGE 9, 1", "1: LANGUAGE is not a statement of this resource language"},
    {"1 RCDATA BEGIN 1 END\n1 RCDATA BEGIN 2 END", "2: resource 1 of type 10 is given twice"},
    {"#include \"nowhere.h\"", "1: cannot find include file 'nowhere.h'"},
    {"#include nowhere.h", "1: #include needs a file name in quotes or angle brackets"},
    {"#if 1\n1 RCDATA BEGIN 1 END", "2: #if without #endif"},
    {"#endif", "1: #endif without #if"},
    {"#else", "1: #else without #if"},
    {"#error stop here", "1: #error stop here"},
    {"#define LOOP LOOP\n1 RCDATA BEGIN LOOP END", "2: macro LOOP expands without end"},
    {"#define GROW \"A\" GROW \"B\"\n1 RCDATA BEGIN GROW END", "2: macro GROW expands without end"},
    {"#define PING 1, PONG\n#define PONG 2, PING\n1 RCDATA BEGIN PING END", "3: macro PING expands without end"},
    {"#define\n", "1: #define needs a name"},
    {"#define TWICE TWICE TWICE\n#if TWICE\n#endif", "2: #if condition expands without end"},
    {"1", "1: expected a resource type after 1 but found the end of the file"},
    {"1 BITMAP 3", "1: expected a picture file name but found 3"},
    {"1 0 BEGIN END", "1: resource type 0 is out of range"},
};

TEST_F(ScriptLanguageTest, ErrorsNameFileAndLine) {
    const std::string x = (dir() / "x.rc").string();
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.script);
        // Compares the whole message, so a change of wording in the compiler must be made in the
        // table too.
        EXPECT_EQ(error_of(c.script), x + ":" + c.message);
    }
}

// Lines are counted separately for an included file, and the message carries that file's path
// instead of the script's.
TEST_F(ScriptLanguageTest, ErrorsInIncludedFilesNameThatFile) {
    const auto header = write("bad.h", "#define A 1\n\n#if\n#endif\n");
    EXPECT_EQ(error_of("#include \"bad.h\"\n"), header.string() + ":3: #if needs a condition");
    const auto script = write("part.rc", "STRINGTABLE BEGIN\n  1, 2\nEND\n");
    EXPECT_EQ(error_of("\n#include \"part.rc\"\n"), script.string() + ":2: expected a string in STRINGTABLE but found 2");
}

// With no include guard the file would include itself forever; a limit on depth ends it. Only part
// of the message is compared, so the test does not depend on which level reports it.
TEST_F(ScriptLanguageTest, SelfIncludeStopsAtTheNestingLimit) {
    write("loop.rc", "#include \"loop.rc\"\n");
    EXPECT_NE(error_of("#include \"loop.rc\"\n").find("includes nest too deeply"), std::string::npos);
}

// Calls the compiler directly because error_of would first create the script. No line has been
// read, so the message has a path but no line number.
TEST_F(ScriptLanguageTest, UnreadableScriptIsAnError) {
    rc::ScriptResult result;
    std::string error;
    EXPECT_FALSE(rc::compile_resource_script(dir() / "absent.rc", {}, result, error));
    EXPECT_EQ(error, (dir() / "absent.rc").string() + ": cannot read the file");
}

}  // namespace
