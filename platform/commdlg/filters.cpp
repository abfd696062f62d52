/*
 * Reads the filter text as zero-terminated strings in pairs and finds a pair by the offset of its
 * pattern. parse_filters walks the text through text_at, which bounds each read. pattern_at and
 * filter_number_at parse anew on each call, so they follow a text that changed since the last one.
 * The custom filter buffer is read apart from this, within its own size.
 */
#include "filters.h"

#include <cstring>

#include "path_text.h"

namespace plat::commdlg {

namespace {

// The zero-terminated text at `at`, when it ends inside the readable span.
std::optional<std::string> text_at(LPCSTR filter, std::size_t at) {
    if (at >= kMaxFilterText) return std::nullopt;
    const std::size_t length = strnlen(filter + at, kMaxFilterText - at);
    // Reaching the limit means that no terminator was found, so the text is dropped rather than
    // cut short.
    if (at + length >= kMaxFilterText) return std::nullopt;
    return std::string(filter + at, length);
}

}  // namespace

std::vector<FilterEntry> parse_filters(LPCSTR filter) {
    std::vector<FilterEntry> entries;
    if (!filter) return entries;
    std::size_t at = 0;
    while (true) {
        auto description = text_at(filter, at);
        if (!description || description->empty()) break;
        // For "Text\0*.TXT\0\0" the pattern starts at 0 + 4 + 1 = 5 and the next pair at 5 + 5 + 1
        // = 11, where an empty description ends the walk.
        const std::size_t pattern_offset = at + description->size() + 1;
        auto pattern = text_at(filter, pattern_offset);
        if (!pattern || pattern->empty()) break;
        entries.push_back({*description, *pattern, pattern_offset});
        at = pattern_offset + pattern->size() + 1;
    }
    return entries;
}

std::optional<std::string> pattern_at(LPCSTR filter, LPARAM offset) {
    for (const FilterEntry& entry : parse_filters(filter))
        if (static_cast<LPARAM>(entry.pattern_offset) == offset) return entry.pattern;
    return std::nullopt;
}

DWORD filter_number_at(LPCSTR filter, LPARAM offset) {
    DWORD number = 0;
    for (const FilterEntry& entry : parse_filters(filter)) {
        ++number;
        if (static_cast<LPARAM>(entry.pattern_offset) == offset) return number;
    }
    return 0;
}

std::string custom_filter_pattern(LPCSTR custom, DWORD size) {
    if (!custom || size == 0) return {};
    const std::size_t description = strnlen(custom, size);
    // Also true when the description has no terminator, as strnlen then returns size itself.
    if (description + 1 >= size) return {};
    const LPCSTR pattern = custom + description + 1;
    return std::string(pattern, strnlen(pattern, size - description - 1));
}

std::vector<std::string> split_patterns(const std::string& patterns) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= patterns.size()) {
        // The last piece has no semicolon: npos becomes the size, and start then passes it and
        // ends the loop.
        const std::size_t end = std::min(patterns.find(';', start), patterns.size());
        std::string one = trimmed(std::string_view(patterns).substr(start, end - start));
        if (!one.empty()) out.push_back(std::move(one));
        start = end + 1;
    }
    return out;
}

}  // namespace plat::commdlg
