// The settings-file parser and writer on their own: what a file reads as,
// and that a rewrite changes nothing but the lines an edit touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile/ini_document.h"

namespace {

using plat::profile::IniDocument;

// One lookup in one file text. A null expected value means the entry is absent, which is a
// different result from an entry whose value is empty.
struct LookupCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;  // null: no such entry
};

// The file texts are plain C strings and end at their first NUL, so input with NUL bytes has a
// test of its own further down. In the last row the \xC4 and \xE4 escapes work because the
// character after each is no hex digit; a letter from a to f there would become part of the
// escape.
constexpr LookupCase kLookups[] = {
    {"[Tamsel]\r\nMinutes=15\r\n", "Tamsel", "Minutes", "15"},
    {"[Tamsel]\r\nMinutes=15\r\n", "TAMSEL", "minutes", "15"},
    {"[Tamsel]\r\nMinutes=15\r\n", "  Tamsel ", " Minutes\t", "15"},
    {"  [ Tamsel ]  \r\n\tMinutes  =  15  \r\n", "Tamsel", "Minutes", "15"},
    {"[a]\nk=v\n", "a", "k", "v"},                           // LF-only file
    {"[a]\r\nk=v", "a", "k", "v"},                           // no final newline
    {"[a]\r\nk=\r\n", "a", "k", ""},                         // empty value is a value
    {"[a]\r\nk=x=y\r\n", "a", "k", "x=y"},                   // first '=' splits
    {"[a]\r\nk=\"quoted\"\r\n", "a", "k", "\"quoted\""},     // quotes stay in the raw value
    {"[a]\r\n;k=v\r\n", "a", "k", nullptr},                  // a comment is no entry
    {"[a]\r\n  ;k=v\r\n", "a", "k", nullptr},
    {"[a]\r\nk v\r\n", "a", "k v", nullptr},                 // a line without '=' is no entry
    {"[a]\r\n=v\r\n", "a", "", nullptr},                     // neither is one without a key
    {"k=v\r\n[a]\r\n", "a", "k", nullptr},                   // lines before any section
    {"[a]\r\nk=1\r\n[b]\r\nk=2\r\n", "b", "k", "2"},
    {"[a]\r\nk=1\r\n[a]\r\nk=2\r\n", "a", "k", "1"},         // the first section counts
    {"[a]\r\nk=1\r\n[A]\r\nj=2\r\n", "a", "j", nullptr},     // and only the first
    {"[a]\r\nk=1\r\nK=2\r\n", "a", "k", "1"},                // and the first key
    {"[a]\r\n[b]\r\nk=1\r\n", "a", "k", nullptr},
    {"[broken\r\nk=v\r\n", "broken", "k", "v"},             // header without ']'
    {"[a] trailing text\r\nk=v\r\n", "a", "k", "v"},
    {"[a]\r\nk=v\r\r\n", "a", "k", "v"},                     // stray CR before the line end
    {"[\xC4rger]\r\n\xE4=1\r\n", "\xE4RGER", "\xC4", "1"},  // case of Windows letters
};

TEST(ProfileDocument, LooksUpSectionsAndKeysAsWindowsReadsThem) {
    for (const LookupCase& c : kLookups) {
        // PrintToString escapes the control characters, so a failure shows the line ends of the
        // file text instead of breaking the message across lines.
        SCOPED_TRACE(testing::Message() << "file " << testing::PrintToString(std::string(c.file)) << " ["
                                        << c.section << "] " << c.key);
        const IniDocument document = IniDocument::parse(c.file);
        const auto value = document.value(c.section, c.key);
        // Testing has_value() first keeps "k=" (present, empty) apart from a line such as "k v"
        // (no entry at all).
        if (c.expected == nullptr) {
            EXPECT_FALSE(value.has_value());
        } else {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, c.expected);
        }
    }
}

