#include "ini_text.h"

namespace plat::profile {

namespace {
constexpr unsigned char kLatinCapitalFirst = 0xC0;  // A with grave
constexpr unsigned char kLatinCapitalLast = 0xDE;   // thorn
constexpr unsigned char kMultiplicationSign = 0xD7; // has no small letter
constexpr int kSmallLetterOffset = 0x20;
}  // namespace

// A carriage return left inside a line (a lone CR) counts as a blank too.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

char fold_case(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - kSmallLetterOffset);
    if (byte >= kLatinCapitalFirst + kSmallLetterOffset && byte <= kLatinCapitalLast + kSmallLetterOffset &&
        byte != kMultiplicationSign + kSmallLetterOffset)
        return static_cast<char>(byte - kSmallLetterOffset);
    return c;
}

bool names_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold_case(a[i]) != fold_case(b[i])) return false;
    return true;
}

std::string_view strip_quotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace plat::profile
