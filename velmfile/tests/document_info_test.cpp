// Document information: the summary line and text of Word 6.0 and 2.0
// documents, from the shared fixtures, from documents the stand-in wrote,
// and from documents that lie about their lengths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "documents/document_info.h"
#include "formats/document_files.h"
#include "platform/debug_output.h"
#include "platform/faults.h"
#include "velmfile_test_support.h"

namespace {

using namespace velmfile;
namespace formats = winword::formats;

// The order here is title, subject, author. It differs from the strings of a Fib, where the author
// comes last, after keywords and comments.
formats::Summary summary(std::string title, std::string subject, std::string author, std::string keywords = "",
                         std::string comments = "") {
    return {std::move(title), std::move(subject), std::move(author), std::move(keywords), std::move(comments)};
}

// What one call of ReadDocumentInfo gave: `document` is true when it answered nonzero, and the
// texts are whatever the buffers then held.
struct Read {
    bool document = false;
    std::string summary;
    std::string text;
};

Read read(const std::string& path) {
    Read result;
    char summary[kSummaryRoom] = "";
    static char text[kPanelTextRoom];
    // The static buffer still holds the text of the previous call; without this a failed read
    // could seem to return that text.
    text[0] = '\0';
    result.document = ReadDocumentInfo(path.c_str(), summary, sizeof summary, text, sizeof text) != 0;
    result.summary = summary;
    result.text = text;
    return result;
}

// Passing no text buffer selects the title-only mode. The summary starts as "x", so an empty
// result proves that the reader cleared it.
Read title_of(const std::string& path) {
    Read result;
    char summary[kSummaryRoom] = "x";
    result.document = ReadDocumentInfo(path.c_str(), summary, sizeof summary, nullptr, 0) != 0;
    result.summary = summary;
    return result;
}

// The bytes of a File Information Block of `kind`, with its text and
// associated strings table placed after it.
struct Fib {
    // Chooses the block's identifying number and also where the table's offset and length are
    // stored: at 344 and 348 for Word 6.0, at 280 and 284 for Word 2.0.
    bool word6 = true;
    // The closing \r is a paragraph mark, which the reader drops: the tests expect "Text" from
    // this.
    std::string text = "Text\r";
    std::vector<std::string> strings;  // next file, template, title, subject, keywords, comments, author
    // Overrides of what the block says.
    std::optional<std::uint32_t> text_start, text_end, table_at;
    std::optional<std::uint16_t> table_length;

    // Lays out 768 bytes of block, then the text, then the table. The default text has 5 bytes, so
    // it runs from 768 to 773 and the table starts at 773. The overrides change just the numbers
    // written into the block; text and table stay where they are, so a test can make the block lie
    // about sound data.
    std::string bytes() const {
        std::string table;
        // One byte holds the length, so a string can have at most 255 characters.
        for (const std::string& s : strings) table += static_cast<char>(s.size()) + s;
        // The table's leading length word counts its own two bytes, low byte first. For "", "" and
        // "Title" the strings take 1 + 1 + 6 = 8 bytes, so the word says 10.
        table = std::string{static_cast<char>((table.size() + 2) & 0xFF), static_cast<char>((table.size() + 2) >> 8)} + table;
        std::string data(768, '\0');
        // Stored low byte first, so a Word 6.0 block begins with byte 0xDC and a Word 2.0 block
        // with 0xDB. The one-byte files further down hold just that first byte.
        put16(data, 0, word6 ? 0xA5DC : 0xA5DB);
        put32(data, 24, text_start.value_or(768));
        put32(data, 28, text_end.value_or(768 + static_cast<std::uint32_t>(text.size())));
        data += text;
        const std::uint32_t at = static_cast<std::uint32_t>(data.size());
        data += table;
        put32(data, word6 ? 344 : 280, table_at.value_or(at));
        put16(data, word6 ? 348 : 284, table_length.value_or(static_cast<std::uint16_t>(table.size())));
        return data;
    }
    static void put16(std::string& data, std::size_t at, std::uint32_t value) {
        data[at] = static_cast<char>(value & 0xFF);
        data[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    }
    static void put32(std::string& data, std::size_t at, std::uint32_t value) {
        put16(data, at, value & 0xFFFF);
        put16(data, at + 2, value >> 16);
    }
};

class DocumentInfo : public velmfile_test::VelmfileTest {
protected:
    void SetUp() override {
        VelmfileTest::SetUp();
        std::filesystem::create_directories(drive_c("DOCS"));
    }
    void TearDown() override {
        // Lifts the allocation limit even when a test stopped before doing so itself.
        plat::faults().global_alloc_successes.reset();
        VelmfileTest::TearDown();
    }

