// The File Information Block at the start of a Word 6.0 document's
// "WordDocument" stream, or of a Word 2.0 file: the fields the readers use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "byte_view.h"
#include "document_content.h"

namespace winword::formats {

enum class FibKind { Word6, Word2 };

inline constexpr std::uint16_t kWord6Identifier = 0xA5DC;
inline constexpr std::uint16_t kWord2Identifier = 0xA5DB;

struct FibFields {
    std::uint16_t identifier = 0;
    std::uint16_t version = 0;  // nFib
    std::uint16_t flags = 0;
    std::uint32_t text_start = 0;  // fcMin
    std::uint32_t text_end = 0;    // fcMac
    std::uint32_t associated_strings_at = 0;      // fcSttbfAssoc
    std::uint16_t associated_strings_length = 0;  // lcbSttbfAssoc, 16 bits used
    // Fast-saved Word 6.0 documents keep their text in pieces that the
    // piece table lists; fcMin to fcMac is then not the text.
    bool complex = false;
    std::uint32_t text_length = 0;        // ccpText
    std::uint32_t piece_table_at = 0;     // fcClx
    std::uint32_t piece_table_length = 0; // lcbClx
    bool is_template = false;             // fDot
    // Word 6.0's formatting: where its tables lie (offset, length).
    struct Range {
        std::uint32_t at = 0;
        std::uint32_t length = 0;
    };
    Range style_sheet;       // fcStshf
    Range character_pages;   // fcPlcfbteChpx
    Range paragraph_pages;   // fcPlcfbtePapx
    Range fonts;             // fcSttbfffn
};

inline constexpr std::uint16_t kFibTemplateFlag = 0x0001;
inline constexpr std::size_t kWord6OriginalStyleSheetAt = 88;
inline constexpr std::size_t kWord6StyleSheetAt = 96;
inline constexpr std::size_t kWord6SectionsAt = 136;
inline constexpr std::size_t kWord6CharacterPagesAt = 184;
inline constexpr std::size_t kWord6ParagraphPagesAt = 192;
inline constexpr std::size_t kWord6FontsAt = 208;
inline constexpr std::size_t kWord6DocumentPropertiesAt = 336;
inline constexpr std::size_t kWord6FirstCharacterPageAt = 394;  // pnChpFirst, pnPapFirst, cpnBteChp, cpnBtePap

// Where the fields sit in each kind of block.
struct FibLayout {
    std::uint16_t identifier;
    std::size_t associated_strings_at;
    std::size_t associated_strings_length;
    std::size_t minimum_size;  // the block's size; shorter data is no document
};
const FibLayout& layout_of(FibKind kind);

inline constexpr std::size_t kFibIdentifierAt = 0;
inline constexpr std::size_t kFibVersionAt = 2;
inline constexpr std::size_t kFibFlagsAt = 10;
inline constexpr std::size_t kFibTextStartAt = 24;
inline constexpr std::size_t kFibTextEndAt = 28;
inline constexpr std::uint16_t kFibComplexFlag = 0x0004;
inline constexpr std::uint16_t kFibEncryptedFlag = 0x0100;
inline constexpr std::size_t kFibTextLengthAt = 52;
inline constexpr std::size_t kWord6PieceTableAt = 352;
inline constexpr std::size_t kWord6PieceTableLengthAt = 356;

// The fields, checked against `data` (the whole stream or file): Failure
// NotThisFormat for another identifier, Damaged for a text range or a
// strings table outside the data, Unsupported for encrypted documents and
// fast-saved Word 2.0 ones.
std::optional<FibFields> parse_fib(Bytes data, FibKind kind, Failure& failure, std::string& message);

// The paragraphs of the text range; the final paragraph mark ends the last
// paragraph. Word 2.0 ends paragraphs with CR LF, Word 6.0 with CR.
std::vector<Paragraph> paragraphs_of_text(Bytes text);

// The text of a fast-saved Word 6.0 document, piece by piece; empty with
// `message` when the piece table does not fit the data.
std::optional<std::vector<std::uint8_t>> text_of_pieces(Bytes data, const FibFields& fib, std::string& message);

}  // namespace winword::formats
