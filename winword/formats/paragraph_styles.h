// The style names of a Word 6.0 document's paragraphs, which the stand-in
// keeps in a stream of its own beside "WordDocument": one name per
// paragraph, each ended by CR LF. Readers that do not know the stream pass
// it over.
#pragma once

#include <string>
#include <vector>

#include "byte_view.h"
#include "document_content.h"

namespace winword::formats {

inline constexpr const char* kStyleStream = "VelmStyles";

std::string build_style_lines(const DocumentContent& content);
std::vector<std::string> parse_style_lines(Bytes lines);
// Gives the paragraphs their names when there is one per paragraph; a list
// that does not match the text (the document was changed elsewhere) is
// left unused.
void apply_style_lines(const std::vector<std::string>& styles, DocumentContent& content);

}  // namespace winword::formats
