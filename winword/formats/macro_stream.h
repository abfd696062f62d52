// The macros of a template, which the program keeps in a stream of its own
// beside "WordDocument": a 16-bit count, then per macro a length byte and
// the name, a 16-bit length and the description, a 32-bit length and the
// text. Readers that do not know the stream pass it over.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "byte_view.h"
#include "document_content.h"

namespace winword::formats {

inline constexpr const char* kMacroStream = "VelmMacros";

// At most this many macros, each name at most 255 bytes and each
// description 65535; longer ones are cut.
inline constexpr std::size_t kMostMacros = 65535;

std::vector<std::uint8_t> build_macro_stream(const std::vector<MacroEntry>& macros);
// Empty for a stream whose lengths do not fit its bytes.
std::optional<std::vector<MacroEntry>> parse_macro_stream(Bytes stream);

}  // namespace winword::formats
