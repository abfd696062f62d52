// Scanning macro texts: their length within a limit, and the search for a
// character.
#pragma once

#include <cstddef>

namespace selbox {

// The length of `text`, counting no further than `limit`: an overlong text
// is never read past its first `limit` bytes.
std::size_t bounded_length(const char* text, std::size_t limit);

// The first occurrence of `wanted` in `text`; null when it is absent. The
// search steps with the system's character advance, so that a double-byte
// character is stepped over whole.
const char* find_character(const char* text, char wanted);

}  // namespace selbox
