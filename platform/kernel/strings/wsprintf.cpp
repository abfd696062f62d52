// wsprintf: the formatting of the 16-bit system, bounded by its output
// limit, with the conversions documented in the header.
#include <cstdint>
#include <cstring>
#include <string>

#include "format_output.h"
#include "win16/kernel/strings.h"

namespace {

using plat::strings::FormatOutput;

// Stands in for a null %s argument. It is cut and padded like other text, so "%.3s" gives "(nu".
constexpr const char* kNullString = "(null)";

struct Conversion {
    bool left_align = false;
    bool zero_pad = false;
    bool alternate = false;
    int width = 0;
    int precision = -1;  // none
    bool long_size = false;
    char type = '\0';
};

// Reads decimal digits and leaves `at` on the first character that is not one. Without digits the
// result is 0, so "%.d" means precision 0, not "no precision".
int read_number(const char*& at) {
    int value = 0;
    // Wider fields than the output could ever hold mean nothing more.
    constexpr int kLargestField = 100000;
    while (*at >= '0' && *at <= '9') {
        // The value stops growing once it reaches the limit, so it never exceeds 999999 and cannot
        // overflow. Later digits are still skipped, or they would be taken for the conversion
        // type.
        if (value < kLargestField) value = value * 10 + (*at - '0');
        ++at;
    }
    return value;
}

// Reads one conversion after its '%'; `at` moves past it.
Conversion parse_conversion(const char*& at) {
    Conversion conversion;
    // Flags may come in any order and may repeat. A '0' counts as a flag only here, before the
    // width: "%010d" sets zero_pad and then reads width 10.
    for (;; ++at) {
        if (*at == '-') conversion.left_align = true;
        else if (*at == '0') conversion.zero_pad = true;
        else if (*at == '#') conversion.alternate = true;
        else break;
    }
    conversion.width = read_number(at);
    if (*at == '.') {
        ++at;
        conversion.precision = read_number(at);
    }
    if (*at == 'l' || *at == 'L') {
        conversion.long_size = true;
        ++at;
    }
    conversion.type = *at;
    // When the format ends inside a conversion, `at` stays on the terminating zero so that the
    // loop in wvsprintf stops there.
    if (*at != '\0') ++at;
    return conversion;
}

void put_padded(FormatOutput& out, const Conversion& conversion, const char* text, std::size_t length) {
    // Text longer than the width makes this negative, and repeat() then writes nothing; the width
    // never cuts text.
    const int padding = conversion.width - static_cast<int>(length);
    if (!conversion.left_align) out.repeat(' ', padding);
    out.put(text, length);
    if (conversion.left_align) out.repeat(' ', padding);
}

// Digits come out lowest first, so each is inserted at the front. The do-while runs once even for
// 0, which gives "0" and not an empty text.
std::string digits_of(std::uint32_t magnitude, unsigned base, bool upper_case) {
    const char* digits = upper_case ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[magnitude % base]);
        magnitude /= base;
    } while (magnitude != 0);
    return text;
}

// Lays out sign or 0x prefix, zeros and digits within the width. For example "%#06x" with 255 has
// digits "ff" and prefix "0x", so two zeros go between them: "0x00ff". "%5.3d" with -7 gives
// digits "007", prefix "-" and one leading space: " -007".
void put_number(FormatOutput& out, const Conversion& conversion, std::uint32_t magnitude, bool negative) {
    const bool hexadecimal = conversion.type == 'x' || conversion.type == 'X';
    std::string digits = digits_of(magnitude, hexadecimal ? 16 : 10, conversion.type == 'X');
    // As in C, a zero printed with precision 0 has no digits at all; only the padding remains.
    if (conversion.precision == 0 && magnitude == 0) digits.clear();
    if (conversion.precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<std::size_t>(conversion.precision) - digits.size(), '0');

    std::string prefix;
    if (negative) prefix = "-";
    if (hexadecimal && conversion.alternate && magnitude != 0) prefix = conversion.type == 'X' ? "0X" : "0x";

    const int padding = conversion.width - static_cast<int>(prefix.size() + digits.size());
    // A precision or left alignment overrides the 0 flag, and the padding is then spaces.
    const bool zeros = conversion.zero_pad && !conversion.left_align && conversion.precision < 0;
    if (!conversion.left_align && !zeros) out.repeat(' ', padding);
    out.put(prefix.data(), prefix.size());
    if (zeros) out.repeat('0', padding);
    out.put(digits.data(), digits.size());
    if (conversion.left_align) out.repeat(' ', padding);
}

void put_signed(FormatOutput& out, const Conversion& conversion, va_list& arguments) {
    // A long argument is used as the API's 32-bit LONG.
    const std::int64_t value = conversion.long_size ? static_cast<LONG>(va_arg(arguments, long))
                                                    : va_arg(arguments, int);
    const bool negative = value < 0;
    // The value is held in 64 bits so that the lowest 32-bit number can be negated: -2147483648
    // becomes 2147483648, which still fits the unsigned magnitude.
    put_number(out, conversion, static_cast<std::uint32_t>(negative ? -value : value), negative);
}

void put_unsigned(FormatOutput& out, const Conversion& conversion, va_list& arguments) {
    const std::uint32_t value = conversion.long_size ? static_cast<DWORD>(va_arg(arguments, unsigned long))
                                                     : va_arg(arguments, unsigned int);
    put_number(out, conversion, value, false);
}

void put_string(FormatOutput& out, const Conversion& conversion, va_list& arguments) {
    const char* text = va_arg(arguments, const char*);
    if (text == nullptr) text = kNullString;
    // With a precision, no more than that many characters are read, so the text need not be
    // terminated within them.
    const std::size_t length = conversion.precision < 0 ? std::strlen(text)
                                                        : strnlen(text, static_cast<std::size_t>(conversion.precision));
    put_padded(out, conversion, text, length);
}

void put_character(FormatOutput& out, const Conversion& conversion, va_list& arguments) {
    const char c = static_cast<char>(va_arg(arguments, int));
    // A zero character would end the text early; it is left out.
    put_padded(out, conversion, &c, c == '\0' ? 0 : 1);
}

// The argument list is passed by reference, so each conversion that takes an argument leaves the
// list at the next one. Unknown types print their own letter and take none.
void put_conversion(FormatOutput& out, const Conversion& conversion, va_list& arguments) {
    switch (conversion.type) {
    case 'd':
    case 'i': return put_signed(out, conversion, arguments);
    case 'u':
    case 'x':
    case 'X': return put_unsigned(out, conversion, arguments);
    case 's': return put_string(out, conversion, arguments);
    case 'c': return put_character(out, conversion, arguments);
    case '\0': return;
    default: return out.put(conversion.type);  // '%%' and unknown conversions
    }
}

}  // namespace

int wvsprintf(LPSTR output, LPCSTR format, va_list arguments) {
    if (output == nullptr) return 0;
    FormatOutput out(output, kWsprintfLimit);
    if (format == nullptr) return out.finish();
    va_list remaining;
    // Where va_list is an array type, a parameter of that type is really a pointer and could not
    // bind to the va_list& of the helpers; the copy can.
    va_copy(remaining, arguments);
    for (const char* at = format; *at != '\0';) {
        if (*at != '%') {
            out.put(*at++);
            continue;
        }
        ++at;
        put_conversion(out, parse_conversion(at), remaining);
    }
    va_end(remaining);
    // The length counts only the characters kept, so it is at most kWsprintfLimit - 1.
    return out.finish();
}

int wsprintf(LPSTR output, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintf(output, format, arguments);
    va_end(arguments);
    return length;
}
