/*
 * Checks the parser that turns a demo script into a list of steps, along with the two lookups that
 * turn key names and single characters into key strokes. A script is read line by line: a good one
 * yields its steps with their arguments, and a bad one yields no list and a message naming the
 * line. The lookups give no value for what they do not know. Nothing is played back here, so the
 * tests need neither a window nor a running platform.
 */
#include <gtest/gtest.h>

#include "script.h"

namespace velm::desktop {
namespace {

using Kind = ScriptStep::Kind;

// The script mixes in what the parser has to tolerate: a comment, a blank line, a \r\n ending,
// blanks at the end of a line and a last line without a newline.
TEST(ScriptTest, ReadsEveryKindOfStepWithItsArguments) {
    std::string error;
    const auto steps = parse_script(
        "# a demo\n"
        "move 10 20\n"
        "click 300 200\r\n"
        "double-click 1 2\n"
        "right-click 4096 0\n"
        "\n"
        "type Hello, World!  \n"
        "key Ctrl+Shift+S\n"
        "wait 250\n"
        "settle 1000\n"
        "screenshot out dir/shot.png\n"
        "await /tmp/go ahead\n"
        "await-window Word - SAMPLE.DOC\n"
        "await-text caf\xC3\xA9 au lait\n"
        "insert-disk\n"
        "insert-disk /tmp/floppy\n"
        "eject-disk\n"
        "quit",
        error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 16u);
    const auto& s = *steps;
    EXPECT_EQ(s[0].kind, Kind::Move);
    EXPECT_EQ(s[0].at.x, 10);
    EXPECT_EQ(s[0].at.y, 20);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].kind, Kind::Click);
    EXPECT_EQ(s[1].at.x, 300);
    EXPECT_EQ(s[2].kind, Kind::DoubleClick);
    EXPECT_EQ(s[3].kind, Kind::RightClick);
    EXPECT_EQ(s[3].at.x, 4096);
    EXPECT_EQ(s[4].kind, Kind::Type);
    EXPECT_EQ(s[4].text, "Hello, World!");
    EXPECT_EQ(s[4].line, 7);
    EXPECT_EQ(s[5].kind, Kind::Key);
    // The fields are the virtual key, the scan code, and then the flags for extended, Shift,
    // Control and Alt.
    EXPECT_EQ(s[5].key, (KeyStroke{'S', 31, false, true, true, false}));
    EXPECT_EQ(s[6].ms, 250u);
    EXPECT_EQ(s[7].kind, Kind::Settle);
    EXPECT_EQ(s[7].ms, 1000u);
    // The argument is the whole rest of the line, so a path may contain blanks without quotes.
    EXPECT_EQ(s[8].text, "out dir/shot.png");
    EXPECT_EQ(s[9].kind, Kind::Await);
    EXPECT_EQ(s[9].text, "/tmp/go ahead");
    EXPECT_EQ(s[10].kind, Kind::AwaitWindow);
    EXPECT_EQ(s[10].text, "Word - SAMPLE.DOC");
    EXPECT_EQ(s[11].kind, Kind::AwaitText);
    // The two UTF-8 bytes C3 A9 have become the one byte E9, the same letter in Latin-1.
    EXPECT_EQ(s[11].text, "caf\xE9 au lait");
    EXPECT_EQ(s[12].kind, Kind::InsertDisk);
    // The folder after insert-disk is optional; the next step gives one.
    EXPECT_EQ(s[12].text, "");
    EXPECT_EQ(s[13].text, "/tmp/floppy");
    EXPECT_EQ(s[14].kind, Kind::EjectDisk);
    EXPECT_EQ(s[15].kind, Kind::Quit);
}

