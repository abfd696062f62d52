// Plain text documents: one paragraph per line.
#pragma once

#include <string>
#include <string_view>

#include "document_content.h"

namespace winword::formats {

// Lines end with CR LF, LF or CR; a final line end starts no paragraph.
DocumentContent parse_plain_text(std::string_view text);
// Each paragraph followed by CR LF.
std::string build_plain_text(const DocumentContent& content);

}  // namespace winword::formats
