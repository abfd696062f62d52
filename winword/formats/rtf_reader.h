// The text, paragraph styles and summary of a simple RTF document:
// paragraphs, tabs, the special characters, hexadecimal and Unicode
// characters, the style sheet and the information group. Formatting is
// passed over.
#pragma once

#include <string_view>

#include "document_content.h"

namespace winword::formats {

ReadResult parse_rtf(std::string_view rtf);

// Whether `start` begins an RTF document.
bool looks_like_rtf(std::string_view start);

}  // namespace winword::formats
