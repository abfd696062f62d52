// The text, styles, character formatting and summary of a simple RTF
// document: paragraphs, tabs, the special characters, hexadecimal and
// Unicode characters, the font table, the style sheet (paragraph and
// character styles with their looks), the font, size, bold, italic and
// underline of the text, and the information group. Other formatting is
// passed over.
#pragma once

#include <string_view>

#include "document_content.h"

namespace winword::formats {

ReadResult parse_rtf(std::string_view rtf);

// Whether `start` begins an RTF document.
bool looks_like_rtf(std::string_view start);

}  // namespace winword::formats
