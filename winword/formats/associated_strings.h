// The associated strings table of a Word document: a 16-bit total length,
// then strings of a length byte and that many characters, in a fixed order
// (next file, template, title, subject, keywords, comments, author, ...).
#pragma once

#include <string>
#include <vector>

#include "byte_view.h"
#include "document_content.h"

namespace winword::formats {

enum AssociatedString : std::size_t {
    kAssocNextFile = 0,
    kAssocTemplate = 1,
    kAssocTitle = 2,
    kAssocSubject = 3,
    kAssocKeywords = 4,
    kAssocComments = 5,
    kAssocAuthor = 6,
    kAssocLastRevisedBy = 7,
};

// The strings of `table` (the bytes the document's length covers). The walk
// stops at the table's own total length or at a string that runs past
// the end; strings that are missing count as empty.
std::vector<std::string> parse_associated_strings(Bytes table);
Summary summary_of(const std::vector<std::string>& strings);

// Longest string the table can hold.
inline constexpr std::size_t kMaxAssociatedString = 255;
// The strings in table order for `summary` (the others empty).
std::vector<std::string> associated_strings_of(const Summary& summary);
// The table of `strings`; longer strings are cut to kMaxAssociatedString.
std::vector<std::uint8_t> build_associated_strings(const std::vector<std::string>& strings);
inline std::vector<std::uint8_t> build_associated_strings(const Summary& summary) {
    return build_associated_strings(associated_strings_of(summary));
}

}  // namespace winword::formats