// Of the lines in [Conv], the comment, the blank line and the line without '=' give no key, which
// leaves Word and RTF. The key "later" is left out because it stands in a second section of the
// same name.
TEST(ProfileDocument, ListsTheKeysOfTheFirstMatchingSectionInFileOrder) {
    const IniDocument document = IniDocument::parse(
        "[Other]\r\nx=1\r\n[Conv]\r\n; note\r\nWord=a\r\n\r\nRTF = b\r\njunk line\r\n[conv]\r\nlater=c\r\n");
    EXPECT_EQ(document.keys("CONV"), (std::vector<std::string_view>{"Word", "RTF"}));
    EXPECT_TRUE(document.has_section("other"));
    EXPECT_FALSE(document.has_section("none"));
    EXPECT_TRUE(document.keys("none").empty());
}

TEST(ProfileDocument, ReadsBadInputWithoutLosingIt) {
    using namespace std::string_literals;
    // The s suffix builds std::string objects that keep the embedded NUL bytes; as a C string the
    // text would end after "before". The 0x1A byte, an end-of-file mark under DOS, must not stop
    // the parser, since section b comes after it. The long runs check that neither a value nor a
    // header line has a small length limit.
    const std::string junk = "[a]\r\nk=before\0after\r\n"s + "\x01\xFF\xFE\x1A\r\n"s + "long=" +
                             std::string(100000, 'x') + "\r\n" + std::string(100000, '[') + "\r\n" +
                             "[b\0c]\r\nz=1"s;

    const IniDocument document = IniDocument::parse(junk);
    // Nothing after a NUL byte of a line is read, but every byte is kept.
    EXPECT_EQ(document.value("a", "k"), "before");
    ASSERT_TRUE(document.value("a", "long").has_value());
    EXPECT_EQ(document.value("a", "long")->size(), 100000u);
    // The header line "[b\0c]" is read up to the NUL, which leaves "[b", and a header without ']'
    // still opens its section, here b.
    EXPECT_EQ(document.value("b", "z"), "1");
    EXPECT_EQ(document.serialize(), junk);
}

TEST(ProfileDocument, SerializesEveryInputBackByteForByte) {
    // These mix CR LF, lone LF, lone CR and a last line without an end, so a writer that
    // normalised line ends or trimmed blanks would fail here.
    const char* inputs[] = {"",
                            "\r\n",
                            "no newline",
                            "[a]\nk=v\r\nmixed=endings\n\n",
                            "\r\r\n\n\r",
                            "; only a comment",
                            "[a]\r\n  k  =  v  \r\n"};
    for (const char* input : inputs) EXPECT_EQ(IniDocument::parse(input).serialize(), input) << input;
}

// One edit with the whole file text before and after it. The edit is a plain function pointer, so
// the lambdas in the table cannot capture anything and do their own checks of return values.
struct EditCase {
    const char* name;
    const char* before;
    void (*edit)(IniDocument&);
    const char* after;
};

