// Trimming of macro texts in place, and the blank test built on it.
#pragma once

namespace selbox {

// Removes leading spaces (character 32 only).
void trim_left(char* text);
// Removes trailing spaces and ASCII control characters (0-31 and 127);
// characters from 128 up stay.
void trim_right(char* text);
void trim(char* text);
// Right-trims `text` in place, then tells whether nothing is left.
bool is_blank(char* text);

}  // namespace selbox
