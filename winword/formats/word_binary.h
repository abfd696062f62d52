// Word 6.0 and Word 2.0 documents: the text and summary of the bytes that
// begin with a File Information Block, and the Word 6.0 "WordDocument"
// stream written from a document's content.
#pragma once

#include <vector>

#include "file_information_block.h"

namespace winword::formats {

ReadResult parse_word_binary(Bytes data, FibKind kind);

// The version and identifier that written documents carry.
inline constexpr std::uint16_t kWrittenVersion = 101;
// Text starts after a block of this size, as in the documents Word writes.
inline constexpr std::uint32_t kWrittenTextStart = 768;

std::vector<std::uint8_t> build_word6_stream(const DocumentContent& content);

}  // namespace winword::formats
