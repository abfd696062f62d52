// Plain text documents: one paragraph per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document_content.h"

namespace winword::formats {

// Lines end with CR LF, LF or CR; a final line end starts no paragraph.
DocumentContent parse_plain_text(std::string_view text);
// How a plain text file is written: in the Windows character set or in
// the MS-DOS one (code page 437), and with a line end only after each
// paragraph or also where its lines break.
struct TextOptions {
    bool dos_characters = false;
    // Per paragraph, the positions in its text where a new line starts.
    std::vector<std::vector<std::size_t>> line_starts;
};

// Each paragraph (and each line, with line starts) followed by CR LF.
std::string build_plain_text(const DocumentContent& content, const TextOptions& options = {});

}  // namespace winword::formats
