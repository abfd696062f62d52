/*
 * Builds a table that gives, for each byte of code page 1252, its two cases, its letter class and
 * the elements it sorts by. build_table first lets every code stand for itself, then overwrites
 * the letters from the constant lists, so that order must stay. The table is built once and
 * afterwards only read, through ansi_char.
 */
#include "ansi_chars.h"

namespace plat::strings {

namespace {

// Accents, in the order in which they sort after the plain letter.
enum Accent : BYTE {
    kNone,
    kAcute,
    kGrave,
    kCircumflex,
    kDiaeresis,
    kTilde,
    kRing,
    kCedilla,
    kStroke,
    kCaron,
    kHook,
    kOrdinal,
    kLigature,
};

struct Letter {
    BYTE code;
    char base;  // upper-case base letter; 0 for a letter that sorts as itself
    Accent accent;
    char second = 0;  // second letter of a ligature
};

// The letters of code page 1252 beyond ASCII, upper case in 0xC0..0xDE and
// lower case 0x20 above them, plus the few elsewhere.
constexpr Letter kAccentedUpper[] = {
    {0xC0, 'A', kGrave},  {0xC1, 'A', kAcute},      {0xC2, 'A', kCircumflex}, {0xC3, 'A', kTilde},
    {0xC4, 'A', kDiaeresis}, {0xC5, 'A', kRing},    {0xC6, 'A', kLigature, 'E'}, {0xC7, 'C', kCedilla},
    {0xC8, 'E', kGrave},  {0xC9, 'E', kAcute},      {0xCA, 'E', kCircumflex}, {0xCB, 'E', kDiaeresis},
    {0xCC, 'I', kGrave},  {0xCD, 'I', kAcute},      {0xCE, 'I', kCircumflex}, {0xCF, 'I', kDiaeresis},
    {0xD0, 'D', kStroke}, {0xD1, 'N', kTilde},      {0xD2, 'O', kGrave},      {0xD3, 'O', kAcute},
    {0xD4, 'O', kCircumflex}, {0xD5, 'O', kTilde},  {0xD6, 'O', kDiaeresis},  {0xD8, 'O', kStroke},
    {0xD9, 'U', kGrave},  {0xDA, 'U', kAcute},      {0xDB, 'U', kCircumflex}, {0xDC, 'U', kDiaeresis},
    {0xDD, 'Y', kAcute},  {0xDE, 0, kNone},
};
// 0xC9 pairs with 0xE9, and 'A' with 'a' in the same way. 0xD7 is missing from the list above
// because it and 0xF7 are signs, not letters.
constexpr BYTE kLatinCaseDistance = 0x20;

struct CasePair {
    BYTE upper;
    BYTE lower;
    char base;
    Accent accent;
    char second = 0;
};
// Pairs at other distances: 0x8A and 0x9A are 0x10 apart, 0x9F and 0xFF are 0x60 apart.
constexpr CasePair kOtherPairs[] = {
    {0x8A, 0x9A, 'S', kCaron},
    {0x8C, 0x9C, 'O', kLigature, 'E'},
    {0x8E, 0x9E, 'Z', kCaron},
    {0x9F, 0xFF, 'Y', kDiaeresis},
};

// Letters of a single case.
constexpr Letter kLowerOnly[] = {{0x83, 'F', kHook}, {0xB5, 0, kNone}, {0xDF, 'S', kLigature, 'S'}};
constexpr Letter kCaseless[] = {{0xAA, 'A', kOrdinal}, {0xBA, 'O', kOrdinal}};

void set_sorting(AnsiChar& info, char base, Accent accent, char second, bool lower) {
    const BYTE lower_case = lower ? 1 : 0;
    // With no base letter the upper-case code is used, so info.upper must be set before this call.
    // That gives 'a' and 'A' the same primary value, and only the last element field tells them
    // apart.
    const BYTE primary = base != 0 ? static_cast<BYTE>(base) : info.upper;
    info.elements[0] = {primary, accent, lower_case};
    info.element_count = 1;
    // A ligature sorts as two letters: 0xC6 becomes A then E, both marked with the accent
    // kLigature.
    if (second != 0) {
        info.elements[1] = {static_cast<BYTE>(second), accent, lower_case};
        info.element_count = 2;
    }
}

void set_pair(std::array<AnsiChar, 256>& table, BYTE upper, BYTE lower, char base, Accent accent, char second) {
    for (BYTE code : {upper, lower}) {
        // Both codes get the same upper and lower values, so converting a letter already in the
        // wanted case leaves it unchanged.
        AnsiChar& info = table[code];
        info.upper = upper;
        info.lower = lower;
        info.alpha = true;
        info.is_upper = code == upper;
        info.is_lower = code == lower;
        set_sorting(info, base, accent, second, code == lower);
    }
}

// upper and lower keep the code itself from build_table, so case conversion leaves such letters
// alone: 0xDF stays 0xDF.
void set_single(std::array<AnsiChar, 256>& table, const Letter& letter, bool lower) {
    AnsiChar& info = table[letter.code];
    info.alpha = true;
    info.is_lower = lower;
    set_sorting(info, letter.base, letter.accent, letter.second, lower);
}

std::array<AnsiChar, 256> build_table() {
    std::array<AnsiChar, 256> table;
    for (int code = 0; code < 256; ++code) {
        AnsiChar& info = table[code];
        info.upper = info.lower = static_cast<BYTE>(code);
        info.elements[0] = {static_cast<BYTE>(code), kNone, 0};
    }
    // Base 0 makes set_sorting take the upper-case code as the primary value.
    for (char c = 'A'; c <= 'Z'; ++c)
        set_pair(table, static_cast<BYTE>(c), static_cast<BYTE>(c + kLatinCaseDistance), 0, kNone, 0);
    for (const Letter& letter : kAccentedUpper)
        set_pair(table, letter.code, static_cast<BYTE>(letter.code + kLatinCaseDistance), letter.base, letter.accent,
                 letter.second);
    for (const CasePair& pair : kOtherPairs) set_pair(table, pair.upper, pair.lower, pair.base, pair.accent, pair.second);
    for (const Letter& letter : kLowerOnly) set_single(table, letter, true);
    for (const Letter& letter : kCaseless) set_single(table, letter, false);
    return table;
}

}  // namespace

const AnsiChar& ansi_char(BYTE c) {
    // Built on the first call; the language makes this initialisation happen once even with
    // several threads. A BYTE index cannot pass the 256 entries.
    static const std::array<AnsiChar, 256> table = build_table();
    return table[c];
}

}  // namespace plat::strings
