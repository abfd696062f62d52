// The names of keys in scripts, and the keys that type characters on a US
// keyboard, with their virtual keys and scan codes.
#include <algorithm>
#include <cctype>
#include <string>

#include "script.h"

namespace velm::desktop {

namespace {

// `name` has to be lower case, since plain_key lowers the script's text before comparing.
// `extended` tells the cursor block from the numeric pad, where both share a scan code: home and
// the pad's 7 are both 71.
struct NamedKey {
    const char* name;
    BYTE virtual_key;
    BYTE scan_code;
    bool extended;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", 0x0D, 28, false},    {"return", 0x0D, 28, false},    {"tab", 0x09, 15, false},
    {"escape", 0x1B, 1, false},    {"esc", 0x1B, 1, false},        {"backspace", 0x08, 14, false},
    {"space", 0x20, 57, false},    {"delete", 0x2E, 83, true},     {"insert", 0x2D, 82, true},
    {"home", 0x24, 71, true},      {"end", 0x23, 79, true},        {"pageup", 0x21, 73, true},
    {"pagedown", 0x22, 81, true},  {"left", 0x25, 75, true},       {"right", 0x27, 77, true},
    {"up", 0x26, 72, true},        {"down", 0x28, 80, true},       {"f1", 0x70, 59, false},
    {"f2", 0x71, 60, false},       {"f3", 0x72, 61, false},        {"f4", 0x73, 62, false},
    {"f5", 0x74, 63, false},       {"f6", 0x75, 64, false},        {"f7", 0x76, 65, false},
    {"f8", 0x77, 66, false},       {"f9", 0x78, 67, false},        {"f10", 0x79, 68, false},
    {"f11", 0x7A, 87, false},      {"f12", 0x7B, 88, false},
};

// Scan codes of the letter keys A to Z, and of the digit keys 0 to 9.
constexpr BYTE kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Indexed by the digit's value, not by its place on the keyboard, where 0 comes after 9.
constexpr BYTE kDigitScanCodes[10] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// A character's position is the digit whose key types it with shift: '@' is at 2, so it is shift
// and 2.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct PunctuationKey {
    char plain;
    char shifted;
    BYTE virtual_key;
    BYTE scan_code;
};

constexpr PunctuationKey kPunctuation[] = {
    {'-', '_', 0xBD, 12}, {'=', '+', 0xBB, 13}, {'[', '{', 0xDB, 26}, {']', '}', 0xDD, 27},
    {';', ':', 0xBA, 39}, {'\'', '"', 0xDE, 40}, {'`', '~', 0xC0, 41}, {'\\', '|', 0xDC, 43},
    {',', '<', 0xBC, 51}, {'.', '>', 0xBE, 52}, {'/', '?', 0xBF, 53},
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A key without modifiers: a named key, a letter or a digit.
std::optional<KeyStroke> plain_key(std::string_view name) {
    const std::string wanted = lower(name);
    for (const NamedKey& key : kNamedKeys)
        if (wanted == key.name) return KeyStroke{key.virtual_key, key.scan_code, key.extended};
    // The table's names are all longer than one character, so single letters and digits end up
    // here. key_of_character knows every ASCII letter and digit, which is what allows the
    // dereference. Punctuation is not accepted as a key name.
    if (wanted.size() == 1 && std::isalnum(static_cast<unsigned char>(wanted[0]))) {
        KeyStroke key = *key_of_character(wanted[0]);
        key.shift = false;
        return key;
    }
    return std::nullopt;
}

}  // namespace

// Peels modifiers off the front, one per '+', and looks up what is left as the key.
// "Ctrl+Shift+F4" sets control, then shift, and leaves "F4", which gives virtual key 0x73 and scan
// code 62. An unknown modifier refuses the whole name.
std::optional<KeyStroke> key_of_name(std::string_view name) {
    KeyStroke modifiers;
    // A '+' at the very end is not a separator, so the name never becomes empty; "ctrl+" stays
    // whole and is then refused as an unknown key.
    for (std::size_t plus; (plus = name.find('+')) != std::string_view::npos && plus + 1 < name.size();) {
        const std::string modifier = lower(name.substr(0, plus));
        if (modifier == "ctrl" || modifier == "control") modifiers.control = true;
        else if (modifier == "alt") modifiers.alt = true;
        else if (modifier == "shift") modifiers.shift = true;
        else return std::nullopt;
        name.remove_prefix(plus + 1);
    }
    std::optional<KeyStroke> key = plain_key(name);
    if (!key) return std::nullopt;
    // Shift comes from the written modifiers alone: "a" and "A" name the same unshifted key.
    key->shift = modifiers.shift;
    key->control = modifiers.control;
    key->alt = modifiers.alt;
    return key;
}

// Both cases of a letter share the virtual key, which is the capital's code: 'a' and 'A' give 0x41
// and scan code 30, and only shift differs.
std::optional<KeyStroke> key_of_character(char character) {
    const unsigned char c = static_cast<unsigned char>(character);
    if (c >= 'a' && c <= 'z') return KeyStroke{static_cast<BYTE>(c - 'a' + 'A'), kLetterScanCodes[c - 'a']};
    if (c >= 'A' && c <= 'Z') {
        KeyStroke key{c, kLetterScanCodes[c - 'A']};
        key.shift = true;
        return key;
    }
    if (c >= '0' && c <= '9') return KeyStroke{c, kDigitScanCodes[c - '0']};
    if (c == ' ') return KeyStroke{0x20, 57};
    // '%' is found at 5 and gives the key '5', scan code 6, with shift. The loop stops at 9, so
    // the string's closing null never matches.
    for (int digit = 0; digit < 10; ++digit) {
        if (kShiftedDigits[digit] != character) continue;
        KeyStroke key{static_cast<BYTE>('0' + digit), kDigitScanCodes[digit]};
        key.shift = true;
        return key;
    }
    for (const PunctuationKey& punctuation : kPunctuation) {
        if (character != punctuation.plain && character != punctuation.shifted) continue;
        KeyStroke key{punctuation.virtual_key, punctuation.scan_code};
        key.shift = character == punctuation.shifted;
        return key;
    }
    // Characters outside the tables, such as a newline, have no key.
    return std::nullopt;
}

}  // namespace velm::desktop
