// Strings and numbers: Left$, Mid$, InStr, Str$, Val, Chr$, Int, Rnd, ...
// Positions in strings count from 1.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "macro/builtins.h"
#include "macro/macro_error.h"
#include "macro/runtime.h"

namespace winword::macro {

namespace {

using Arguments = std::span<Value>;

// Throws and never returns, so callers use it as a guard and go on without an else.
[[noreturn]] void fail(int number, std::string message) { throw make_error(number, 0, std::move(message)); }

// A result of at least 1 lets mid and instr subtract 1 and cast to an unsigned size without
// wrapping round to a huge offset.
std::int32_t position_argument(const Value& value) {
    const std::int32_t position = integer_argument(value);
    if (position < 1) fail(kIllegalCall, "Positions in a string count from 1.");
    return position;
}

Value left(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    // substr stops at the end of the text by itself, so Left$("abc", 10) gives "abc".
    return Value::of(text.substr(0, static_cast<std::size_t>(count_argument(a[1]))));
}

Value right(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    // The count is capped first because size minus a larger count would wrap round. Right$("abc",
    // 10) takes 3 and gives the whole text.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(count_argument(a[1])), text.size());
    return Value::of(text.substr(text.size() - count));
}

Value mid(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    const auto start = static_cast<std::size_t>(position_argument(a[1]));
    // Without a third argument npos asks for the rest of the text.
    const std::size_t count = a.size() > 2 ? static_cast<std::size_t>(count_argument(a[2])) : std::string::npos;
    // substr throws when it starts past the end, so such a start gives an empty string here.
    // Mid$("abc", 3) still gives "c", Mid$("abc", 4) gives "".
    if (start > text.size()) return Value::of(std::string());
    return Value::of(text.substr(start - 1, count));
}

Value length(Runtime&, Arguments a) { return Value::of(static_cast<double>(text_argument(a[0]).size())); }

// InStr([start,] text, sought): where `sought` first begins, 0 when nowhere.
Value instr(Runtime&, Arguments a) {
    std::size_t start = 1;
    std::size_t first = 0;
    // The optional start comes first, not last, so with three arguments both texts move up one
    // place and `first` follows them.
    if (a.size() == 3) {
        start = static_cast<std::size_t>(position_argument(a[0]));
        first = 1;
    }
    const std::string& text = text_argument(a[first]);
    const std::string& sought = text_argument(a[first + 1]);
    // One place past the end is still allowed, since an empty `sought` is found there: InStr(4,
    // "abc", "") gives 4, InStr(5, "abc", "") gives 0.
    if (start > text.size() + 1) return Value::of(0);
    const std::size_t found = text.find(sought, start - 1);
    return Value::of(found == std::string::npos ? 0 : static_cast<double>(found + 1));
}

std::string mapped(std::string text, int (*map)(int)) {
    for (char& c : text) {
        // tolower and toupper need a non-negative code, hence the unsigned char. Bytes from 128 up
        // pass through unchanged.
        const auto code = static_cast<unsigned char>(c);
        if (code < 128) c = static_cast<char>(map(code));
    }
    return text;
}

Value lowercase(Runtime&, Arguments a) { return Value::of(mapped(text_argument(a[0]), ::tolower)); }
Value uppercase(Runtime&, Arguments a) { return Value::of(mapped(text_argument(a[0]), ::toupper)); }

Value left_trimmed(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    const std::size_t first = text.find_first_not_of(' ');
    // A text of nothing but spaces has no first character to keep, and substr(npos) would throw.
    // Tabs are not trimmed.
    return Value::of(first == std::string::npos ? std::string() : text.substr(first));
}

Value right_trimmed(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    const std::size_t last = text.find_last_not_of(' ');
    return Value::of(last == std::string::npos ? std::string() : text.substr(0, last + 1));
}

// A number as Str$ gives it: a leading space where a minus would stand.
Value number_text(Runtime&, Arguments a) {
    const double value = number_argument(a[0]);
    const std::string text = format_number(value);
    // Str$(5) gives " 5" and Str$(-5) gives "-5". Minus zero is not below 0, so it gets the space
    // too.
    return Value::of(value < 0 ? text : " " + text);
}

// Val: the number a text begins with (after blanks), 0 when there is none.
Value text_value(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const std::string rest = text.substr(at);
    // The size test asks for at least one character after the prefix; a bare "&H" falls through to
    // the decimal reading and gives 0.
    if (rest.size() > 2 && rest[0] == '&' && (rest[1] == 'h' || rest[1] == 'H')) {
        // At most eight characters are read, and the casts make the top one of 32 bits a sign:
        // &H10 gives 16, &HFFFFFFFF gives -1.
        const auto bits = std::strtoul(rest.substr(2, 8).c_str(), nullptr, 16);
        return Value::of(static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
    }
    // Only what a decimal number may hold, so strtod reads no "inf" or hex.
    std::size_t end = 0;
    if (end < rest.size() && (rest[end] == '+' || rest[end] == '-')) ++end;
    while (end < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[end])) || rest[end] == '.')) ++end;
    // An exponent counts only if a digit follows it. "1.5e3x" gives 1500, while "3eggs" ends
    // before the e and gives 3.
    if (end < rest.size() && (rest[end] == 'e' || rest[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < rest.size() && (rest[exponent] == '+' || rest[exponent] == '-')) ++exponent;
        if (exponent < rest.size() && std::isdigit(static_cast<unsigned char>(rest[exponent]))) {
            end = exponent;
            while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        }
    }
    // strtod settles what the scan let through: "1.2.3" stops at the second point and gives 1.2,
    // and an empty string or a lone sign gives 0.
    const double value = std::strtod(rest.substr(0, end).c_str(), nullptr);
    // An exponent too large for a double, as in "1e999", comes back infinite and becomes 0.
    return Value::of(std::isfinite(value) ? value : 0);
}

// Keeps the casts to char in character and repeated within one byte; without the check 256 would
// turn into code 0.
std::int32_t character_code(const Value& value) {
    const std::int32_t code = integer_argument(value);
    if (code < 0 || code > 255) fail(kIllegalCall, "A character code runs from 0 to 255.");
    return code;
}

Value character(Runtime&, Arguments a) { return Value::of(std::string(1, static_cast<char>(character_code(a[0])))); }

Value code_of(Runtime&, Arguments a) {
    const std::string& text = text_argument(a[0]);
    if (text.empty()) fail(kIllegalCall, "Asc needs a string of at least one character.");
    // Through unsigned char, codes above 127 stay positive even where char is signed:
    // Asc(Chr$(200)) gives 200.
    return Value::of(static_cast<unsigned char>(text[0]));
}

// String$(count, character or its code).
Value repeated(Runtime&, Arguments a) {
    const auto count = static_cast<std::size_t>(count_argument(a[0]));
    // Checked before the string is built, so an oversized count allocates nothing.
    if (count > kLongestString) fail(kStringTooLong, "The string is too long.");
    char c = 0;
    // A string gives its first character, a number is taken as a code: String$(3, "ab") gives
    // "aaa", String$(3, 65) gives "AAA".
    if (a[1].is_string) {
        if (a[1].text.empty()) fail(kIllegalCall, "String$ needs a character to repeat.");
        c = a[1].text[0];
    } else {
        c = static_cast<char>(character_code(a[1]));
    }
    return Value::of(std::string(count, c));
}

// Rounds down, not towards zero: Int(-2.5) gives -3.
Value integer_part(Runtime&, Arguments a) { return Value::of(std::floor(number_argument(a[0]))); }
Value absolute(Runtime&, Arguments a) { return Value::of(std::fabs(number_argument(a[0]))); }
// The table accepts an argument for Rnd, but it has no effect on the result.
Value random_number(Runtime& runtime, Arguments) { return Value::of(runtime.random()); }

// The functions index their arguments without checking how many there are, so the counts in a row
// must fit what its function reads. Mid$ and InStr look at a.size() because their last count is
// larger than their first.
constexpr Builtin kTextBuiltins[] = {
    {"Left$", ResultKind::String, 2, 2, "SN", left},
    {"Right$", ResultKind::String, 2, 2, "SN", right},
    {"Mid$", ResultKind::String, 2, 3, "SN", mid},
    {"Len", ResultKind::Number, 1, 1, "S", length},
    {"InStr", ResultKind::Number, 2, 3, "EES", instr},
    {"LCase$", ResultKind::String, 1, 1, "S", lowercase},
    {"UCase$", ResultKind::String, 1, 1, "S", uppercase},
    {"LTrim$", ResultKind::String, 1, 1, "S", left_trimmed},
    {"RTrim$", ResultKind::String, 1, 1, "S", right_trimmed},
    {"Str$", ResultKind::String, 1, 1, "N", number_text},
    {"Val", ResultKind::Number, 1, 1, "S", text_value},
    {"Chr$", ResultKind::String, 1, 1, "N", character},
    {"Asc", ResultKind::Number, 1, 1, "S", code_of},
    {"String$", ResultKind::String, 2, 2, "NE", repeated},
    {"Int", ResultKind::Number, 1, 1, "N", integer_part},
    {"Abs", ResultKind::Number, 1, 1, "N", absolute},
    {"Rnd", ResultKind::Number, 0, 1, "N", random_number},
};

}  // namespace

std::span<const Builtin> text_builtins() { return kTextBuiltins; }

}  // namespace winword::macro
