/*
 * Converts between a length-prefixed string table and a Summary, in both directions. A string's
 * index decides which Summary field it fills, so empty strings must keep their slots.
 */
#include "associated_strings.h"

#include <algorithm>

namespace winword::formats {

namespace {

constexpr std::size_t kTotalLengthSize = 2;

}  // namespace

std::vector<std::string> parse_associated_strings(Bytes table) {
    std::vector<std::string> strings;
    auto total = read_u16(table, 0);
    if (!total) return strings;
    // A total larger than the table is cut to the bytes present; a total below 2 yields no
    // strings.
    const std::size_t end = std::min<std::size_t>(*total, table.size());
    std::size_t at = kTotalLengthSize;
    while (at < end) {
        const std::size_t length = table[at];
        // A string running past the end stops the parse, keeping those already read.
        if (length > end - at - 1) break;
        strings.emplace_back(reinterpret_cast<const char*>(table.data() + at + 1), length);
        at += 1 + length;
    }
    return strings;
}

Summary summary_of(const std::vector<std::string>& strings) {
    // Short tables leave the later fields empty.
    auto string_at = [&](std::size_t index) { return index < strings.size() ? strings[index] : std::string(); };
    Summary summary;
    summary.title = string_at(kAssocTitle);
    summary.subject = string_at(kAssocSubject);
    summary.keywords = string_at(kAssocKeywords);
    summary.comments = string_at(kAssocComments);
    summary.author = string_at(kAssocAuthor);
    return summary;
}

std::vector<std::string> associated_strings_of(const Summary& summary) {
    // Sized by the author's index, which must therefore be the highest one assigned here.
    std::vector<std::string> strings(kAssocAuthor + 1);
    strings[kAssocTitle] = summary.title;
    strings[kAssocSubject] = summary.subject;
    strings[kAssocKeywords] = summary.keywords;
    strings[kAssocComments] = summary.comments;
    strings[kAssocAuthor] = summary.author;
    return strings;
}

std::vector<std::uint8_t> build_associated_strings(const std::vector<std::string>& strings) {
    std::vector<std::uint8_t> table(kTotalLengthSize, 0);
    for (const std::string& text : strings) {
        // Longer texts are truncated; the limit must fit the one-byte length.
        const std::size_t length = std::min(text.size(), kMaxAssociatedString);
        table.push_back(static_cast<std::uint8_t>(length));
        table.insert(table.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }
    // The total, low byte first, includes its own two bytes: "AB" and "" give 2 + 3 + 1 = 6.
    table[0] = static_cast<std::uint8_t>(table.size());
    table[1] = static_cast<std::uint8_t>(table.size() >> 8);
    return table;
}

}  // namespace winword::formats
