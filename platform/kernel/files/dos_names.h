// Names as DOS sees them: the characters a name may hold, upper case, and
// the matching of names against wildcard patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace plat::dos {

// ASCII upper case; bytes above 127 are left alone.
char upper_char(char c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

enum class Wildcards { Refused, Allowed };

// Whether `name` is one path component DOS would accept: a base name and at
// most one extension after a dot, neither holding characters DOS refuses.
// Names longer than 8.3 are kept whole instead of being cut, so that two
// different long names never fold onto one file. "." and ".." are not names.
bool valid_name(std::string_view name, Wildcards wildcards = Wildcards::Refused);

// A valid name that also fits 8.3: at most eight characters and three of
// extension, the names a directory search reports.
bool short_name(std::string_view name);

// DOS pattern matching: base and extension are matched apart; `*` stands
// for the rest of its part, `?` for one character or none at the end of its
// part. A pattern without a dot matches only names without an extension.
bool matches_pattern(std::string_view name, std::string_view pattern);

}  // namespace plat::dos
