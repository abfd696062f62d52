// The filter text of the record: pairs of a description and a pattern
// ("Text Files (*.TXT)\0*.TXT\0...\0\0"). The type list keeps, as each
// entry's data, where its pattern starts in that text, so that a hook that
// rewrites the text and the list together is followed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace plat::commdlg {

// Longer filter texts are read only this far.
inline constexpr std::size_t kMaxFilterText = 0x10000;
// The entry data of the custom filter in the type list.
inline constexpr LPARAM kCustomFilterData = -1;

struct FilterEntry {
    std::string description;
    std::string pattern;
    std::size_t pattern_offset = 0;  // in the filter text
};

// The pairs in order; a pair without a description or pattern ends the list.
std::vector<FilterEntry> parse_filters(LPCSTR filter);
// The pattern that starts at `offset` of the filter text; empty when no pattern does.
std::optional<std::string> pattern_at(LPCSTR filter, LPARAM offset);
// The 1-based number of the pair whose pattern starts at `offset`; 0 for none.
DWORD filter_number_at(LPCSTR filter, LPARAM offset);
// The pattern of a custom filter buffer (description\0pattern\0) of `size`
// bytes; empty when it holds none.
std::string custom_filter_pattern(LPCSTR custom, DWORD size);
// The patterns of "*.DOC;*.DOT", without blanks.
std::vector<std::string> split_patterns(const std::string& patterns);

}  // namespace plat::commdlg
