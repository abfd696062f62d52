#include "file_information_block.h"

namespace winword::formats {

namespace {

constexpr FibLayout kWord6Layout = {kWord6Identifier, 344, 348, 352};
constexpr FibLayout kWord2Layout = {kWord2Identifier, 280, 284, 288};
constexpr std::uint8_t kParagraphMark = '\r';
constexpr std::uint8_t kLineFeed = '\n';

}  // namespace

const FibLayout& layout_of(FibKind kind) { return kind == FibKind::Word6 ? kWord6Layout : kWord2Layout; }

std::optional<FibFields> parse_fib(Bytes data, FibKind kind, Failure& failure, std::string& message) {
    const FibLayout& layout = layout_of(kind);
    FibFields fib;
    auto identifier = read_u16(data, kFibIdentifierAt);
    if (!identifier || *identifier != layout.identifier) {
        failure = Failure::NotThisFormat;
        message = "The file is not a Word document of this version.";
        return std::nullopt;
    }
    if (data.size() < layout.minimum_size) {
        failure = Failure::Damaged;
        message = "The document's information block is cut short.";
        return std::nullopt;
    }
    fib.identifier = *identifier;
    fib.version = *read_u16(data, kFibVersionAt);
    fib.flags = *read_u16(data, kFibFlagsAt);
    fib.text_start = *read_u32(data, kFibTextStartAt);
    fib.text_end = *read_u32(data, kFibTextEndAt);
    fib.associated_strings_at = *read_u32(data, layout.associated_strings_at);
    fib.associated_strings_length = *read_u16(data, layout.associated_strings_length);

    if ((fib.flags & kFibEncryptedFlag) != 0) {
        failure = Failure::Unsupported;
        message = "The document is protected by a password.";
        return std::nullopt;
    }
    if ((fib.flags & kFibComplexFlag) != 0) {
        failure = Failure::Unsupported;
        message = "The document was fast-saved; save it in full and open it again.";
        return std::nullopt;
    }
    if (fib.text_start > fib.text_end || fib.text_end > data.size()) {
        failure = Failure::Damaged;
        message = "The document's text lies outside the file.";
        return std::nullopt;
    }
    if (fib.associated_strings_length > 0 &&
        !fits(data, fib.associated_strings_at, fib.associated_strings_length)) {
        failure = Failure::Damaged;
        message = "The document's summary lies outside the file.";
        return std::nullopt;
    }
    failure = Failure::None;
    return fib;
}

std::vector<Paragraph> paragraphs_of_text(Bytes text) {
    std::vector<Paragraph> paragraphs;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t c = text[i];
        if (c == kParagraphMark) {
            paragraphs.push_back({current, kDefaultStyle});
            current.clear();
            if (i + 1 < text.size() && text[i + 1] == kLineFeed) ++i;
        } else {
            current.push_back(static_cast<char>(c));
        }
    }
    // Text after the last mark is a paragraph too; a document always has one.
    if (!current.empty() || paragraphs.empty()) paragraphs.push_back({current, kDefaultStyle});
    return paragraphs;
}

}  // namespace winword::formats
