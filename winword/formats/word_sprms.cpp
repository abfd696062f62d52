#include "word_sprms.h"

namespace winword::formats {

namespace {

// Codes of the modifiers the program reads and writes.
enum Sprm : std::uint8_t {
    kParagraphStyle = 2,
    kAlignment = 5,
    kTabs = 15,
    kRightIndent = 16,
    kLeftIndent = 17,
    kFirstLineIndent = 19,
    kLineSpacing = 20,
    kSpaceBefore = 21,
    kSpaceAfter = 22,
    kTableTabs = 23,
    kBold = 85,
    kItalic = 86,
    kFont = 93,
    kUnderline = 94,
    kHalfPoints = 99,
};

constexpr std::uint8_t kVariable = 0xFF;
constexpr std::uint8_t kUnknown = 0xFE;
constexpr std::uint8_t kStyleValue = 0x80;     // a toggle: the style's own value
constexpr std::uint8_t kOppositeValue = 0x81;  // a toggle: the opposite of the style's

// Operand sizes of the modifiers by code.
constexpr std::uint8_t operand_size_of(std::uint8_t code) {
    constexpr std::uint8_t k1 = 1, k2 = 2, k3 = 3, k4 = 4, kV = kVariable, kU = kUnknown;
    constexpr std::uint8_t table[] = {
        // 0-9: -, -, istd, istd permute, inc level, jc, side by side, keep, keep follow, page break
        kU, kU, k2, kV, k1, k1, k1, k1, k1, k1,
        // 10-19: brcl, brcp, anld, lvl anm, no line numbers, tabs papx, dxa right, dxa left, nest, dxa left1
        k1, k1, kV, k1, k1, kV, k2, k2, k2, k2,
        // 20-29: dya line, dya before, dya after, chg tabs, in table, ttp, dxa abs, dya abs, dxa width, pc
        k4, k2, k2, kV, k1, k1, k2, k2, k2, k1,
        // 30-39: brc top10 ... bar10, from text10, wr, brc top, brc left
        k2, k2, k2, k2, k2, k2, k2, k1, k2, k2,
        // 40-49: brc bottom, right, between, bar, no auto hyph, wheight abs, dcs, shd, dya from text, dxa from text
        k2, k2, k2, k2, k1, k2, k2, k2, k2, k2,
        // 50-59: locked, widow control
        k1, k1, kU, kU, kU, kU, kU, kU, kU, kU,
        // 60-69: -, -, -, -, -, strike rm, rmark, fld vanish, pic location, ibst rmark
        kU, kU, kU, kU, kU, k1, k1, k1, kV, k2,
        // 70-79: dttm rmark, data, rm reason, chse, symbol, ole2
        k4, k1, k2, k3, kV, k1, kU, kU, kU, kU,
        // 80-89: istd, istd permute, default, plain, -, bold, italic, strike, outline, shadow
        k2, kV, kU, kU, kU, k1, k1, k1, k1, k1,
        // 90-99: small caps, caps, vanish, ftc, kul, size pos, dxa space, lid, ico, hps
        k1, k1, k1, k2, k1, k3, k2, k2, k1, k2,
        // 100-109: hps inc, hps pos, hps pos adj, majority, iss, hps new50, hps inc1, hps kern, majority50, hps mul
        k1, k2, k1, kV, k1, kV, kV, k2, kV, k2,
    };
    return code < std::size(table) ? table[code] : kUnknown;
}

void put_word(Grpprl& out, std::uint8_t code, int value) {
    out.push_back(code);
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(value) >> 8));
}

std::int16_t word_of(Bytes operand) { return static_cast<std::int16_t>(operand[0] | (operand[1] << 8)); }

std::optional<bool> toggle(std::uint8_t value, bool style) {
    switch (value) {
    case 0: return false;
    case 1: return true;
    case kStyleValue: return std::nullopt;
    case kOppositeValue: return !style;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::size_t> operand_size(Bytes grpprl, std::size_t at) {
    const std::uint8_t code = grpprl[at - 1];
    const std::uint8_t size = operand_size_of(code);
    if (size == kUnknown) return std::nullopt;
    if (size != kVariable) return size;
    if (at >= grpprl.size()) return std::nullopt;
    return 1u + grpprl[at];
}

void apply_character_sprms(Bytes grpprl, const CharacterFormat& style, const FontNumbers& fonts,
                           CharacterChange& change) {
    walk_sprms(grpprl, [&](std::uint8_t code, Bytes operand) {
        switch (code) {
        case kBold:
            if (auto on = toggle(operand[0], style.bold)) change.bold = on;
            break;
        case kItalic:
            if (auto on = toggle(operand[0], style.italic)) change.italic = on;
            break;
        case kUnderline: change.underline = operand[0] != 0; break;
        case kFont:
            if (std::string name = fonts.name_of(word_of(operand)); !name.empty()) change.font = name;
            break;
        case kHalfPoints:
            if (word_of(operand) > 0) change.half_points = word_of(operand);
            break;
        default: break;
        }
    });
}

void apply_paragraph_sprms(Bytes grpprl, ParagraphChange& change) {
    walk_sprms(grpprl, [&](std::uint8_t code, Bytes operand) {
        switch (code) {
        case kAlignment:
            if (operand[0] <= static_cast<std::uint8_t>(Alignment::Justify)) change.alignment = static_cast<Alignment>(operand[0]);
            break;
        case kLeftIndent: change.left_indent = word_of(operand); break;
        case kRightIndent: change.right_indent = word_of(operand); break;
        case kFirstLineIndent: change.first_line_indent = word_of(operand); break;
        case kSpaceBefore: change.space_before = static_cast<std::uint16_t>(word_of(operand)); break;
        case kSpaceAfter: change.space_after = static_cast<std::uint16_t>(word_of(operand)); break;
        default: break;
        }
    });
    change.keep_within_page();
}

Grpprl character_sprms(const CharacterChange& change, FontNumbers& fonts) {
    Grpprl out;
    if (change.bold) out.insert(out.end(), {kBold, static_cast<std::uint8_t>(*change.bold)});
    if (change.italic) out.insert(out.end(), {kItalic, static_cast<std::uint8_t>(*change.italic)});
    if (change.font) put_word(out, kFont, fonts.number_of(*change.font));
    if (change.underline) out.insert(out.end(), {kUnderline, static_cast<std::uint8_t>(*change.underline)});
    if (change.half_points) put_word(out, kHalfPoints, *change.half_points);
    return out;
}

Grpprl paragraph_sprms(const ParagraphChange& change) {
    Grpprl out;
    if (change.alignment) out.insert(out.end(), {kAlignment, static_cast<std::uint8_t>(*change.alignment)});
    if (change.right_indent) put_word(out, kRightIndent, *change.right_indent);
    if (change.left_indent) put_word(out, kLeftIndent, *change.left_indent);
    if (change.first_line_indent) put_word(out, kFirstLineIndent, *change.first_line_indent);
    if (change.space_before) put_word(out, kSpaceBefore, *change.space_before);
    if (change.space_after) put_word(out, kSpaceAfter, *change.space_after);
    return out;
}

}  // namespace winword::formats
