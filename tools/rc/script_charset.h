// Scripts are UTF-8 text; the strings they compile to are in the Windows
// character set (code page 1252).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace rc {

// The length of the UTF-8 sequence of two or more bytes that starts `text`,
// 0 when it does not start one (such bytes are taken as they are).
std::size_t utf8_sequence_length(std::string_view text);

// The Windows character of one UTF-8 sequence; empty when the character has
// no place in the Windows character set.
std::optional<char> windows_char_of(std::string_view sequence);

}  // namespace rc
