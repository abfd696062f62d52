/*
 * Checks, converts and matches single path components by DOS rules, without touching the host.
 * Validation and matching both cut a name at its first dot and treat base and extension apart.
 * Case conversion covers ASCII letters only and does not depend on the locale.
 */
#include "dos_names.h"

#include <algorithm>
#include <cstring>

namespace plat::dos {

namespace {

// Characters DOS refuses in a name besides the control characters.
constexpr std::string_view kRefusedCharacters = "\"+,/:;<=>[\\]| ";
constexpr std::string_view kWildcardCharacters = "*?";

bool valid_part(std::string_view part, Wildcards wildcards) {
    return std::all_of(part.begin(), part.end(), [&](char c) {
        // Without the cast, bytes above 127 would be negative where char is signed and be refused
        // as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == '.') return false;
        if (kRefusedCharacters.find(c) != std::string_view::npos) return false;
        return wildcards == Wildcards::Allowed || kWildcardCharacters.find(c) == std::string_view::npos;
    });
}

struct Parts {
    std::string_view base;
    std::string_view extension;
};

Parts split(std::string_view name) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool part_matches(std::string_view part, std::string_view pattern) {
    std::size_t i = 0;
    for (char p : pattern) {
        // Whatever follows the star in this part of the pattern is ignored, so "*X" matches as "*"
        // does.
        if (p == '*') return true;
        if (p == '?') {
            if (i < part.size()) ++i;
            continue;
        }
        if (i >= part.size() || upper_char(part[i]) != upper_char(p)) return false;
        ++i;
    }
    return i == part.size();
}

}  // namespace

char upper_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper_char);
    return result;
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper_char(x) == upper_char(y); });
}

bool valid_name(std::string_view name, Wildcards wildcards) {
    if (name.empty() || name == "." || name == "..") return false;
    // split() cuts at the first dot only, so a second one is ruled out here; "A.B.C" is no name.
    if (std::count(name.begin(), name.end(), '.') > 1) return false;
    const Parts parts = split(name);
    if (parts.base.empty()) return false;
    return valid_part(parts.base, wildcards) && valid_part(parts.extension, wildcards);
}

bool short_name(std::string_view name) {
    constexpr std::size_t kBaseLength = 8;
    constexpr std::size_t kExtensionLength = 3;
    if (!valid_name(name)) return false;
    const Parts parts = split(name);
    return parts.base.size() <= kBaseLength && parts.extension.size() <= kExtensionLength;
}

bool matches_pattern(std::string_view name, std::string_view pattern) {
    // "README" has an empty extension, which "*.*" matches because its second star accepts an
    // empty part. "*" alone has an empty extension too and so does not match "README.TXT".
    const Parts n = split(name);
    const Parts p = split(pattern);
    return part_matches(n.base, p.base) && part_matches(n.extension, p.extension);
}

}  // namespace plat::dos
