// The AutoText entries of a template, which the program keeps in a stream
// of its own beside "WordDocument": a 16-bit count, then per entry a
// length byte and the name, a 32-bit length and the text. Readers that do
// not know the stream pass it over.
#pragma once

#include <optional>
#include <vector>

#include "byte_view.h"
#include "document_content.h"

namespace winword::formats {

inline constexpr const char* kAutoTextStream = "VelmAutoText";

std::vector<std::uint8_t> build_autotext(const std::vector<AutoTextEntry>& entries);
// Empty for a stream that lies about its lengths.
std::optional<std::vector<AutoTextEntry>> parse_autotext(Bytes stream);

}  // namespace winword::formats
