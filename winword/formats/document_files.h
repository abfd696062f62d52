// Reading and writing documents on the DOS drives in each format.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "document_content.h"
#include "plain_text.h"

namespace winword::formats {

// Reads `dos_path` as the format its content shows: a compound file as a
// Word 6.0 (or Word 95) document, a file starting with the Word 2.0
// identifier as Word 2.0, "{\rtf" as RTF, anything else as plain text.
ReadResult read_document(const char* dos_path);
ReadResult read_word6_document(const char* dos_path);

// Writes `content` in `format` (Word 6.0, RTF or plain text); plain text
// keeps no style names. The new file
// is written beside the old one and takes its place only when complete.
WriteResult write_document(const char* dos_path, Format format, const DocumentContent& content,
                           const TextOptions& text_options = {});

// The whole of a file (no larger than a document may be); empty, with
// `failure` saying why, when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const char* dos_path, ReadResult& failure);
// Writes `bytes` as the whole of a file, beside the old one first, so that
// a failed write leaves the old file whole.
WriteResult write_file_in_place(const char* dos_path, std::string_view bytes);

}  // namespace winword::formats
