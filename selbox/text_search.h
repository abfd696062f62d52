// Searching a text character by character with the system's character
// advance, so that a double-byte character is stepped over whole.
#pragma once

namespace selbox {

// The first occurrence of `wanted` in `text`; null when it is absent.
const char* find_character(const char* text, char wanted);

}  // namespace selbox
