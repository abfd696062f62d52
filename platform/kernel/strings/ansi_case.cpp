// Case conversion and character classes of the Windows character set.
#include <cstdint>

#include "ansi_chars.h"
#include "win16/kernel/strings.h"

namespace {

using plat::strings::ansi_char;

// Pointers below this value carry a single character, as a far pointer
// with a zero selector did.
constexpr std::uintptr_t kSingleCharacterLimit = 0x10000;

// Text is converted in place up to its zero, so it must be writable. A value below the limit is
// never dereferenced, null included: its low byte is the character, and 0x61 comes back from
// AnsiUpper as 0x41.
template <char (*Convert)(char)>
LPSTR convert_string(LPSTR text) {
    const auto value = reinterpret_cast<std::uintptr_t>(text);
    if (value < kSingleCharacterLimit) {
        // Without the BYTE cast, codes from 0x80 up could be sign-extended into a huge pointer
        // value.
        const auto converted = static_cast<BYTE>(Convert(static_cast<char>(value & 0xFF)));
        return reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(converted));
    }
    for (char* c = text; *c != '\0'; ++c) *c = Convert(*c);
    return text;
}

// The length alone ends the loop, so zero bytes inside the buffer do not stop it.
template <char (*Convert)(char)>
UINT convert_buffer(LPSTR text, UINT length) {
    if (text == nullptr) return 0;
    for (UINT i = 0; i < length; ++i) text[i] = Convert(text[i]);
    return length;
}

}  // namespace

LPSTR AnsiUpper(LPSTR text) { return convert_string<plat::strings::to_upper>(text); }
LPSTR AnsiLower(LPSTR text) { return convert_string<plat::strings::to_lower>(text); }
char AnsiUpper(char c) { return plat::strings::to_upper(c); }
char AnsiLower(char c) { return plat::strings::to_lower(c); }

UINT AnsiUpperBuff(LPSTR text, UINT length) { return convert_buffer<plat::strings::to_upper>(text, length); }
UINT AnsiLowerBuff(LPSTR text, UINT length) { return convert_buffer<plat::strings::to_lower>(text, length); }

BOOL IsCharAlpha(char c) { return ansi_char(static_cast<BYTE>(c)).alpha ? TRUE : FALSE; }
BOOL IsCharAlphaNumeric(char c) { return IsCharAlpha(c) || (c >= '0' && c <= '9') ? TRUE : FALSE; }
// A letter without case, such as 0xAA, is alphabetic but neither upper nor lower.
BOOL IsCharUpper(char c) { return ansi_char(static_cast<BYTE>(c)).is_upper ? TRUE : FALSE; }
BOOL IsCharLower(char c) { return ansi_char(static_cast<BYTE>(c)).is_lower ? TRUE : FALSE; }

LPSTR AnsiNext(LPCSTR current) {
    // At the closing zero the pointer stays put, so repeated calls never run off the text.
    if (current == nullptr) return nullptr;
    return const_cast<LPSTR>(*current == '\0' ? current : current + 1);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current) {
    if (start == nullptr || current == nullptr) return const_cast<LPSTR>(current);
    // The result never falls before start.
    return const_cast<LPSTR>(current <= start ? start : current - 1);
}