// The blank line before a header counts as part of the section above it. That is why a new key in
// [a] goes in front of that line, and why removing [b] leaves the blank line after x=1 in place.
// The comment inside [b] goes with its section, as does the later [B]. A new section gets a blank
// line before it only when the file already has content.
const EditCase kEdits[] = {
    {"a new key goes at the end of its section, before the blank lines",
     "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", [](IniDocument& d) { d.set("A", "new", "3"); },
     "[a]\r\nx=1\r\nnew=3\r\n\r\n[b]\r\ny=2\r\n"},
    {"a new key in the last section", "[a]\r\nx=1\r\n", [](IniDocument& d) { d.set("a", "y", "2"); },
     "[a]\r\nx=1\r\ny=2\r\n"},
    {"a new key in an empty section", "[a]\r\n[b]\r\n", [](IniDocument& d) { d.set("a", "k", "v"); },
     "[a]\r\nk=v\r\n[b]\r\n"},
    {"a new section is appended after a blank line", "; settings\r\n[a]\r\nx=1\r\n",
     [](IniDocument& d) { d.set("New", "k", "v"); }, "; settings\r\n[a]\r\nx=1\r\n\r\n[New]\r\nk=v\r\n"},
    {"a new section in an empty file", "", [](IniDocument& d) { d.set("New", "k", "v"); }, "[New]\r\nk=v\r\n"},
    {"an existing key keeps its place and spelling", "[a]\r\n; c\r\n  Key = old  \r\nz=1\r\n",
     [](IniDocument& d) { d.set("A", "KEY", "new"); }, "[a]\r\n; c\r\nKey=new\r\nz=1\r\n"},
    {"LF-only files stay LF-only", "[a]\nx=1\n", [](IniDocument& d) { d.set("b", "y", "2"); },
     "[a]\nx=1\n\n[b]\ny=2\n"},
    {"a last line without a line end gets one", "[a]\r\nx=1", [](IniDocument& d) { d.set("a", "y", "2"); },
     "[a]\r\nx=1\r\ny=2\r\n"},
    {"removing a key removes every copy of it", "[a]\r\nk=1\r\n;keep\r\nK=2\r\nz=3\r\n[b]\r\nk=4\r\n",
     [](IniDocument& d) { EXPECT_TRUE(d.remove_key("a", "k")); }, "[a]\r\n;keep\r\nz=3\r\n[b]\r\nk=4\r\n"},
    {"removing a section removes its lines and its duplicates",
     "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n; b's comment\r\n[c]\r\n[B]\r\nq=1\r\n",
     [](IniDocument& d) { EXPECT_TRUE(d.remove_section("b")); }, "[a]\r\nx=1\r\n\r\n[c]\r\n"},
    {"removing what is not there changes nothing", "[a]\r\nx=1\r\n",
     [](IniDocument& d) {
         // Three ways to miss: an absent key in a present section, a present key name in an absent
         // section, and an absent section. None of them may alter the text.
         EXPECT_FALSE(d.remove_key("a", "y"));
         EXPECT_FALSE(d.remove_key("b", "x"));
         EXPECT_FALSE(d.remove_section("b"));
     },
     "[a]\r\nx=1\r\n"},
};

TEST(ProfileDocument, EditsChangeOnlyTheLinesTheyTouch) {
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        IniDocument document = IniDocument::parse(c.before);
        c.edit(document);
        EXPECT_EQ(document.serialize(), c.after);
        // The edited document reads the same as its own bytes do.
        EXPECT_EQ(IniDocument::parse(document.serialize()).serialize(), c.after);
    }
}

// Values are read from the edited document itself, with no serialize and parse between, so an edit
// must leave the in-memory lines in a state that lookups understand.
TEST(ProfileDocument, EditedValuesReadBack) {
    IniDocument document = IniDocument::parse("[a]\r\nx=1\r\n");
    document.set("b", "k", "  spaced  ");
    document.set("a", "x", "2");
    EXPECT_EQ(document.value("a", "x"), "2");
    EXPECT_EQ(document.value("b", "k"), "spaced");  // blanks around a value never survive a read
}

// The checks follow from how lines are parsed. A ']' would end a section name early, and a CR or
// LF would begin a new line, so a piece of the name or value would be read as a header or entry of
// its own.
TEST(ProfileDocument, RefusesNamesAndValuesThatWouldNotReadBack) {
    using namespace plat::profile;
    EXPECT_TRUE(writable_section_name("Tamsel"));
    EXPECT_TRUE(writable_section_name("Text Converters"));
    EXPECT_FALSE(writable_section_name("a]b"));
    EXPECT_FALSE(writable_section_name("a\r\n[b"));
    EXPECT_TRUE(writable_key("Minutes"));
    // A ']' has no meaning in a key, because a line is a header only if it starts with '['.
    EXPECT_TRUE(writable_key("a]b"));
    // Blank keys make no entry, '=' would split the key too early, a leading '[' or ';' would turn
    // the line into a header or comment, and a line break would cut it in two.
    for (const char* key : {"", "  ", "a=b", "[x", ";x", "a\nb", "a\rb"}) EXPECT_FALSE(writable_key(key)) << key;
    EXPECT_TRUE(writable_value(""));
    // Everything after the first '=' belongs to the value, so these characters are harmless there.
    EXPECT_TRUE(writable_value("x=y;z [w]"));
    EXPECT_FALSE(writable_value("one\r\n[evil]\r\nk=v"));
    EXPECT_FALSE(writable_value("a\nb"));
}

}  // namespace
