/*
 * Trims, compares and unquotes the text of settings lines. The trimming and unquoting return views
 * into the caller's bytes, so a result lives only as long as that text.
 */
#include "ini_text.h"

#include "../strings/ansi_chars.h"

namespace plat::profile {

// A carriage return left inside a line (a lone CR) counts as a blank too.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool names_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (strings::to_upper(a[i]) != strings::to_upper(b[i])) return false;
    return true;
}

std::string_view strip_quotes(std::string_view value) {
    // The length check keeps a lone quote as it is, since it would otherwise match itself as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace plat::profile
