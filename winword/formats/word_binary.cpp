#include "word_binary.h"

#include "associated_strings.h"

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

Format format_of(FibKind kind) { return kind == FibKind::Word6 ? Format::Word6 : Format::Word2; }

void put_u16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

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
    if (fib->complex) {
        std::optional<std::vector<std::uint8_t>> text = text_of_pieces(data, *fib, message);
        if (!text) return read_failure(Failure::Damaged, format_of(kind), message);
        result.content.paragraphs = paragraphs_of_text(*text);
    } else {
        result.content.paragraphs = paragraphs_of_text(data.subspan(fib->text_start, fib->text_end - fib->text_start));
    }
    if (fib->associated_strings_length > 0) {
        Bytes table = data.subspan(fib->associated_strings_at, fib->associated_strings_length);
        result.content.summary = summary_of(parse_associated_strings(table));
    }
    return result;
}

std::vector<std::uint8_t> build_word6_stream(const DocumentContent& content) {
    std::vector<std::uint8_t> stream(kWrittenTextStart, 0);
    for (const Paragraph& paragraph : content.paragraphs) {
        stream.insert(stream.end(), paragraph.text.begin(), paragraph.text.end());
        stream.push_back(kEndOfParagraph);
    }
    if (content.paragraphs.empty()) stream.push_back(kEndOfParagraph);
    const auto text_end = static_cast<std::uint32_t>(stream.size());
    const std::vector<std::uint8_t> table = build_associated_strings(content.summary);
    const auto table_at = static_cast<std::uint32_t>(stream.size());
    stream.insert(stream.end(), table.begin(), table.end());

    const FibLayout& layout = layout_of(FibKind::Word6);
    put_u16(stream, kFibIdentifierAt, kWord6Identifier);
    put_u16(stream, kFibVersionAt, kWrittenVersion);
    put_u16(stream, kProductAt, kWrittenProduct);
    put_u16(stream, kLanguageAt, kEnglishUs);
    put_u16(stream, kBackVersionAt, kWrittenVersion);
    put_u32(stream, kFibTextStartAt, kWrittenTextStart);
    put_u32(stream, kFibTextEndAt, text_end);
    put_u32(stream, kEndOfDataAt, static_cast<std::uint32_t>(stream.size()));
    put_u32(stream, kMainTextLengthAt, text_end - kWrittenTextStart);
    put_u32(stream, layout.associated_strings_at, table_at);
    put_u32(stream, layout.associated_strings_length, static_cast<std::uint32_t>(table.size()));
    return stream;
}

}  // namespace winword::formats
