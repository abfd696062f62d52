/*
 * Converts between the bytes of a Word binary document and DocumentContent. Reading starts with
 * the information block at the front of the data, whose offsets lead to the text, the formatting
 * and the associated strings; the formatting is read for Word 6 alone. Writing builds a Word 6
 * stream front to back: room for the block, the text, the formatting pages and then the tables.
 * The block is filled in as those places become known, so a field that records a size or position
 * must be set after the part it describes.
 */
#include "word_binary.h"

#include "associated_strings.h"
#include "formatted_pages.h"
#include "word_formatting.h"

namespace winword::formats {

namespace {

constexpr std::size_t kProductAt = 4;
constexpr std::size_t kLanguageAt = 6;
constexpr std::size_t kBackVersionAt = 12;
constexpr std::size_t kEndOfDataAt = 32;         // cbMac
constexpr std::size_t kMainTextLengthAt = 52;    // ccpText
constexpr std::uint16_t kEnglishUs = 0x0409;
constexpr std::uint16_t kWrittenProduct = 0x6000;
constexpr std::uint8_t kEndOfParagraph = '\r';
// That makes 20 bytes: two positions of 4 bytes and a record of 12.
constexpr std::size_t kSectionTableSize = 2 * 4 + 12;  // two text positions and one section record
constexpr std::uint32_t kNoProperties = 0xFFFFFFFF;
constexpr std::size_t kDocumentPropertiesSize = 84;
constexpr std::size_t kDefaultTabAt = 10;  // dxaTab
// In twips, so half an inch.
constexpr std::uint16_t kDefaultTabStop = 720;
constexpr std::size_t kSmallestStream = 4096;

Format format_of(FibKind kind) { return kind == FibKind::Word6 ? Format::Word6 : Format::Word2; }

// Stores the low byte first, so 0xA5DC becomes DC A5. The bytes must already exist: this
// overwrites and does not extend the vector.
void put_u16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// The content of the result stays empty, so callers have to look at the failure before they use
// it.
ReadResult read_failure(Failure failure, Format format, std::string message) {
    ReadResult result;
    result.failure = failure;
    result.format = format;
    result.message = std::move(message);
    return result;
}

ReadResult parse_word_binary(Bytes data, FibKind kind) {
    Failure failure = Failure::None;
    std::string message;
    std::optional<FibFields> fib = parse_fib(data, kind, failure, message);
    if (!fib) return read_failure(failure, format_of(kind), message);
    ReadResult result;
    result.format = format_of(kind);
    // The text of a complex file lies scattered in pieces and has to be gathered first; otherwise
    // it is one unbroken range of the data. That range relies on parse_fib handing over an end
    // that is not before the start.
    if (fib->complex) {
        std::optional<std::vector<std::uint8_t>> text = text_of_pieces(data, *fib, message);
        if (!text) return read_failure(Failure::Damaged, format_of(kind), message);
        result.content.paragraphs = paragraphs_of_text(*text);
    } else {
        result.content.paragraphs = paragraphs_of_text(data.subspan(fib->text_start, fib->text_end - fib->text_start));
    }
    // Comes after the text because it works on the paragraphs already in the result.
    if (kind == FibKind::Word6) read_word6_formatting(data, *fib, result.content);
    if (fib->associated_strings_length > 0) {
        Bytes table = data.subspan(fib->associated_strings_at, fib->associated_strings_length);
        const std::vector<std::string> strings = parse_associated_strings(table);
        result.content.summary = summary_of(strings);
        // The table may hold fewer strings than this index needs; the path then stays empty.
        if (strings.size() > kAssocTemplate) result.content.template_path = strings[kAssocTemplate];
    }
    result.content.is_template = fib->is_template;
    return result;
}

namespace {

// Appends a table and notes where it lies in the block.
void place(std::vector<std::uint8_t>& stream, std::size_t field, const std::vector<std::uint8_t>& table) {
    // The offset is the size before the table is appended. A 20-byte table added to a stream of
    // 2048 bytes gives 2048 in the field and 20 in the four bytes after it.
    put_u32(stream, field, static_cast<std::uint32_t>(stream.size()));
    put_u32(stream, field + 4, static_cast<std::uint32_t>(table.size()));
    stream.insert(stream.end(), table.begin(), table.end());
}

// Rounds up to a whole page and leaves a full one alone: with 512-byte pages, 1000 bytes grow to
// 1024 and 1024 stay as they are.
void pad_to_page(std::vector<std::uint8_t>& stream) { stream.resize((stream.size() + kPageSize - 1) / kPageSize * kPageSize, 0); }

// One section over the whole text, with the default section properties.
std::vector<std::uint8_t> section_table(std::uint32_t text_length) {
    std::vector<std::uint8_t> table(kSectionTableSize, 0);
    // The first position, 0, is already there from the zero fill. The section record starts at
    // byte 8, after both positions, so the two fields below lie 2 and 8 bytes into it.
    put_u32(table, 4, text_length);
    put_u32(table, 10, kNoProperties);  // fcSepx
    put_u32(table, 16, kNoProperties);  // fcMpr
    return table;
}

std::vector<std::uint8_t> document_properties() {
    std::vector<std::uint8_t> dop(kDocumentPropertiesSize, 0);
    put_u16(dop, kDefaultTabAt, kDefaultTabStop);
    return dop;
}

}  // namespace

std::vector<std::uint8_t> build_word6_stream(const DocumentContent& content) {
    DocumentContent written = content;
    // Even an empty document needs one paragraph mark, so it is given an empty paragraph; the
    // caller's content is not touched because this is a copy.
    if (written.paragraphs.empty()) written.paragraphs.emplace_back("");
    std::vector<std::uint8_t> stream(kWrittenTextStart, 0);
    for (const Paragraph& paragraph : written.paragraphs) {
        stream.insert(stream.end(), paragraph.text.begin(), paragraph.text.end());
        stream.push_back(kEndOfParagraph);
    }
    // Taken before the padding, so the zero bytes that fill up the page do not count as text.
    const auto text_end = static_cast<std::uint32_t>(stream.size());
    pad_to_page(stream);
    // Formatting pages are found by page number, so they must begin on a page boundary. The
    // padding just above makes this division exact.
    const auto first_page = static_cast<std::uint16_t>(stream.size() / kPageSize);
    const BuiltFormatting formatting = build_word6_formatting(written, kWrittenTextStart, first_page);
    // Character pages come first and paragraph pages directly after them; the page numbers stored
    // in the block below depend on this order.
    stream.insert(stream.end(), formatting.character_pages.begin(), formatting.character_pages.end());
    stream.insert(stream.end(), formatting.paragraph_pages.begin(), formatting.paragraph_pages.end());

    const FibLayout& layout = layout_of(FibKind::Word6);
    place(stream, kWord6StyleSheetAt, formatting.style_sheet);
    // The sheet as first read is the same one.
    put_u32(stream, kWord6OriginalStyleSheetAt, *read_u32(stream, kWord6StyleSheetAt));
    // Points the second pair of fields at the table already placed, so the style sheet is stored
    // once.
    put_u32(stream, kWord6OriginalStyleSheetAt + 4, *read_u32(stream, kWord6StyleSheetAt + 4));
    place(stream, kWord6SectionsAt, section_table(text_end - kWrittenTextStart));
    place(stream, kWord6CharacterPagesAt, formatting.character_table);
    place(stream, kWord6ParagraphPagesAt, formatting.paragraph_table);
    place(stream, kWord6FontsAt, formatting.fonts);
    place(stream, kWord6DocumentPropertiesAt, document_properties());
    std::vector<std::string> strings = associated_strings_of(written.summary);
    strings[kAssocTemplate] = written.template_path;
    place(stream, layout.associated_strings_at, build_associated_strings(strings));
    // The length after this offset stays zero: the text is written in one range and needs no
    // pieces.
    put_u32(stream, kWord6PieceTableAt, static_cast<std::uint32_t>(stream.size()));

    put_u16(stream, kFibIdentifierAt, kWord6Identifier);
    put_u16(stream, kFibVersionAt, kWrittenVersion);
    put_u16(stream, kProductAt, kWrittenProduct);
    put_u16(stream, kLanguageAt, kEnglishUs);
    put_u16(stream, kFibFlagsAt, written.is_template ? kFibTemplateFlag : 0);
    put_u16(stream, kBackVersionAt, kWrittenVersion);
    put_u32(stream, kFibTextStartAt, kWrittenTextStart);
    put_u32(stream, kFibTextEndAt, text_end);
    // Set after the last table and before the final padding, so the filler is not counted as data.
    put_u32(stream, kEndOfDataAt, static_cast<std::uint32_t>(stream.size()));
    put_u32(stream, kMainTextLengthAt, text_end - kWrittenTextStart);
    put_u16(stream, kWord6FirstCharacterPageAt, first_page);
    // If the first page is 5 and there are 2 character pages, the paragraph pages start at 7.
    put_u16(stream, kWord6FirstCharacterPageAt + 2, static_cast<std::uint16_t>(first_page + formatting.character_page_count));
    put_u16(stream, kWord6FirstCharacterPageAt + 4, formatting.character_page_count);
    put_u16(stream, kWord6FirstCharacterPageAt + 6, formatting.paragraph_page_count);
    // Streams shorter than this go to the compound file's small blocks,
    // where some readers do not look for a document.
    if (stream.size() < kSmallestStream) stream.resize(kSmallestStream, 0);
    return stream;
}

}  // namespace winword::formats
