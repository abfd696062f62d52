// Making a document's text fit for the information panel.
#pragma once

#include "win16/types.h"

namespace velmfile {

// Copies `count` characters of `text` into `out` (room for `room` bytes,
// always zero-terminated): every character other than 0, carriage return,
// line feed, form feed and tab that is below 32 or from 128 up becomes a
// blank. With `expand_line_breaks` a line feed follows every carriage
// return that has none. The result is cut only to what `out` holds.
// Answers the characters written.
int clean_text(const char* text, int count, LPSTR out, int room, bool expand_line_breaks);

}  // namespace velmfile
