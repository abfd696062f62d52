/*
 * Reads a style sheet into named styles and writes one back. Reading goes in three passes: cut the
 * bytes into raw styles, fold each style's chain of bases into its formats, then turn the numbers
 * of next styles into names. Writing first gives each style its index, then emits the styles in
 * that order, since they refer to each other by index. In both directions a style's position is
 * its number, so empty slots are kept.
 */
#include "word_style_sheet.h"

#include <algorithm>
#include <strings.h>

#include "builtin_styles.h"

namespace winword::formats {

namespace {

constexpr std::size_t kHeaderSize = 14;    // cbStshi written
constexpr std::size_t kBaseSize = 8;        // cbSTDBaseInFile of Word 6.0
constexpr std::uint16_t kNamesWritten = 1;  // fStdStylenamesWritten
constexpr std::uint16_t kBuiltinCount = 75; // stiMaxWhenSaved
constexpr std::uint8_t kParagraphKind = 1;
constexpr std::uint8_t kCharacterKind = 2;
// Base chains longer than this are taken as a loop.
constexpr int kMostBases = 16;

// The byte views point into the sheet being parsed, so a raw style must not outlive it.
struct RawStyle {
    std::uint16_t identifier = 0;
    std::uint8_t kind = 0;
    std::uint16_t base = kNoStyle;
    std::uint16_t next = kNoStyle;
    std::string name;
    Bytes paragraph;  // past its style index
    Bytes character;
};

std::optional<RawStyle> parse_style(Bytes std_bytes, std::size_t base_size) {
    // This check makes the three word reads below certain to succeed, along with that of the
    // name's length byte.
    if (std_bytes.size() < base_size + 1 || base_size < kBaseSize) return std::nullopt;
    RawStyle style;
    const std::uint16_t w0 = *read_u16(std_bytes, 0);
    const std::uint16_t w1 = *read_u16(std_bytes, 2);
    const std::uint16_t w2 = *read_u16(std_bytes, 4);
    style.identifier = w0 & 0x0FFF;
    style.kind = w1 & 0x000F;
    // The kind or the unit count sits in the low 4 bits of a word and a style index in the upper
    // 12: a third word of 0x0052 means 2 units and next style 5.
    style.base = w1 >> 4;
    style.next = w2 >> 4;
    const std::size_t units = w2 & 0x000F;
    const std::size_t name_length = std_bytes[base_size];
    if (!fits(std_bytes, base_size + 1, name_length)) return std::nullopt;
    style.name.assign(reinterpret_cast<const char*>(std_bytes.data() + base_size + 1), name_length);
    std::size_t at = base_size + 1 + name_length + 1;  // past the name's zero
    for (std::size_t unit = 0; unit < units; ++unit) {
        // Units begin at even offsets from the style's start. With a base of 8, the name Title
        // ends at 8 + 1 + 5 + 1 = 15, so its first unit is at 16.
        if (at % 2) ++at;
        auto size = read_u16(std_bytes, at);
        if (!size || !fits(std_bytes, at + 2, *size)) return std::nullopt;
        Bytes bytes = std_bytes.subspan(at + 2, *size);
        at += 2 + *size;
        // Only the first unit of a paragraph style holds paragraph modifiers, behind a two-byte
        // style index that is dropped here.
        if (style.kind == kParagraphKind && unit == 0) style.paragraph = bytes.size() >= 2 ? bytes.subspan(2) : Bytes{};
        else style.character = bytes;
    }
    return style;
}

// A style's formats with those of the styles it is based on beneath.
void resolve(const std::vector<std::optional<RawStyle>>& raw, std::size_t index, const FontNumbers& fonts,
             int depth, CharacterFormat& character, CharacterChange& change, ParagraphFormat& paragraph) {
    // The slot at the index must hold a style; callers check this first.
    const RawStyle& style = *raw[index];
    // Bases are applied first so that the style's own settings win. A base past the table or in an
    // empty slot ends the chain, and the depth limit ends a loop.
    if (style.base < raw.size() && raw[style.base] && depth < kMostBases)
        resolve(raw, style.base, fonts, depth + 1, character, change, paragraph);
    ParagraphChange own_paragraph;
    apply_paragraph_sprms(style.paragraph, own_paragraph);
    own_paragraph.apply_to(paragraph);
    CharacterChange own;
    // At this point the character format is still that of the bases, which is what the toggle
    // values refer to.
    apply_character_sprms(style.character, character, fonts, own);
    own.apply_to(character);
    change.merge(own);
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_unit(std::vector<std::uint8_t>& out, std::size_t start, const Grpprl& bytes) {
    // The padding byte comes before the length and is not counted in it, matching how the units
    // are read.
    if ((out.size() - start) % 2) out.push_back(0);
    put_u16(out, static_cast<std::uint16_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

std::uint16_t identifier_of(const std::string& name) {
    std::optional<BuiltinStyle> builtin = find_builtin_style(name);
    return builtin ? static_cast<std::uint16_t>(builtin->identifier) : kUserStyleIdentifier;
}

// Fixed indexes: Normal, the nine headings, Default Paragraph Font.
std::optional<std::size_t> fixed_index(std::uint16_t identifier) {
    // These identifiers serve as their own index, so heading 3 has index 3.
    if (identifier <= 9) return identifier;
    if (identifier == kDefaultParagraphFontIdentifier) return 10;
    return std::nullopt;
}

}  // namespace

std::vector<StyleDefinition> ParsedStyleSheet::defined() const {
    std::vector<StyleDefinition> result;
    for (const auto& style : styles)
        if (style) result.push_back(*style);
    return result;
}

ParsedStyleSheet parse_style_sheet(Bytes sheet, const FontNumbers& fonts) {
    ParsedStyleSheet parsed;
    auto header_size = read_u16(sheet, 0);
    // A header of at least 4 bytes holds both the count and the base size read next.
    if (!header_size || !fits(sheet, 2, *header_size) || *header_size < 4) return parsed;
    const std::size_t count = *read_u16(sheet, 2);
    const std::size_t base_size = *read_u16(sheet, 4);
    std::vector<std::optional<RawStyle>> raw;
    std::size_t at = 2 + *header_size;
    for (std::size_t index = 0; index < count; ++index) {
        auto size = read_u16(sheet, at);
        // A cut-off entry ends the table, and the styles before it are kept.
        if (!size || !fits(sheet, at + 2, *size)) break;
        // Empty or unreadable entries still take a slot, or the indexes of later styles would
        // shift.
        raw.push_back(*size == 0 ? std::nullopt : parse_style(sheet.subspan(at + 2, *size), base_size));
        at += 2 + *size;
    }
    parsed.styles.resize(raw.size());
    for (std::size_t index = 0; index < raw.size(); ++index) {
        if (!raw[index]) continue;
        const RawStyle& style = *raw[index];
        StyleDefinition definition;
        definition.name = style.name;
        if (definition.name.empty())
            if (auto builtin = builtin_style_of(style.identifier)) definition.name = builtin->name;
        // A style with neither a stored nor a built-in name leaves its slot empty.
        if (definition.name.empty()) continue;
        definition.kind = style.kind == kCharacterKind ? StyleKind::Character : StyleKind::Paragraph;
        CharacterFormat character;
        resolve(raw, index, fonts, 0, character, definition.character, definition.paragraph);
        if (definition.kind == StyleKind::Paragraph) {
            // A paragraph style shows its whole look.
            definition.character = CharacterChange::of(character);
        }
        parsed.styles[index] = std::move(definition);
    }
    // Next styles by name, once every name is known.
    for (std::size_t index = 0; index < raw.size(); ++index) {
        if (!parsed.styles[index]) continue;
        const std::uint16_t next = raw[index]->next;
        // A style followed by itself, or by an empty slot, keeps no next name; writing turns that
        // back into the style's own index.
        if (next != index && next < parsed.styles.size() && parsed.styles[next])
            parsed.styles[index]->next = parsed.styles[next]->name;
    }
    return parsed;
}

// Case is ignored and unused slots are skipped. An unknown name gives 0, the slot of Normal.
std::uint16_t BuiltStyleSheet::index_of(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && strcasecmp(names[i].c_str(), name.c_str()) == 0) return static_cast<std::uint16_t>(i);
    return 0;
}

BuiltStyleSheet build_style_sheet(const std::vector<StyleDefinition>& styles, FontNumbers& fonts) {
    BuiltStyleSheet built;
    built.names.assign(kFixedStyleIndexes, "");
    built.names[0] = "Normal";
    // Runs parallel to the names. It points into the caller's styles, and a null marks a reserved
    // slot without a style.
    std::vector<const StyleDefinition*> by_index(kFixedStyleIndexes, nullptr);
    for (const StyleDefinition& style : styles) {
        // All names are placed before anything is written, as a style may name a later one as its
        // next.
        if (std::optional<std::size_t> fixed = fixed_index(identifier_of(style.name))) {
            built.names[*fixed] = style.name;
            by_index[*fixed] = &style;
        } else {
            built.names.push_back(style.name);
            by_index.push_back(&style);
        }
    }
    std::vector<std::uint8_t>& out = built.bytes;
    put_u16(out, kHeaderSize);
    put_u16(out, static_cast<std::uint16_t>(by_index.size()));
    put_u16(out, kBaseSize);
    put_u16(out, kNamesWritten);
    put_u16(out, kBuiltinCount);
    put_u16(out, kFixedStyleIndexes);
    put_u16(out, 0);  // nVerBuiltInNamesWhenSaved
    put_u16(out, 0);  // ftcStandardChpStsh
    for (std::size_t index = 0; index < by_index.size(); ++index) {
        const StyleDefinition* style = by_index[index];
        if (style == nullptr) {
            // A size of zero marks an empty slot and keeps the positions of those after it.
            put_u16(out, 0);
            continue;
        }
        const std::size_t size_at = out.size();
        // Holds the place of the size, which is known only once the style is complete.
        put_u16(out, 0);
        const std::size_t start = out.size();
        const bool paragraph = style->kind == StyleKind::Paragraph;
        const std::uint16_t next = style->next.empty() ? static_cast<std::uint16_t>(index) : built.index_of(style->next);
        // Every style stands on its own, so that readers need no base.
        put_u16(out, identifier_of(style->name));
        put_u16(out, static_cast<std::uint16_t>((paragraph ? kParagraphKind : kCharacterKind) | (kNoStyle << 4)));
        put_u16(out, static_cast<std::uint16_t>((paragraph ? 2 : 1) | (next << 4)));
        put_u16(out, 0);  // bchUpe, set below
        // The length is a single byte, so longer names are cut.
        const std::string name = style->name.substr(0, 255);
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
        if (paragraph) {
            // The unit opens with the style's own index, the two bytes that reading drops, then
            // lists only what differs from a default paragraph.
            Grpprl papx{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
            const Grpprl sprms = paragraph_sprms(ParagraphChange::difference(style->paragraph, {}));
            papx.insert(papx.end(), sprms.begin(), sprms.end());
            put_unit(out, start, papx);
        }
        // This may add fonts to the table, so the table's bytes must be built after the style
        // sheet.
        put_unit(out, start, character_sprms(style->character, fonts));
        // An even size keeps the next entry at an even offset in the sheet.
        if ((out.size() - start) % 2) out.push_back(0);
        const auto size = static_cast<std::uint16_t>(out.size() - start);
        out[size_at] = static_cast<std::uint8_t>(size);
        out[size_at + 1] = static_cast<std::uint8_t>(size >> 8);
        // The same size goes into the fourth word of the style, at offset 6; neither copy counts
        // the two bytes in front of the style.
        out[start + 6] = static_cast<std::uint8_t>(size);
        out[start + 7] = static_cast<std::uint8_t>(size >> 8);
    }
    return built;
}

}  // namespace winword::formats
