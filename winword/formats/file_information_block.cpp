/*
 * Reads the header of a Word binary file and recovers the document's raw text from it. parse_fib
 * comes first: it checks the identifier, size and flags and makes sure that the ranges it hands on
 * lie within the data. For a fast-saved Word 6.0 file, text_of_pieces then joins the scattered
 * pieces into one run of characters, trusting the range parse_fib checked. paragraphs_of_text
 * splits such plain bytes at the paragraph marks.
 */
#include "file_information_block.h"

#include <algorithm>

namespace winword::formats {

namespace {

constexpr FibLayout kWord6Layout = {kWord6Identifier, 344, 348, 360};
constexpr FibLayout kWord2Layout = {kWord2Identifier, 280, 284, 288};
constexpr std::uint8_t kParagraphMark = '\r';
constexpr std::uint8_t kLineFeed = '\n';

}  // namespace

const FibLayout& layout_of(FibKind kind) { return kind == FibKind::Word6 ? kWord6Layout : kWord2Layout; }

// Returns the fields, or nullopt with `failure` and `message` both set. On success `failure` is
// reset to None but `message` is left as it came.
std::optional<FibFields> parse_fib(Bytes data, FibKind kind, Failure& failure, std::string& message) {
    const FibLayout& layout = layout_of(kind);
    FibFields fib;
    auto identifier = read_u16(data, kFibIdentifierAt);
    if (!identifier || *identifier != layout.identifier) {
        failure = Failure::NotThisFormat;
        message = "The file is not a Word document of this version.";
        return std::nullopt;
    }
    // The reads below are dereferenced without a test of their own and rest on this check, so
    // minimum_size has to reach past the last field read for the layout.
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

    // Tested ahead of the range checks, so a protected document is reported as such and not as
    // damaged.
    if ((fib.flags & kFibEncryptedFlag) != 0) {
        failure = Failure::Unsupported;
        message = "The document is protected by a password.";
        return std::nullopt;
    }
    fib.complex = (fib.flags & kFibComplexFlag) != 0;
    // Only Word 6.0 files can go on when fast-saved, and only they have the piece table fields
    // filled in. A fast-saved Word 2.0 file is refused.
    if (fib.complex && kind == FibKind::Word6) {
        fib.text_length = *read_u32(data, kFibTextLengthAt);
        fib.piece_table_at = *read_u32(data, kWord6PieceTableAt);
        fib.piece_table_length = *read_u32(data, kWord6PieceTableLengthAt);
        if (!fits(data, fib.piece_table_at, fib.piece_table_length)) {
            failure = Failure::Damaged;
            message = "The document's piece table lies outside the file.";
            return std::nullopt;
        }
    } else if (fib.complex) {
        failure = Failure::Unsupported;
        message = "The document was fast-saved; save it in full and open it again.";
        return std::nullopt;
    }
    if (fib.text_start > fib.text_end || fib.text_end > data.size()) {
        failure = Failure::Damaged;
        message = "The document's text lies outside the file.";
        return std::nullopt;
    }
    // With a length of zero the offset is not looked at, so a document without a summary may hold
    // any value there.
    if (fib.associated_strings_length > 0 &&
        !fits(data, fib.associated_strings_at, fib.associated_strings_length)) {
        failure = Failure::Damaged;
        message = "The document's summary lies outside the file.";
        return std::nullopt;
    }
    fib.is_template = (fib.flags & kFibTemplateFlag) != 0;
    if (kind == FibKind::Word6) {
        const std::pair<std::size_t, FibFields::Range*> ranges[] = {
            {kWord6StyleSheetAt, &fib.style_sheet},
            {kWord6CharacterPagesAt, &fib.character_pages},
            {kWord6ParagraphPagesAt, &fib.paragraph_pages},
            {kWord6FontsAt, &fib.fonts},
        };
        // Each pair is a 32-bit offset followed four bytes later by its 32-bit length. An empty
        // range passes with any offset, so users of a range have to look at its length first.
        for (const auto& [at, range] : ranges) {
            *range = {*read_u32(data, at), *read_u32(data, at + 4)};
            if (range->length > 0 && !fits(data, range->at, range->length)) {
                failure = Failure::Damaged;
                message = "The document's formatting lies outside the file.";
                return std::nullopt;
            }
        }
    }
    failure = Failure::None;
    return fib;
}

// A carriage return ends a paragraph and takes a line feed right after it along; a line feed
// elsewhere stays in the text. "a\r\nb" gives "a" and "b", "a\r" gives just "a", and an empty text
// gives one empty paragraph.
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

namespace {

constexpr std::uint8_t kPropertyRun = 1;  // clxt of a block of formatting
constexpr std::uint8_t kPieceRun = 2;     // clxt of the piece table
constexpr std::size_t kCpSize = 4;
constexpr std::size_t kPieceDescriptorSize = 8;
constexpr std::size_t kPieceFcAt = 2;  // in a piece descriptor

// The offset of the piece table proper within the CLX, past the formatting
// blocks; its length in `length`.
std::optional<std::size_t> find_piece_run(Bytes clx, std::uint32_t& length) {
    std::size_t at = 0;
    while (at < clx.size()) {
        if (clx[at] == kPropertyRun) {
            auto size = read_u16(clx, at + 1);
            if (!size) return std::nullopt;
            // Skips the kind byte, the 16-bit size and the block itself: a block of 2 bytes at
            // offset 0 puts the next one at 5. Each step moves on by at least 3, so the loop ends
            // even for blocks of size zero.
            at += 3 + *size;
        } else if (clx[at] == kPieceRun) {
            auto size = read_u32(clx, at + 1);
            if (!size || !fits(clx, at + 5, *size)) return std::nullopt;
            length = *size;
            return at + 5;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> text_of_pieces(Bytes data, const FibFields& fib, std::string& message) {
    // Set in advance so that each early return carries it; cleared once the text is complete.
    message = "The document's piece table is damaged.";
    // subspan does no checking of its own, so `fib` must come from parse_fib on this same `data`.
    Bytes clx = data.subspan(fib.piece_table_at, fib.piece_table_length);
    std::uint32_t length = 0;
    std::optional<std::size_t> run = find_piece_run(clx, length);
    if (!run || length < kCpSize) return std::nullopt;
    Bytes table = clx.subspan(*run, length);
    // The table holds n + 1 character positions of 4 bytes, then n descriptors of 8. A length of
    // 28 gives (28 - 4) / 12 = 2 pieces, with the descriptors starting at 12. The length test
    // above keeps the subtraction from wrapping.
    const std::size_t pieces = (table.size() - kCpSize) / (kCpSize + kPieceDescriptorSize);
    const std::size_t descriptors_at = (pieces + 1) * kCpSize;
    // The text holds no more than the data: every character is stored once.
    const std::size_t wanted = std::min<std::size_t>(fib.text_length, data.size());
    std::vector<std::uint8_t> text;
    for (std::size_t i = 0; i < pieces && text.size() < wanted; ++i) {
        const std::uint32_t start = *read_u32(table, i * kCpSize);
        const std::uint32_t end = *read_u32(table, (i + 1) * kCpSize);
        const std::uint32_t fc = *read_u32(table, descriptors_at + i * kPieceDescriptorSize + kPieceFcAt);
        if (end < start) return std::nullopt;
        // Cuts the last piece to the text still wanted: with 10 characters wanted, pieces 0 to 6
        // and 6 to 14 give 6 and 4. One character is one byte here, so the count also serves as
        // the byte length.
        const std::size_t count = std::min<std::size_t>(end - start, wanted - text.size());
        if (!fits(data, fc, count)) return std::nullopt;
        text.insert(text.end(), data.begin() + fc, data.begin() + fc + static_cast<std::ptrdiff_t>(count));
    }
    message.clear();
    return text;
}

}  // namespace winword::formats
