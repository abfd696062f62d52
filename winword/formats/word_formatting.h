// The styles and formatting of a Word 6.0 document's text: read from its
// style sheet, font table and formatted pages, and built for writing.
#pragma once

#include <cstdint>
#include <vector>

#include "file_information_block.h"

namespace winword::formats {

// Gives the paragraphs of `content` (read from the text at fcMin) their
// style names and direct formatting, and `content` the styles. Documents
// saved in pieces keep their text only.
void read_word6_formatting(Bytes data, const FibFields& fib, DocumentContent& content);

struct BuiltFormatting {
    std::vector<std::uint8_t> style_sheet;
    std::vector<std::uint8_t> fonts;
    std::vector<std::uint8_t> character_pages;  // whole pages
    std::vector<std::uint8_t> character_table;
    std::uint16_t character_page_count = 0;
    std::vector<std::uint8_t> paragraph_pages;
    std::vector<std::uint8_t> paragraph_table;
    std::uint16_t paragraph_page_count = 0;
};

// For text written at `text_start`, one paragraph mark after each
// paragraph; the pages are to be placed from page `first_page` on.
BuiltFormatting build_word6_formatting(const DocumentContent& content, std::uint32_t text_start,
                                       std::uint16_t first_page);

}  // namespace winword::formats