    // A compound file whose "WordDocument" stream holds `stream`.
    std::string compound(const std::string& name, const std::string& stream) {
        const std::string path = "C:\\DOCS\\" + name;
        IStorage* storage = nullptr;
        EXPECT_EQ(StgCreateDocfile(path.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage), S_OK);
        IStream* out = nullptr;
        EXPECT_EQ(storage->CreateStream("WordDocument", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &out),
                  S_OK);
        ULONG written = 0;
        out->Write(stream.data(), static_cast<ULONG>(stream.size()), &written);
        // The file was opened for exclusive use, so stream and storage are both released before
        // the path is handed to a reader.
        out->Release();
        storage->Commit(STGC_DEFAULT);
        storage->Release();
        return path;
    }
    // Writes the bytes directly as a file, with no compound storage around them, which is where
    // the reader expects a Word 2.0 block.
    std::string plain(const std::string& name, const std::string& bytes) {
        write_file(drive_c("DOCS/" + name), bytes);
        return "C:\\DOCS\\" + name;
    }
    // A document the stand-in writes.
    static std::string saved(const std::string& name, const formats::DocumentContent& content) {
        const std::string path = "C:\\DOCS\\" + name;
        EXPECT_TRUE(formats::write_document(path.c_str(), formats::Format::Word6, content).ok());
        return path;
    }
    // Each string becomes one paragraph; leaving out the summary gives a document whose summary
    // fields are empty.
    static formats::DocumentContent content(std::vector<std::string> paragraphs, formats::Summary summary = {}) {
        formats::DocumentContent c;
        for (std::string& p : paragraphs) c.paragraphs.push_back({std::move(p)});
        c.summary = std::move(summary);
        return c;
    }
};

TEST_F(DocumentInfo, TheSharedFixturesShowTheirSummaryAndText) {
    VELM_NEED_FIXTURE(fixtures() / "documents");
    std::filesystem::create_directories(drive_c("FIX"));
    for (const auto& entry : std::filesystem::directory_iterator(fixtures() / "documents"))
        std::filesystem::copy_file(entry.path(), drive_c("FIX") / entry.path().filename());
    struct Case {
        const char* file;
        const char* summary;
        const char* text_start;
        const char* title;  // title-only mode
    };
    // A document without title, author and subject gets the general line "Word 6.0 Document" or
    // "Word 2.0 Document". A title in title-only mode keeps the blank that follows the version in
    // the full line.
    const Case cases[] = {
        {"Word6.doc", "Word 6.0 Document", "The quick brown fox jumps over the lazy dog", ""},
        {"Word6_sections.doc", "Word 6.0 Document", "This is a test.\r\n", ""},
        {"Word6_sections2.doc", "(Word 6.0) DRAFT  STATEMENT  OF  INSOLVENCY  PRACTICE, JQRSP",
         "\r\nSTATEMENT  OF  INSOLVENCY  PRACTICE  10  (SCOTLAND)\r\n", " DRAFT  STATEMENT  OF  INSOLVENCY  PRACTICE"},
        {"Word95.doc", "Word 6.0 Document", "The quick brown fox jumps over the lazy dog\r\n\r\nParagraph 2\r\n", ""},
        {"word2.doc", "Word 2.0 Document", "\tMember of 3GPP (ARIB)\r\nMr. Benni Alexander\t", ""},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("C:\\FIX\\") + c.file;
        const Read r = read(path);
        EXPECT_TRUE(r.document) << c.file;
        EXPECT_EQ(r.summary, c.summary) << c.file;
        EXPECT_EQ(r.text.substr(0, std::strlen(c.text_start)), c.text_start) << c.file;
        const Read t = title_of(path);
        EXPECT_EQ(t.summary, c.title) << c.file;
        // In title-only mode the answer tells whether there is a title, so a genuine document
        // without one gives false here although the full read gave true.
        EXPECT_EQ(t.document, *c.title != '\0') << c.file;
    }
    // The whole text of the short document, its last letter included.
    EXPECT_EQ(read("C:\\FIX\\Word6.doc").text, "The quick brown fox jumps over the lazy dog");
    // Code page 1251 letters (128 and up) in the text are blanks; the summary keeps its bytes.
    const Read cyrillic = read("C:\\FIX\\word95err.doc");
    EXPECT_TRUE(cyrillic.document);
    EXPECT_EQ(cyrillic.summary.rfind("(Word 6.0) ", 0), 0u);
    // The cast is needed where char is signed: byte 0xE0 would be -32 there and pass the test
    // unnoticed.
    for (char c : cyrillic.text) EXPECT_LT(static_cast<unsigned char>(c), 128) << "a letter left in the text";
}

TEST_F(DocumentInfo, TheStandInsDocumentsShowTitleAuthorAndSubject) {
    struct Case {
        formats::Summary summary;
        const char* line;
        const char* title;
    };
    // The line puts the author before the subject, unlike the arguments: "Memo", "Budget", "Jones"
    // gives "Memo, Jones, Budget". Empty fields vanish together with their comma, and keywords and
    // comments do not appear. The row with null texts has its expected line built in the loop.
    const Case cases[] = {
        {summary("Report", "", "Smith"), "(Word 6.0) Report, Smith", " Report"},
        {summary("", "", ""), "Word 6.0 Document", ""},
        {summary("", "Budget", ""), "(Word 6.0) Budget", ""},
        {summary("Memo", "Budget", "Jones", "money", "no comment"), "(Word 6.0) Memo, Jones, Budget", " Memo"},
        {summary(std::string(255, 't'), std::string(255, 's'), std::string(255, 'a')), nullptr, nullptr},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string path = saved("SAVED" + std::to_string(++number) + ".DOC", content({"Body text"}, c.summary));
        const Read r = read(path);
        EXPECT_TRUE(r.document) << path;
        EXPECT_EQ(r.text, "Body text") << path;
        if (!c.line) {
            // Three fields of 255 characters must come through uncut: 11 for the version and its
            // blank, 765 for the fields and 4 for the separators make 780 characters, so the
            // summary buffer needs more than that.
            EXPECT_EQ(r.summary, "(Word 6.0) " + c.summary.title + ", " + c.summary.author + ", " + c.summary.subject);
            EXPECT_EQ(title_of(path).summary, " " + c.summary.title);
            continue;
        }
        EXPECT_EQ(r.summary, c.line) << path;
        EXPECT_EQ(title_of(path).summary, c.title) << path;
    }
}

TEST_F(DocumentInfo, TheTextIsCleanedAndItsLineBreaksExpanded) {
    struct Case {
        std::vector<std::string> paragraphs;
        const char* text;
    };
    // Control characters and letters from 128 up turn into one blank each, while tab and form feed
    // stay. The mark between paragraphs becomes \r\n and the last one is dropped. The literal is
    // split after \x0B because the "b" of "break" would otherwise be read as another hexadecimal
    // digit.
    const Case cases[] = {
        {{""}, ""},
        {{"One", "Two"}, "One\r\nTwo"},
        {{"Caf\xE9 cr\xE8me"}, "Caf  cr me"},
        {{"Cell\x07" "mark\x0B" "break\x01x", "tab\there\fpage"}, "Cell mark break x\r\ntab\there\fpage"},
    };
    for (const Case& c : cases) {
        const Read r = read(saved("TEXT.DOC", content(c.paragraphs)));
        EXPECT_TRUE(r.document);
        EXPECT_EQ(r.text, c.text);
    }
    // A line feed that is there already is not doubled.
    Fib fib;
    // Holds a pair, a lone \r and a closing \r: the pair stays, the lone one gains a line feed and
    // the closing one goes.
    fib.text = "A\r\nB\rC\r";
    EXPECT_EQ(read(compound("CRLF.DOC", fib.bytes())).text, "A\r\nB\r\nC");
    // A long text stops at what the buffer holds.
    const Read long_text = read(saved("LONG.DOC", content({std::string(5000, 'a'), std::string(5000, 'b')})));
    // One place of the buffer is kept for the terminating zero.
    EXPECT_EQ(long_text.text.size(), static_cast<std::size_t>(kPanelTextRoom - 1));
    // Places 4998 and 4999 are the last two of the 5000 a's, 5000 and 5001 the expanded line
    // break, and 5002 the first b.
    EXPECT_EQ(long_text.text.substr(4998, 5), "aa\r\nb");
}

TEST_F(DocumentInfo, Word2DocumentsKeepTheirLineBreaksAndUseTheirOwnBlock) {
    Fib fib;
    fib.word6 = false;
    fib.text = "First\r\nSecond\r\n";
    fib.strings = {"", "NORMAL.DOT", "Old Title", "Topic", "", "", "Author"};
    const std::string path = plain("OLD.DOC", fib.bytes());
    const Read r = read(path);
    EXPECT_TRUE(r.document);
    EXPECT_EQ(r.summary, "(Word 2.0) Old Title, Author, Topic");
    // The last character goes whatever it is; here that is the \n, which leaves a \r at the end.
    EXPECT_EQ(r.text, "First\r\nSecond\r") << "no line feed is added, the last character goes";
    EXPECT_EQ(title_of(path).summary, " Old Title");

    // The same block, now numbered as Word 6.0 but still outside a compound file: number and
    // container have to fit together.
    fib.word6 = true;
    EXPECT_FALSE(read(plain("WRONGID.DOC", fib.bytes())).document) << "a Word 6.0 block in a plain file";
}

TEST_F(DocumentInfo, OtherFilesAreNoDocuments) {
    // A sound document, from which the damaged ones below are made.
    const std::string good = compound("GOOD.DOC", Fib{}.bytes());
    const std::string good_bytes = read_file(drive_c("DOCS/GOOD.DOC"));
    // Covers files without a block, a compound file cut off after 1000 bytes, a full block whose
    // first two bytes are wrong, and blocks of a single byte, where the identifying number itself
    // is incomplete.
    const std::string paths[] = {
        plain("TEXT.TXT", "Just some text\r\n"),
        plain("EMPTY.DOC", ""),
        plain("ONEBYTE.DOC", "\xDB"),
        plain("TRUNC.DOC", good_bytes.substr(0, 1000)),
        compound("OTHERID.DOC", std::string("\x12\x34") + Fib{}.bytes().substr(2)),
        compound("SHORT.DOC", "\xDC"),
        "C:\\DOCS\\MISSING.DOC",
    };
    for (const std::string& path : paths) {
        const Read r = read(path);
        EXPECT_FALSE(r.document) << path;
        EXPECT_FALSE(title_of(path).document) << path;
        // The helper put "x" into the buffer, so the reader has to empty the summary on failure
        // too.
        EXPECT_EQ(title_of(path).summary, "") << path;
    }
    IStorage* other = nullptr;
    // An assertion that stops the test, because `other` is used right after it.
    ASSERT_EQ(StgCreateDocfile("C:\\DOCS\\NOSTREAM.DOC", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &other), S_OK);
    other->Release();
    EXPECT_FALSE(read("C:\\DOCS\\NOSTREAM.DOC").document) << "a compound file without the stream";
}

TEST_F(DocumentInfo, LengthsAndOffsetsThatLieReadNothingOutsideTheDocument) {
    Fib base;
    // Title, subject and author are filled, so a damaged table shows at once: the line falls back
    // to the general one.
    base.strings = {"", "", "Title", "Subject", "", "", "Author"};
    struct Case {
        const char* what;
        Fib fib;
        const char* summary;
        const char* text;
    };
    // Works on a copy of `base`, so the change made for one case does not reach the next.
    auto with = [&](auto change) {
        Fib f = base;
        change(f);
        return f;
    };
    // In the case that ends inside the title, 2 + 1 + 1 + 1 + 3 = 8 bytes cover the length word,
    // two empty strings, the title's length byte and 3 of its 5 letters; a string cut this way is
    // dropped, not shown in part. Offsets near 0xFFFFFFFF are there because adding a length wraps
    // round in 32 bits: 0xFFFFFFFF + 2 gives 1. Where the text's end is too large, the \r after
    // "Text" is no longer the last character and so gains its line feed.
    const Case cases[] = {
        {"an empty table", with([](Fib& f) { f.strings.clear(); f.table_length = 0; }), "Word 6.0 Document", "Text"},
        {"a table of one byte", with([](Fib& f) { f.table_length = 1; }), "Word 6.0 Document", "Text"},
        {"a table of two bytes", with([](Fib& f) { f.table_length = 2; }), "Word 6.0 Document", "Text"},
        {"a table that ends inside the title",
         with([](Fib& f) { f.table_length = 2 + 1 + 1 + 1 + 3; }), "Word 6.0 Document", "Text"},
        {"a table longer than the document", with([](Fib& f) { f.table_length = 0xFFFF; }),
         "(Word 6.0) Title, Author, Subject", "Text"},
        {"a table past the end", with([](Fib& f) { f.table_at = 0x7FFFFF00; }), "Word 6.0 Document", "Text"},
        {"a table at the end of all offsets", with([](Fib& f) { f.table_at = 0xFFFFFFFF; }), "Word 6.0 Document", "Text"},
        {"a string running past the table",
         with([](Fib& f) { f.strings = {"", "", std::string(200, 'T')}; f.table_length = 50; }), "Word 6.0 Document",
         "Text"},
        {"text that ends before it starts", with([](Fib& f) { f.text_end = 700; }), "(Word 6.0) Title, Author, Subject", ""},
        {"text past the end", with([](Fib& f) { f.text_start = 0x7FFF0000; f.text_end = 0x7FFF1000; }),
         "(Word 6.0) Title, Author, Subject", ""},
        {"text at the end of all offsets", with([](Fib& f) { f.text_start = 0xFFFFFFF0; f.text_end = 0xFFFFFFFF; }),
         "(Word 6.0) Title, Author, Subject", ""},
        {"text longer than the document", with([](Fib& f) { f.text_end = 0xFFFFFFFF; }),
         "(Word 6.0) Title, Author, Subject", "Text\r\n"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string path = compound("LIE" + std::to_string(++number) + ".DOC", c.fib.bytes());
        const Read r = read(path);
        EXPECT_TRUE(r.document) << c.what;
        EXPECT_EQ(r.summary, c.summary) << c.what;
        EXPECT_EQ(r.text.substr(0, std::strlen(c.text)), c.text) << c.what;
        // With the base strings, 5 bytes of text and 27 of table follow the block. Even read as
        // text and with line breaks expanded they stay well below 80, so a longer result would
        // have come from elsewhere.
        EXPECT_LT(r.text.size(), 80u) << c.what;
    }
}

TEST_F(DocumentInfo, WithoutItsWorkBlockTheReaderSaysSoAndGivesUp) {
    // Written before the limits are set, so that the reader alone meets them.
    const std::string path = saved("MEMO.DOC", content({"Body"}, summary("Memo", "", "")));
    plat::clear_debug_output();
    plat::faults().global_alloc_successes = 0;
    EXPECT_FALSE(read(path).document);
    plat::faults().global_alloc_successes.reset();
    // Allocation works again here and locking fails instead, which takes the reader to its second
    // way out, this time in title-only mode.
    plat::faults().global_lock_successes = 0;
    EXPECT_FALSE(title_of(path).document);
    plat::faults().global_lock_successes.reset();
    const std::vector<std::string> output = plat::debug_output();
    // Stops the test when there are too few lines, since the first and the last are read next.
    // Lines between them are allowed.
    ASSERT_GE(output.size(), 2u);
    EXPECT_EQ(output[0], "GlobalAlloc failed\r\n");
    EXPECT_EQ(output.back(), "GlobalLock failed\r\n");
    // With both limits lifted the same document reads normally, so the failed calls left no
    // lasting state behind.
    EXPECT_TRUE(read(path).document);
}

}  // namespace
