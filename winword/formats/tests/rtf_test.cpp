/*
 * Feeds RTF source held in strings to parse_rtf and compares the paragraph texts, styles, summary
 * fields or failure code that come back. The writing test runs the other way: build_rtf makes the
 * source, which is searched for the expected control words and then parsed again. Expected bytes
 * above 0x7F are Windows-1252 characters, such as 0xE9 for an accented e.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/rtf_reader.h"
#include "formats/rtf_writer.h"

namespace {

using namespace winword::formats;

std::vector<std::string> texts(const ReadResult& result) {
    std::vector<std::string> out;
    for (const Paragraph& paragraph : result.content.paragraphs) out.push_back(paragraph.text);
    return out;
}

TEST(RtfReading, TextOfSimpleDocuments) {
    struct Case {
        const char* what;
        std::string rtf;
        std::vector<std::string> paragraphs;
    };
    const Case cases[] = {
        {"plain", "{\\rtf1\\ansi Hello\\par World}", {"Hello", "World"}},
        {"formatting passed over", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b bold} text\\par}", {"bold text"}},
        {"hex and symbols", "{\\rtf1 caf\\'e9\\tab x\\~y \\{\\}\\\\ \\emdash\\par}", {"caf\xE9\tx\xA0y {}\\ \x97"}},
        {"unicode with stand-in", "{\\rtf1\\uc1 a\\u8364?b\\u1046?c\\par}", {"a\x80" "b?c"}},
        {"ignorable destination", "{\\rtf1 a{\\*\\generator Some Tool;}b\\par}", {"ab"}},
        {"text after the last par", "{\\rtf1 one\\par two}", {"one", "two"}},
        {"line breaks in the source", "{\\rtf1 one\r\ntwo\\par}", {"onetwo"}},
        {"empty", "{\\rtf1}", {""}},
        {"binary picture data", std::string("{\\rtf1 a{\\pict\\bin4 }{\\\0}b\\par}", 31), {"ab"}},
    };
    for (const Case& c : cases) {
        ReadResult result = parse_rtf(c.rtf);
        ASSERT_TRUE(result.ok()) << c.what << ": " << result.message;
        EXPECT_EQ(texts(result), c.paragraphs) << c.what;
    }
}

// Tabs and breaks go out as the control words other readers know, not as
// bare control characters, and come back as they were.
TEST(RtfWriting, TabsAndBreaksAreWrittenAsControlWords) {
    // The space after each control word is its delimiter: without it "\tab" and "b" would run
    // together into another word.
    const struct {
        const char* text;
        const char* written;
    } kCases[] = {
        {"a\tb", "a\\tab b"},
        {"a\vb", "a\\line b"},
        {"a\fb", "a\\page b"},
    };
    for (const auto& c : kCases) {
        DocumentContent content;
        content.paragraphs = {{c.text, "Normal"}};
        const std::string rtf = build_rtf(content);
        EXPECT_NE(rtf.find(c.written), std::string::npos) << rtf;
        const ReadResult read = parse_rtf(rtf);
        ASSERT_TRUE(read.ok()) << read.message;
        EXPECT_EQ(texts(read), std::vector<std::string>{c.text});
    }
}

TEST(RtfReading, StylesAndSummary) {
    // The second \pard names no style, so "Body" must fall back to style 0, Normal. The \operator
    // group has no expected field, and the subject, which the source lacks, stays empty.
    const std::string rtf =
        "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\sbasedon0 heading 1;}{\\*\\cs10 Default Paragraph Font;}}"
        "{\\info{\\title The Title}{\\author Jo \\'c9mile}{\\operator someone}{\\doccomm note}}"
        "\\pard\\s1 Head\\par\\pard Body\\par}";
    ReadResult result = parse_rtf(rtf);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.content.paragraphs.size(), 2u);
    EXPECT_EQ(result.content.paragraphs[0], (Paragraph{"Head", "heading 1"}));
    EXPECT_EQ(result.content.paragraphs[1], (Paragraph{"Body", "Normal"}));
    EXPECT_EQ(result.content.summary.title, "The Title");
    EXPECT_EQ(result.content.summary.author, "Jo \xC9mile");
    EXPECT_EQ(result.content.summary.comments, "note");
    EXPECT_EQ(result.content.summary.subject, "");
}

TEST(RtfReading, DamagedDocumentsAreRefused) {
    struct Case {
        const char* what;
        std::string rtf;
        Failure failure;
    };
    // The 100000 open braces also require the reader to return a failure at great depth instead of
    // running out of stack.
    const Case cases[] = {
        {"not rtf", "hello", Failure::NotThisFormat},
        {"unclosed", "{\\rtf1 text", Failure::Damaged},
        {"cut in a hex escape", "{\\rtf1 \\'4", Failure::Damaged},
        {"bad hex", "{\\rtf1 \\'zz}", Failure::Damaged},
        {"cut after a backslash", "{\\rtf1 \\", Failure::Damaged},
        {"nested without end", "{\\rtf1 " + std::string(100000, '{'), Failure::Damaged},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_rtf(c.rtf).failure, c.failure) << c.what;
}

}  // namespace
