// RTF of a document's content: a style sheet of the styles its paragraphs
// use, the information group with the summary, and one paragraph per \par.
#pragma once

#include <string>

#include "document_content.h"

namespace winword::formats {

std::string build_rtf(const DocumentContent& content);

}  // namespace winword::formats