TEST(ScriptTest, TypedUtf8TextBecomesTheCharactersOfThePlatform) {
    std::string error;
    // The literal is split before the 5 because a hex escape takes in as many hex digits as
    // follow: \xA35 would be read as a single escape too large for a char.
    const auto steps = parse_script("type caf\xC3\xA9 \xC2\xA3" "5", error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ(steps->at(0).text, "caf\xE9 \xA3" "5");
}

TEST(ScriptTest, AnEmptyScriptHasNoSteps) {
    std::string error;
    const auto steps = parse_script("\n# nothing\n   \n", error);
    // The result holds a list, though an empty one; a script with an error gives no list at all.
    ASSERT_TRUE(steps);
    EXPECT_TRUE(steps->empty());
}

// One script that must be refused, with the complete message expected for it.
struct BadLine {
    const char* script;
    const char* error;
};

// The limits are tested from outside, with -1 and 5000 for coordinates and 600001 for
// milliseconds. The bytes E2 82 AC are sound UTF-8 for the euro sign, which Latin-1 lacks, while
// E9 or C3 alone is not UTF-8 at all; both kinds get the same message. Blank lines count, so the
// third line is named for the wait that follows two of them.
constexpr BadLine kBadLines[] = {
    {"jump 1 2", "line 1: unknown step 'jump'"},
    {"wait 10\nmove 1", "line 2: move takes two screen coordinates X Y from 0 to 4096"},
    {"click 1 2 3", "line 1: click takes two screen coordinates X Y from 0 to 4096"},
    {"click -1 2", "line 1: click takes two screen coordinates X Y from 0 to 4096"},
    {"right-click 1 5000", "line 1: right-click takes two screen coordinates X Y from 0 to 4096"},
    {"move 1x 2", "line 1: move takes two screen coordinates X Y from 0 to 4096"},
    {"\n\nwait", "line 3: wait takes milliseconds from 0 to 600000"},
    {"wait 600001", "line 1: wait takes milliseconds from 0 to 600000"},
    {"settle soon", "line 1: settle takes milliseconds from 0 to 600000"},
    {"type", "line 1: type needs the text to type"},
    {"type a\tb", "line 1: type can type printable characters of Latin-1 only, written in UTF-8"},
    {"type \xE2\x82\xAC", "line 1: type can type printable characters of Latin-1 only, written in UTF-8"},
    {"type caf\xE9", "line 1: type can type printable characters of Latin-1 only, written in UTF-8"},
    {"type \xC3", "line 1: type can type printable characters of Latin-1 only, written in UTF-8"},
    {"key", "line 1: key takes one key name such as Enter or Ctrl+S"},
    {"key Enter Tab", "line 1: key takes one key name such as Enter or Ctrl+S"},
    {"key Hyper+A", "line 1: key does not know the key 'Hyper+A'"},
    {"key F13", "line 1: key does not know the key 'F13'"},
    {"screenshot", "line 1: screenshot needs the file to write"},
    {"await", "line 1: await needs the file to wait for"},
    {"await-window", "line 1: await-window needs the text to wait for"},
    {"await-text \xE2\x82\xAC", "line 1: await-text can wait for printable characters of Latin-1 only, written in UTF-8"},
    {"quit now", "line 1: quit takes nothing after it"},
    {"eject-disk A:", "line 1: eject-disk takes nothing after it"},
};

TEST(ScriptTest, ABadLineIsNamedWithWhatIsWrong) {
    for (const BadLine& bad : kBadLines) {
        std::string error;
        // EXPECT lets the loop go on, so one wrong message does not hide the others.
        EXPECT_FALSE(parse_script(bad.script, error)) << bad.script;
        EXPECT_EQ(error, bad.error) << bad.script;
    }
}

TEST(ScriptTest, KeyNamesIgnoreCaseAndTakeModifiers) {
    struct Case {
        const char* name;
        KeyStroke key;
    };
    // Flags left out are false. DELETE, PageDown and Home carry the extended flag, which sets them
    // apart from the numeric keypad's keys with the same scan codes.
    const Case cases[] = {
        {"Enter", {0x0D, 28}},
        {"escape", {0x1B, 1}},
        {"DELETE", {0x2E, 83, true}},
        {"PageDown", {0x22, 81, true}},
        {"F10", {0x79, 68}},
        {"a", {'A', 30}},
        {"7", {'7', 8}},
        {"Alt+F", {'F', 33, false, false, false, true}},
        {"shift+tab", {0x09, 15, false, true}},
        {"Control+Home", {0x24, 71, true, false, true}},
    };
    for (const Case& c : cases) {
        const std::optional<KeyStroke> key = key_of_name(c.name);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
    }
    // A modifier without a key, an unknown key after a known modifier, two letters together and an
    // unknown modifier all give no key.
    for (const char* unknown : {"", "+", "Ctrl+", "Ctrl+Nothing", "ab", "Win+A"}) EXPECT_FALSE(key_of_name(unknown)) << unknown;
}

TEST(ScriptTest, CharactersTypeWithTheirKeyAndShift) {
    struct Case {
        char character;
        BYTE virtual_key;
        bool shift;
    };
    // Letters use the code of their capital as virtual key, so 'a' and 'Z' differ in Shift and not
    // in the kind of code. A sign on the upper half of a key is that key with Shift: '%' is Shift
    // and 5.
    const Case cases[] = {
        {'a', 'A', false}, {'Z', 'Z', true}, {'5', '5', false}, {'%', '5', true}, {' ', 0x20, false},
        {'.', 0xBE, false}, {'?', 0xBF, true}, {'"', 0xDE, true}, {'_', 0xBD, true},
    };
    for (const Case& c : cases) {
        const std::optional<KeyStroke> key = key_of_character(c.character);
        ASSERT_TRUE(key) << c.character;
        EXPECT_EQ(key->virtual_key, c.virtual_key) << c.character;
        EXPECT_EQ(key->shift, c.shift) << c.character;
        // The scan code is checked only for being there; its values are compared in the test of
        // key names.
        EXPECT_NE(key->scan_code, 0) << c.character;
    }
    // Characters without a key of their own are typed as characters.
    EXPECT_FALSE(key_of_character('\xE9'));
}

}  // namespace
}  // namespace velm::desktop
